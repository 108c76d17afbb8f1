#include "framework/save/path_utils.h"

#include "engine/platform/application.h"
#include "engine/platform/file_system.h"

namespace Mosskit {

std::string PathUtils::GetDataPath() { return engine::Application::PersistentDataPath(); }

std::string PathUtils::GetSaveFolderPath(bool autoCreate) { return GetFolderPath(SAVE_FOLDER_NAME, autoCreate); }

std::string PathUtils::GetDownloadFolderPath(bool autoCreate) {
    return GetFolderPath(DOWNLOAD_FOLDER_NAME, autoCreate);
}

std::string PathUtils::GetScreenShotFolderPath(bool autoCreate) {
    return GetFolderPath(SCREENSHOT_FOLDER_NAME, autoCreate);
}

std::string PathUtils::GetFolderPath(std::string_view name, bool autoCreate) {
    // Nothing to do when the folder is there; logs when it cannot be made (a file in the way, no
    // data folder).
    if (autoCreate) engine::FileSystem::CreateDirectory(name);
    std::string path = GetDataPath();
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

}  // namespace Mosskit
