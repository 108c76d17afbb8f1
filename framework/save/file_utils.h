#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Mosskit {

// File-name and folder utilities. Paths are absolute paths inside the app's data folder (as
// PathUtils gives them) or paths relative to it; anything that resolves outside the data folder,
// symbolic links followed, is refused with an error and the neutral result.
class FileUtils final {
public:
    // True when the path is a file longer than 0 bytes.
    static bool IsValidFile(std::string_view filePath);
    // The name trimmed, with every run of characters other than A-Z, a-z, 0-9, '_', '.' and blank
    // removed, then every blank removed: " my save (2).json " gives "mysave2.json".
    static std::string GetValidFileName(std::string_view fileName);
    // Deletes the folder with everything in it: read-only files too, symbolic links as links (never
    // what they point to). The data folder itself is refused. True when the folder is gone.
    static bool DeleteDirectory(std::string_view targetDir);
    // Total length in bytes of the files in the folder and its subfolders; 0 for a missing folder.
    static int64_t GetDirectorySize(std::string_view target_dir);
};

}  // namespace Mosskit
