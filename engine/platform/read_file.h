#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Why ReadFileContents gave no bytes.
enum class FileReadFailure : int32_t {
    None = 0,
    Missing,     // nothing at the path, or a part of it is not a folder
    NotAFile,    // a folder, a pipe, a device
    TooLarge,    // more bytes than the caller's bound
    Unreadable,  // the system refused to open or read it
};

// The outcome of one read: the whole file, or why not.
struct FileContents {
    std::string bytes;  // the file as it is, without conversion; empty unless read
    FileReadFailure failure = FileReadFailure::None;
    // Why it was not read, to follow the file's name in a log line: "it does not exist", "it is a
    // folder", "it is not a regular file", "it is larger than N bytes", "cannot read it: <reason>".
    std::string error;

    bool Read() const { return failure == FileReadFailure::None; }
};

// Sized for every file the game reads: scenes, tables, settings, saves, preferences, credentials.
inline constexpr uintmax_t kMaxFileReadBytes = 16u << 20;

// Reads the regular file at `path` whole. It never blocks on a pipe or a device (they are refused)
// and never holds more than `maxBytes`, also when the file grows while it is read. Logs nothing:
// the caller knows what the file is and words the line.
FileContents ReadFileContents(const std::filesystem::path& path, uintmax_t maxBytes = kMaxFileReadBytes);

}  // namespace engine
