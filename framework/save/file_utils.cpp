#include "framework/save/file_utils.h"

#include "framework/core/logger.h"
#include "framework/save/path_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace Mosskit {
namespace {
namespace fs = std::filesystem;

void Fail(const char* operation, std::string_view path, std::string_view reason) {
    Logger::LogError(fmt::format("FileUtils.{0}: \"{1}\": {2}", operation, path, reason));
}

// Where `path` leads, when that is inside the data folder (the folder itself included).
std::optional<fs::path> ResolveInside(const char* operation, std::string_view path) {
    const std::string root = PathUtils::GetDataPath();
    if (root.empty()) {
        Fail(operation, path, "the data folder is not set");
        return std::nullopt;
    }
    if (path.find('\0') != std::string_view::npos) {
        Fail(operation, path, "the path holds a NUL byte");
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::path(root), ec);
    fs::path full;
    if (!ec) {
        const fs::path given(path);
        full = fs::weakly_canonical(given.is_absolute() ? given : base / given, ec);
    }
    if (ec) {
        Fail(operation, path, ec.message());
        return std::nullopt;
    }
    // Compared part by part, so "/data-old" does not pass as inside "/data". A trailing "/" may
    // leave an empty last part, which says nothing about the place.
    if (!full.empty() && full.filename().empty()) full = full.parent_path();
    const auto [baseEnd, fullEnd] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    if (baseEnd != base.end()) {
        Fail(operation, path, "refused: it is outside the data folder");
        return std::nullopt;
    }
    return full;
}

// Removes `folder` and what it holds without following links; the first failure ends it.
bool RemoveTree(const fs::path& folder, std::error_code& ec) {
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path entry = it->path();
        const fs::file_status status = fs::symlink_status(entry, ec);
        if (ec) return false;
        if (fs::is_directory(status)) {
            if (!RemoveTree(entry, ec)) return false;
            continue;
        }
        // A read-only file cannot stop the delete: make it writable first, as a reset of its
        // attributes would. Links are removed as links.
        if (!fs::is_symlink(status)) fs::permissions(entry, fs::perms::owner_read | fs::perms::owner_write, ec);
        if (!ec) fs::remove(entry, ec);
        if (ec) return false;
    }
    if (ec) return false;
    fs::remove(folder, ec);
    return !ec;
}

}  // namespace

bool FileUtils::IsValidFile(std::string_view filePath) {
    const auto full = ResolveInside("IsValidFile", filePath);
    if (!full) return false;
    std::error_code ec;
    return fs::is_regular_file(*full, ec) && fs::file_size(*full, ec) > 0 && !ec;
}

std::string FileUtils::GetValidFileName(std::string_view fileName) {
    // Trimming, removing the runs and removing the blanks together keep exactly these characters.
    std::string name;
    for (const char c : fileName) {
        const bool kept =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
        if (kept) name += c;
    }
    return name;
}

bool FileUtils::DeleteDirectory(std::string_view targetDir) {
    const auto full = ResolveInside("DeleteDirectory", targetDir);
    if (!full) return false;
    std::error_code ec;
    if (fs::equivalent(*full, fs::path(PathUtils::GetDataPath()), ec)) {
        Fail("DeleteDirectory", targetDir, "refused: it is the data folder itself");
        return false;
    }
    const fs::file_status status = fs::symlink_status(*full, ec);
    if (!fs::is_directory(status)) {
        Fail("DeleteDirectory", targetDir, fs::exists(status) ? "it is not a folder" : "it does not exist");
        return false;
    }
    if (!RemoveTree(*full, ec)) {
        Fail("DeleteDirectory", targetDir, ec.message());
        return false;
    }
    return true;
}

int64_t FileUtils::GetDirectorySize(std::string_view target_dir) {
    const auto full = ResolveInside("GetDirectorySize", target_dir);
    if (!full) return 0;
    std::error_code ec;
    if (!fs::is_directory(*full, ec)) return 0;
    int64_t size = 0;
    for (fs::recursive_directory_iterator it(*full, ec), end; !ec && it != end; it.increment(ec)) {
        // Links are not followed: what they point to may lie outside the data folder.
        std::error_code fileError;
        if (it->symlink_status(fileError).type() != fs::file_type::regular) continue;
        const auto length = it->file_size(fileError);
        if (!fileError) size += static_cast<int64_t>(length);
    }
    if (ec) {
        Fail("GetDirectorySize", target_dir, ec.message());
        return 0;
    }
    return size;
}

}  // namespace Mosskit
