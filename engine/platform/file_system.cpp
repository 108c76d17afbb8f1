/*
 * Turns paths relative to the data folder into full ones and runs file operations on them. Each
 * public method first passes its path through Resolve(), which logs a refusal itself, so a method
 * that gets nullopt returns its neutral result without logging again. Later failures go through
 * Fail() with the path as the caller gave it. Nothing is cached: the data folder is asked for anew
 * at each call.
 */
#include "engine/platform/file_system.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/platform/read_file.h"
#include "engine/platform/replace_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {
namespace {
namespace fs = std::filesystem;

// Whether an empty path may stand for the data folder itself. Reading, writing, renaming and
// deleting refuse it; Exists, CreateDirectory and ListFiles allow it.
enum class Root { Refused, Allowed };

void Fail(const char* operation, std::string_view path, std::string_view reason) {
    Log::Error(fmt::format("FileSystem.{}: \"{}\": {}", operation, path, reason));
}

// Compares whole parts between slashes, so "a/../b" is refused while "a..b" and "..a" pass. The
// path must not be empty, because front() is read at once; Resolve() checks that first.
bool LeavesTheFolder(std::string_view path) {
    if (path.front() == '/') return true;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

// The full path of `path` in the data folder, or nullopt (logged) when it may not be used.
std::optional<fs::path> Resolve(const char* operation, std::string_view path, Root root = Root::Refused) {
    const std::string folder = World::HasCurrent() ? Application::PersistentDataPath() : std::string();
    if (folder.empty()) {
        Fail(operation, path, "the data folder is not set");
        return std::nullopt;
    }
    if (path.empty()) {
        if (root == Root::Allowed) return fs::path(folder);
        Fail(operation, path, "the path is empty");
        return std::nullopt;
    }
    // System calls take the path as a C string and would stop at the NUL, acting on a shorter path
    // than the one checked here.
    if (path.find('\0') != std::string_view::npos) {
        Fail(operation, path, "the path holds a NUL byte");
        return std::nullopt;
    }
    if (LeavesTheFolder(path)) {
        Fail(operation, path, "refused: only relative paths inside the data folder are allowed");
        return std::nullopt;
    }
    // The operator/ of fs::path drops its left side when the right one is absolute, so this join
    // relies on the check above.
    return fs::path(folder) / fs::path(std::string(path));
}

}  // namespace

bool FileSystem::Exists(std::string_view path) {
    auto full = Resolve("Exists", path, Root::Allowed);
    if (!full) return false;
    std::error_code ec;
    return fs::exists(*full, ec);
}

std::optional<std::string> FileSystem::ReadAllText(std::string_view path) {
    auto full = Resolve("ReadAllText", path);
    if (!full) return std::nullopt;
    FileContents contents = ReadFileContents(*full);
    if (contents.failure == FileReadFailure::Missing) return std::nullopt;
    if (!contents.Read()) {
        Fail("ReadAllText", path, contents.error);
        return std::nullopt;
    }
    return std::move(contents.bytes);
}

bool FileSystem::WriteAllText(std::string_view path, std::string_view text) {
    auto full = Resolve("WriteAllText", path);
    if (!full) return false;
    // A path such as "saves/" ends in a separator and leaves no file name to write to.
    if (!full->has_filename()) {
        Fail("WriteAllText", path, "the path names a folder");
        return false;
    }
    std::string error;
    if (!ReplaceFileContents(*full, text, error)) {
        Fail("WriteAllText", path, error);
        return false;
    }
    return true;
}

bool FileSystem::Rename(std::string_view from, std::string_view to) {
    auto source = Resolve("Rename", from);
    // The target is resolved only once the source has passed, so a call logs at most one refusal.
    auto target = source ? Resolve("Rename", to) : std::nullopt;
    if (!source || !target) return false;
    std::error_code ec;
    if (!fs::exists(*source, ec)) {
        Fail("Rename", from, "it does not exist");
        return false;
    }
    fs::rename(*source, *target, ec);
    if (ec) {
        Fail("Rename", from, fmt::format("cannot rename it to \"{}\": {}", to, ec.message()));
        return false;
    }
    return true;
}

bool FileSystem::Delete(std::string_view path) {
    auto full = Resolve("Delete", path);
    if (!full) return false;
    std::error_code ec;
    // symlink_status() looks at a link itself, not at what it points to, so a dangling link is
    // still found and removed instead of being taken for a missing file.
    const fs::file_status status = fs::symlink_status(*full, ec);
    if (status.type() == fs::file_type::not_found) return true;
    if (fs::is_directory(status)) {
        Fail("Delete", path, "it is a folder");
        return false;
    }
    fs::remove(*full, ec);
    if (ec) {
        Fail("Delete", path, ec.message());
        return false;
    }
    return true;
}

bool FileSystem::CreateDirectory(std::string_view path) {
    auto full = Resolve("CreateDirectory", path, Root::Allowed);
    if (!full) return false;
    std::error_code ec;
    fs::create_directories(*full, ec);
    if (ec || !fs::is_directory(*full)) {
        Fail("CreateDirectory", path, ec ? ec.message() : "a file is in the way");
        return false;
    }
    return true;
}

std::vector<std::string> FileSystem::ListFiles(std::string_view folder) {
    std::vector<std::string> names;
    auto full = Resolve("ListFiles", folder, Root::Allowed);
    if (!full) return names;
    std::error_code ec;
    const fs::file_status status = fs::status(*full, ec);
    if (status.type() == fs::file_type::not_found) return names;
    if (!fs::is_directory(status)) {
        Fail("ListFiles", folder, ec ? ec.message() : "it is not a folder");
        return names;
    }
    // An error in opening or stepping ends the loop through ec, and the names gathered so far are
    // then discarded. typeError is separate, so an entry whose type cannot be read is just left
    // out.
    for (fs::directory_iterator it(*full, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    if (ec) {
        Fail("ListFiles", folder, ec.message());
        return {};
    }
    // Directory order is unspecified. The sort compares bytes, so "10.txt" comes before "9.txt".
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
