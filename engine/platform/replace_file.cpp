#include "engine/platform/replace_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {
namespace fs = std::filesystem;

std::string ErrnoText() { return std::strerror(errno); }

// Writes all of `text` to `fd`, then flushes it to the disk: without the flush a crash soon after
// the rename can leave an empty file in place of the old one.
bool WriteAndFlush(int fd, std::string_view text, std::string& error) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "cannot write: " + ErrnoText();
            return false;
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = "cannot flush: " + ErrnoText();
        return false;
    }
    return true;
}

// So the rename itself survives a crash. Best effort: the file is already complete either way.
void FlushFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool ReplaceFileContents(const fs::path& target, std::string_view text, std::string& error) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        error = "cannot create the folder: " + ec.message();
        return false;
    }
    if (fs::is_directory(target, ec)) {
        error = "a folder is in the way";
        return false;
    }
    std::string temporary = target.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create the temporary file: " + ErrnoText();
        return false;
    }
    bool ok = WriteAndFlush(fd, text, error);
    if (::close(fd) != 0 && ok) {
        error = "cannot close: " + ErrnoText();
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = "cannot replace the file: " + ErrnoText();
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    FlushFolder(target.parent_path());
    return true;
}


}  // namespace engine
