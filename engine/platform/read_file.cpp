#include "engine/platform/read_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

FileContents Failed(FileReadFailure failure, std::string error) {
    FileContents contents;
    contents.failure = failure;
    contents.error = std::move(error);
    return contents;
}

FileContents Unreadable(int error) {
    return Failed(FileReadFailure::Unreadable, fmt::format("cannot read it: {0}", std::strerror(error)));
}

FileContents TooLarge(uintmax_t maxBytes) {
    return Failed(FileReadFailure::TooLarge, fmt::format("it is larger than {0} bytes", maxBytes));
}

class Descriptor final {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() { ::close(_fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }

private:
    int _fd;
};

}  // namespace

FileContents ReadFileContents(const std::filesystem::path& path, uintmax_t maxBytes) {
    // Non-blocking, so opening a pipe with no writer returns at once; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return Failed(FileReadFailure::Missing, "it does not exist");
        return Unreadable(error);
    }
    const Descriptor file(fd);
    // Judged on the opened file, not the path, so a file swapped in between is judged itself.
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return Unreadable(errno);
    if (S_ISDIR(info.st_mode)) return Failed(FileReadFailure::NotAFile, "it is a folder");
    if (!S_ISREG(info.st_mode)) return Failed(FileReadFailure::NotAFile, "it is not a regular file");
    if (static_cast<uintmax_t>(info.st_size) > maxBytes) return TooLarge(maxBytes);

    FileContents contents;
    contents.bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    while (true) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Unreadable(errno);
        if (n == 0) break;
        // The size told above may be stale or, for some system files, zero.
        if (contents.bytes.size() + static_cast<size_t>(n) > maxBytes) return TooLarge(maxBytes);
        contents.bytes.append(buffer, static_cast<size_t>(n));
    }
    return contents;
}

}  // namespace engine
