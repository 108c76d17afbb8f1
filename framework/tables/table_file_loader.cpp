#include "framework/tables/table_file_loader.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Mosskit {

std::optional<std::string> TableFileLoader::ReadTableText(std::string_view fileName) const {
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        Logger::LogError(fmt::format("Invalid table file name: {0}", fileName));
        return std::nullopt;
    }
    const std::filesystem::path path = std::filesystem::path(_contentFolder) / "tables" / std::string(fileName);
    std::error_code error;
    std::ifstream file;
    if (std::filesystem::is_regular_file(path, error)) file.open(path, std::ios::binary);
    if (!file.is_open()) {
        Logger::LogError(fmt::format("Table file not found: {0}", path.string()));
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();  // an empty file leaves `text` failed and empty, which is right
    if (file.bad()) {
        Logger::LogError(fmt::format("Table file could not be read: {0}", path.string()));
        return std::nullopt;
    }
    return text.str();
}

}  // namespace Mosskit
