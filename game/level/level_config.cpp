/*
 * Picks the level for an index and refuses tables in which a pick beyond the rows could fail. Past
 * the last row, GetLevelData works out a scene name from the index and has FindRow look it up.
 * OnSyncedRuntime lets FindFaults check the incoming rows against the pools, special names and
 * interval already stored in the object, so those settings must be filled in first.
 */
#include "game/level/level_config.h"

#include "framework/core/ilist_extension.h"
#include "framework/core/logger.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>
#include <stdexcept>
#include <utility>

namespace Corvane {
namespace {

void AddMissingNames(std::vector<std::string>& faults, const std::set<std::string, std::less<>>& rowNames,
                     const std::vector<std::string>& pool, std::string_view poolName) {
    // An empty pool gives the loop below nothing to report, so it needs a fault of its own. It
    // counts as one even with an interval of 1, where GetLevelData never draws from a pool.
    if (pool.empty()) faults.push_back(fmt::format("the {0} loop pool is empty", poolName));
    for (const std::string& name : pool)
        if (!rowNames.contains(name))
            faults.push_back(fmt::format("\"{0}\" of the {1} loop pool is not a row", name, poolName));
}

}  // namespace

std::optional<LevelData> LevelConfig::GetLevelData(int32_t levelIndex) const {
    if (levelIndex < 0) {
        Mosskit::Logger::LogError(fmt::format("Invalid level index: {0}", levelIndex));
        return std::nullopt;
    }
    // 64 bits, so k stays exact for every index whatever the table's size.
    const int64_t rowCount = static_cast<int64_t>(_datas.size());
    // Returned before the interval is looked at, so levels inside the table play whatever the
    // settings are.
    if (levelIndex < rowCount) return _datas[static_cast<size_t>(levelIndex)];
    const int64_t interval = _speciaLevelAppearAfterLevelAmount;
    if (interval < 1) {
        Mosskit::Logger::LogError(fmt::format("Invalid special level interval: {0}", interval));
        return std::nullopt;
    }

    const int64_t beyond = levelIndex - rowCount;
    // With 20 rows and an interval of 10, index 20 gives k = 1 and the first pool, index 21 the
    // second pool, index 29 (k = 10) the first special level and index 39 (k = 20) the second.
    const int64_t k = beyond + 1;
    std::string wanted;
    if (k % interval == 0) {
        wanted = (k / interval) % 2 == 1 ? _specialLevelSceneName : _specialLevel2SceneName;
    } else {
        const std::vector<std::string>& pool = beyond % 2 == 0 ? _loopLevelSceneNames : _loopLevel2SceneNames;
        try {
            wanted = Mosskit::IListExtension::RandomItem(pool);
        } catch (const std::out_of_range& error) {
            Mosskit::Logger::LogError(error.what());
            return std::nullopt;
        }
    }
    return FindRow(wanted);
}

void LevelConfig::OnSyncedRuntime(std::vector<LevelData> googleSheetData) {
    const std::vector<std::string> faults = FindFaults(googleSheetData);
    if (!faults.empty())
        throw std::invalid_argument(fmt::format("Level table cannot be played: {0}", fmt::join(faults, "; ")));
    Mosskit::GoogleSheetConfigSO<LevelData>::OnSyncedRuntime(std::move(googleSheetData));
}

std::vector<std::string> LevelConfig::FindFaults(const std::vector<LevelData>& rows) const {
    std::vector<std::string> faults;
    std::set<std::string, std::less<>> rowNames;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].sceneName.empty()) faults.push_back(fmt::format("row {0} has no scene name", i));
        // An empty name enters the set too and could match an empty special name, but its row has
        // already raised a fault, so the table is refused either way.
        rowNames.insert(rows[i].sceneName);
    }
    if (_speciaLevelAppearAfterLevelAmount < 1)
        faults.push_back(fmt::format("the special level interval is {0}, below 1", _speciaLevelAppearAfterLevelAmount));
    AddMissingNames(faults, rowNames, _loopLevelSceneNames, "first");
    AddMissingNames(faults, rowNames, _loopLevel2SceneNames, "second");
    if (!rowNames.contains(_specialLevelSceneName))
        faults.push_back(fmt::format("the first special level \"{0}\" is not a row", _specialLevelSceneName));
    if (!rowNames.contains(_specialLevel2SceneName))
        faults.push_back(fmt::format("the second special level \"{0}\" is not a row", _specialLevel2SceneName));
    return faults;
}

std::optional<LevelData> LevelConfig::FindRow(std::string_view sceneName) const {
    for (const LevelData& row : _datas)
        if (row.sceneName == sceneName) return row;
    return std::nullopt;
}

}  // namespace Corvane
