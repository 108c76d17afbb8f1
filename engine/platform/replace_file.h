#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file at `target` with `text`: writes a temporary file beside it, flushes it to the
// disk and renames it over the target, so the target holds its old content or the new one, never
// part of either. Missing folders are created. On failure the temporary file is removed, the target
// is untouched and `error` says why. Temporary files of the same target that an interrupted write
// left behind are removed first.
bool ReplaceFileContents(const std::filesystem::path& target, std::string_view text, std::string& error);

}  // namespace engine
