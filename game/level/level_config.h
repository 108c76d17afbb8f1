#pragma once

#include "engine/content/json_record.h"
#include "framework/tables/google_sheet_config_so.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

// One level of the table: the scene that is played.
struct LevelData {
    std::string sceneName;
};
ENGINE_JSON_RECORD(LevelData, sceneName)

// The level table asset, held by Resources for the app's lifetime: maps the profile's 0-based level
// index to the scene to play. Beyond its rows the levels go on endlessly, drawn from two loop pools
// that alternate level by level, with a special level closing every cycle.
class LevelConfig final : public Mosskit::GoogleSheetConfigSO<LevelData> {
public:
    static constexpr std::string_view kTableFile = "levels.tsv";
    static constexpr int32_t kDefaultSpecialLevelInterval = 10;

    // Editor settings. Every name must also be a row of the table.
    std::vector<std::string> _loopLevelSceneNames;   // drawn from for the odd levels beyond the table
    std::string _specialLevelSceneName;              // closes the odd cycles
    std::vector<std::string> _loopLevel2SceneNames;  // drawn from for the even levels beyond the table
    std::string _specialLevel2SceneName;             // closes the even cycles
    int32_t _speciaLevelAppearAfterLevelAmount = kDefaultSpecialLevelInterval;  // cycle length, at least 1

    const std::vector<LevelData>& Datas() const { return _datas; }

    // The row to play at `levelIndex`: the row itself inside the table; beyond it, with k counting
    // from 1 past the last row, the special level of the odd or even cycle when k is a multiple of
    // the cycle length, else a random name (one draw of the shared generator) from the first pool
    // for odd k and the second for even k, looked up as the first row of that name. The draw is not
    // remembered. None when no row has the name, and, with an error line, for a negative index, a
    // cycle length below 1 or an empty pool.
    std::optional<LevelData> GetLevelData(int32_t levelIndex) const;

    // Takes the rows only when the table with them can be played: every row has a scene name, the
    // cycle length is at least 1, neither pool is empty and every pool and special name is a row.
    // Otherwise throws std::invalid_argument listing the faults, and the table is left as it was.
    void OnSyncedRuntime(std::vector<LevelData> googleSheetData) override;

private:
    std::vector<std::string> FindFaults(const std::vector<LevelData>& rows) const;
    std::optional<LevelData> FindRow(std::string_view sceneName) const;
};

}  // namespace Corvane
