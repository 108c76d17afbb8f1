/*
 * Plays presets on the current HapticsPlayer and reads back its record, for valid presets and for
 * numbers outside the enum.
 */
#include "engine/sdk/haptics_player.h"

#include "tests/support/world_fixture.h"

#include <vector>

namespace {

using engine::HapticPreset;
using engine::HapticsPlayer;

class HapticsPlayerTest : public testing_support::WorldFixture {};

TEST_F(HapticsPlayerTest, RecordsEachPresetInOrder) {
    auto& player = HapticsPlayer::Current();
    player.PlayPreset(HapticPreset::LightImpact);
    player.PlayPreset(HapticPreset::Failure);
    player.PlayPreset(HapticPreset::LightImpact);
    // Repeats are kept, so the record is a full history and not a set.
    EXPECT_EQ(player.Played(),
              (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::Failure, HapticPreset::LightImpact}));
    EXPECT_EQ(engine::EnumName(HapticPreset::SoftImpact), "SoftImpact");
    EXPECT_EQ(static_cast<int>(HapticPreset::SoftImpact), 8);
}

TEST_F(HapticsPlayerTest, NumberOutsideThePresetsIsRefused) {
    auto& player = HapticsPlayer::Current();
    // SoftImpact is 8, so 9 is the first number past it and -1 lies below the range. Both are
    // warned about by number and leave no record.
    player.PlayPreset(static_cast<HapticPreset>(9));
    player.PlayPreset(static_cast<HapticPreset>(-1));
    EXPECT_TRUE(player.Played().empty());
    EXPECT_EQ(log().Messages(engine::LogLevel::Warning),
              (std::vector<std::string>{"Unknown haptic preset 9", "Unknown haptic preset -1"}));
}

}  // namespace
