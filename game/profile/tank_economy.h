#pragma once

#include "game/profile/price_data.h"

#include <cstdint>
#include <optional>

namespace Corvane {

class PlayerTankConfig;
class UserData;

// The upgrade rule the shop applies. The profile's UpgradeLevel L counts the models unlocked
// (rows 0 to L - 1) and UpgradeProgress p the steps bought toward row L; ten steps unlock it.
class TankEconomy final {
public:
    static constexpr int32_t kStepsPerModel = 10;
    // Every paint and decal but row 0 costs this many gems.
    static constexpr int32_t kPaintAndDecalGemPrice = 50;

    // Price of step p toward row L; none when every model is unlocked (L is not less than the row
    // count). A negative L is no row: "index out of range: {0}" and none.
    static std::optional<PriceData> NextStepPrice(const PlayerTankConfig& tanks, int32_t upgradeLevel,
                                                  int32_t upgradeProgress);

    // One bought step, through the profile's setters: the tutorial at Upgrade becomes Complete;
    // p := p + 1; when p reaches 10, p := 0, L := L + 1 and the model just unlocked (the new L - 1)
    // is equipped.
    static void ApplyUpgradeStep(UserData& profile);
};

}  // namespace Corvane
