#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Files under the current world's data folder (Application::PersistentDataPath()). Every path is
// relative to that folder, with "/" between its parts; an absolute path, a ".." part or a NUL byte
// is refused, so no path from outside input can leave the folder. Every refusal and failure logs an
// error and gives the neutral result (false, nullopt, empty); so does every call while the data
// folder is not set. Contents are bytes: text is read and written as it is, without conversion.
class FileSystem final {
public:
    // A file or a folder.
    static bool Exists(std::string_view path);
    // nullopt when the file does not exist (without a log line) or cannot be read.
    static std::optional<std::string> ReadAllText(std::string_view path);
    // Writes a temporary file in the same folder, flushes it to the disk and renames it over the
    // target, so the target holds its old content or the new one, never part of either. Missing
    // folders are created; temporary files that an interrupted write of the same file left beside
    // it are removed.
    static bool WriteAllText(std::string_view path, std::string_view text);
    // Moves a file, replacing a file at the target.
    static bool Rename(std::string_view from, std::string_view to);
    // Deletes a file; true when it is gone, also when it was never there. A folder is refused.
    static bool Delete(std::string_view path);
    // Creates the folder and any missing parents; true when it exists afterwards.
    static bool CreateDirectory(std::string_view path);
    // Names of the files (not folders) directly in the folder, sorted; "" is the data folder itself.
    // Empty when the folder does not exist (without a log line).
    static std::vector<std::string> ListFiles(std::string_view folder);
};

}  // namespace engine
