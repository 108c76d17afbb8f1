#pragma once

#include "framework/core/logger.h"
#include "framework/tables/google_sheet_config_so.h"
#include "framework/tables/google_sheet_helper.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Mosskit {

// Fills table assets from the tab exports shipped with the game, "<content folder>/tables/<file>",
// through the same conversion as a download. The executable passes the game's content folder;
// tests pass their own.
class TableFileLoader final {
public:
    explicit TableFileLoader(std::string contentFolder) : _contentFolder(std::move(contentFolder)) {}

    const std::string& ContentFolder() const { return _contentFolder; }
    void SetContentFolder(std::string folder) { _contentFolder = std::move(folder); }

    // The text of the table file; nullopt with an error line when it is missing or unreadable, or
    // when `fileName` is not a plain file name (no folders, no "..").
    std::optional<std::string> ReadTableText(std::string_view fileName) const;

    // Converts the file and hands its rows to the table's OnSyncedRuntime. False with an error line
    // when the file cannot be read or its rows cannot (the table is then unchanged).
    template <class T>
    bool Load(GoogleSheetConfigSO<T>& table, std::string_view fileName) const;

private:
    std::string _contentFolder;
};

template <class T>
bool TableFileLoader::Load(GoogleSheetConfigSO<T>& table, std::string_view fileName) const {
    const std::optional<std::string> text = ReadTableText(fileName);
    if (!text) return false;
    try {
        table.OnSyncedRuntime(
            GoogleSheetHelper::ParseJsonList<T>(GoogleSheetHelper::ConvertTSVTextToJsonListObject(*text)));
    } catch (const std::exception& error) {
        Logger::LogError(fmt::format("Table file {0} could not be read: {1}", fileName, error.what()));
        return false;
    }
    return true;
}

}  // namespace Mosskit
