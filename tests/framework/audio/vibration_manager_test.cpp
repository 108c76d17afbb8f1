/*
 * Checks that VibrationManager keeps its switch, its save text and its status event in step, and
 * passes haptic presets on while the switch is on. The fixture's listener records the status
 * together with the changed flag of that moment, so one trace shows both how many events ran and
 * whether the flag was set before them.
 */
#include "framework/audio/vibration_manager.h"

#include "engine/sdk/haptics_player.h"
#include "tests/support/world_fixture.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::HapticPreset;
using Mosskit::VibrationManager;
using EHapticType = VibrationManager::EHapticType;

class VibrationManagerTest : public testing_support::WorldFixture {
protected:
    VibrationManagerTest() {
        // The manager is already spawned here, since member initialisers run before the
        // constructor body.
        VibrationManager::OnStatusChanged.Add([this](bool status) {
            trace.push_back(fmt::format("event {0} changed={1}", status, manager->DataChanged()));
        });
    }

    const std::vector<HapticPreset>& Played() { return engine::HapticsPlayer::Current().Played(); }

    VibrationManager* manager = Spawn<VibrationManager>("Vibration");
    std::vector<std::string> trace;
};

TEST_F(VibrationManagerTest, SetterStoresMarksChangedThenRaisesOnce) {
    manager->SetStatus(false);
    // Repeating the status raises nothing. Marking the data before the event is the reverse of the
    // order in SoundManager's setters.
    manager->SetStatus(false);
    EXPECT_FALSE(manager->Status());
    EXPECT_TRUE(manager->DataChanged());
    // The flag is already set when the event runs.
    EXPECT_EQ(trace, (std::vector<std::string>{"event false changed=true"}));
    EXPECT_EQ(manager->GetData(), "{\"status\":false}");
}

TEST_F(VibrationManagerTest, SetDataRaisesTheLoadedValueAndLeavesTheFlag) {
    struct Case {
        const char* why;
        std::string data;
        bool status;
    } cases[] = {
        {"the empty text gives the default, raised though unchanged", "", true},
        {"a saved switch", "{\"status\":false}", false},
        {"a missing field keeps the default", "{}", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        trace.clear();
        // Loading raises the event even for an equal value, so the trace is cleared per row to
        // hold just this one.
        manager->SetData(c.data);
        EXPECT_EQ(manager->Status(), c.status);
        EXPECT_EQ(trace, (std::vector<std::string>{fmt::format("event {0} changed=false", c.status)}));
    }
    EXPECT_THROW(manager->SetData("not json"), std::invalid_argument);
    EXPECT_TRUE(manager->Status());
    EXPECT_EQ(manager->SaveKey(), "VibrationManager");
}

TEST_F(VibrationManagerTest, HapticPlaysThePresetOfTheSameNumberWhileOn) {
    manager->Haptic(EHapticType::LightImpact);
    manager->Haptic(EHapticType::Failure);
    manager->Haptic(EHapticType::None);  // not a preset: nothing
    EXPECT_EQ(Played(), (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::Failure}));

    manager->SetStatus(false);
    // Runs through the numbers 0 to 9 while switched off; the count stays at the two presets
    // played before.
    for (int type = 0; type <= 9; ++type) manager->Haptic(static_cast<EHapticType>(type));
    EXPECT_EQ(Played().size(), 2u);
    EXPECT_TRUE(log().Entries().empty());
}

}  // namespace
