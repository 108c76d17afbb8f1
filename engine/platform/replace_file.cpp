#include "engine/platform/replace_file.h"

#include <algorithm>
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

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr size_t kTemporaryTailLength = 6;  // the XXXXXX that mkostemp fills

// The name mkostemp makes from `target`'s name + kTemporaryMark + "XXXXXX": the tail is letters
// and digits only.
bool IsTemporaryOf(std::string_view name, std::string_view targetName) {
    if (name.size() != targetName.size() + kTemporaryMark.size() + kTemporaryTailLength) return false;
    if (name.substr(0, targetName.size()) != targetName) return false;
    if (name.substr(targetName.size(), kTemporaryMark.size()) != kTemporaryMark) return false;
    const std::string_view tail = name.substr(targetName.size() + kTemporaryMark.size());
    return std::all_of(tail.begin(), tail.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// A writer killed before its rename leaves its temporary file behind, and no later write would
// reuse that name: each write of a file clears what earlier writes of that same file left. Best
// effort, as a leftover only takes room.
void RemoveStaleTemporaries(const fs::path& target) {
    const std::string targetName = target.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsTemporaryOf(it->path().filename().string(), targetName)) continue;
        std::error_code entryError;
        if (it->symlink_status(entryError).type() != fs::file_type::regular) continue;
        fs::remove(it->path(), entryError);
    }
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
    RemoveStaleTemporaries(target);
    std::string temporary = target.string() + std::string(kTemporaryMark) + "XXXXXX";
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
