/*
 * Reads one shipped table file into memory, accepting only a plain name inside the "tables"
 * folder; a refused name or a failed read is logged and returned as nullopt, which Load turns into
 * false.
 */
#include "framework/tables/table_file_loader.h"

#include "engine/platform/read_file.h"

#include <filesystem>

namespace Mosskit {

std::optional<std::string> TableFileLoader::ReadTableText(std::string_view fileName) const {
    // The explicit length 3 keeps the NUL character in the refused set.
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        Logger::LogError(fmt::format("Invalid table file name: {0}", fileName));
        return std::nullopt;
    }
    const std::filesystem::path path = std::filesystem::path(_contentFolder) / "tables" / std::string(fileName);
    engine::FileContents file = engine::ReadFileContents(path);
    if (!file.Read()) {
        Logger::LogError(fmt::format("Table file {0} could not be read: {1}", path.string(), file.error));
        return std::nullopt;
    }
    return std::move(file.bytes);
}

}  // namespace Mosskit
