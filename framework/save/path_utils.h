#pragma once

#include <string>
#include <string_view>

namespace Mosskit {

// The app's data folders: the platform's persistent data folder and named folders inside it.
// Paths are absolute; a folder is created on request when it is missing.
class PathUtils final {
public:
    static constexpr std::string_view SAVE_FOLDER_NAME = "Save";
    static constexpr std::string_view DOWNLOAD_FOLDER_NAME = "Download";
    static constexpr std::string_view SCREENSHOT_FOLDER_NAME = "Screenshot";

    // Empty when the platform has no data folder.
    static std::string GetDataPath();
    static std::string GetSaveFolderPath(bool autoCreate = true);
    static std::string GetDownloadFolderPath(bool autoCreate = true);
    static std::string GetScreenShotFolderPath(bool autoCreate = true);

private:
    static std::string GetFolderPath(std::string_view name, bool autoCreate);
};

}  // namespace Mosskit
