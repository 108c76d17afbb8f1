/*
 * Builds the level table from one text file that carries both rows and settings. The text is
 * converted to JSON once and parsed twice, first into settings lines, then into level rows. A
 * std::exception from the conversion, the parsing or the final check ends as a log line and a null
 * pointer, for which LoadLevelConfigTable substitutes an empty table.
 */
#include "game/level/level_config_table.h"

#include "engine/content/json_record.h"
#include "engine/content/resources.h"
#include "framework/core/logger.h"
#include "framework/tables/google_sheet_helper.h"
#include "framework/tables/table_file_loader.h"
#include "game/level/level_config.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace Corvane {
namespace {

// One line of the settings columns of the level table's export.
struct LevelConfigSettingsLine {
    std::string loopLevelSceneNames;
    std::string loopLevel2SceneNames;
    std::string specialLevelSceneName;
    std::string specialLevel2SceneName;
    int32_t speciaLevelAppearAfterLevelAmount = LevelConfig::kDefaultSpecialLevelInterval;
};
ENGINE_JSON_RECORD(LevelConfigSettingsLine, loopLevelSceneNames, loopLevel2SceneNames, specialLevelSceneName,
                   specialLevel2SceneName, speciaLevelAppearAfterLevelAmount)

void ApplySettings(LevelConfig& table, const std::vector<LevelConfigSettingsLine>& lines) {
    for (const LevelConfigSettingsLine& line : lines) {
        // Blank cells are skipped, so the pools can differ in length: the lines (A, X) and (B,
        // blank) give {A, B} and {X}.
        if (!line.loopLevelSceneNames.empty()) table._loopLevelSceneNames.push_back(line.loopLevelSceneNames);
        if (!line.loopLevel2SceneNames.empty()) table._loopLevel2SceneNames.push_back(line.loopLevel2SceneNames);
    }
    // front() of an empty vector is undefined. Without lines the pools stay empty too, and
    // OnSyncedRuntime throws.
    if (lines.empty()) return;
    table._specialLevelSceneName = lines.front().specialLevelSceneName;
    table._specialLevel2SceneName = lines.front().specialLevel2SceneName;
    table._speciaLevelAppearAfterLevelAmount = lines.front().speciaLevelAppearAfterLevelAmount;
}

// The pools may run longer than the table: their last lines have no scene name and are not rows.
void DropPoolOnlyLines(std::vector<LevelData>& rows) {
    while (!rows.empty() && rows.back().sceneName.empty()) rows.pop_back();
}

}  // namespace

std::shared_ptr<LevelConfig> LoadLevelConfig(const Mosskit::TableFileLoader& loader) {
    const std::optional<std::string> text = loader.ReadTableText(LevelConfig::kTableFile);
    if (!text) return nullptr;
    auto table = std::make_shared<LevelConfig>();
    try {
        const std::string json = Mosskit::GoogleSheetHelper::ConvertTSVTextToJsonListObject(*text);
        // Settings go in before the rows because OnSyncedRuntime judges the rows by them; in the
        // reverse order it would find empty pools and throw for every file.
        ApplySettings(*table, Mosskit::GoogleSheetHelper::ParseJsonList<LevelConfigSettingsLine>(json));
        std::vector<LevelData> rows = Mosskit::GoogleSheetHelper::ParseJsonList<LevelData>(json);
        // Only the tail is cut: A, blank, C, blank leaves three rows, and the blank second one is
        // then refused.
        DropPoolOnlyLines(rows);
        table->OnSyncedRuntime(std::move(rows));
    } catch (const std::exception& error) {
        Mosskit::Logger::LogError(
            fmt::format("Table file {0} could not be read: {1}", LevelConfig::kTableFile, error.what()));
        return nullptr;
    }
    return table;
}

bool LoadLevelConfigTable(const std::string& contentFolder) {
    std::shared_ptr<LevelConfig> table = LoadLevelConfig(Mosskit::TableFileLoader(contentFolder));
    // Taken before the fallback fills the pointer, or a failed load would return true.
    const bool loaded = table != nullptr;
    if (!loaded) table = std::make_shared<LevelConfig>();
    engine::Resources::RegisterAsset<LevelConfig>(kLevelConfigPath, table);
    return loaded;
}

}  // namespace Corvane
