/*
 * Holds the shop's upgrade rule: what the next step costs and what buying it changes in the
 * profile. Taking the money is not part of ApplyUpgradeStep.
 */
#include "game/profile/tank_economy.h"

#include "game/profile/player_tank_config.h"
#include "game/profile/user_data.h"

#include <limits>

namespace Corvane {
namespace {

// A damaged save may hold any number; the step never wraps around.
int32_t PlusOne(int32_t value) { return value < std::numeric_limits<int32_t>::max() ? value + 1 : value; }

}  // namespace

std::optional<PriceData> TankEconomy::NextStepPrice(const PlayerTankConfig& tanks, int32_t upgradeLevel,
                                                    int32_t upgradeProgress) {
    // Having every model is a normal state and returns quietly; a negative level goes on to the
    // lookup, which logs it.
    if (upgradeLevel >= 0 && static_cast<size_t>(upgradeLevel) >= tanks.Datas().size()) return std::nullopt;
    const std::optional<PlayerTankData> row = tanks.GetPlayerTankDataByIndex(upgradeLevel);
    if (!row) return std::nullopt;
    return row->GetUpgradePrice(upgradeProgress);
}

void TankEconomy::ApplyUpgradeStep(UserData& profile) {
    if (profile.TutorialState() == ETutorialState::Upgrade) profile.SetTutorialState(ETutorialState::Complete);
    // Listeners hear of the tenth step as progress 10 first, then as 0 from the reset below.
    profile.SetUpgradeProgress(PlusOne(profile.UpgradeProgress()));
    if (profile.UpgradeProgress() >= kStepsPerModel) {
        profile.SetUpgradeProgress(0);
        profile.SetUpgradeLevel(PlusOne(profile.UpgradeLevel()));
        // Must follow SetUpgradeLevel, as it reads the new level: from level 3 and progress 9, the
        // level becomes 4 and row 3 is equipped.
        profile.SetTankIndex(profile.UpgradeLevel() - 1);
    }
}

}  // namespace Corvane
