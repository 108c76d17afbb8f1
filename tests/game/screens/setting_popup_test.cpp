/*
 * Checks the settings popup against the vibration and sound managers it switches. The ticks are
 * set when the popup opens and follow the managers' events until it closes. A switch button first
 * plays the click, then changes the manager, and the tick follows.
 */
#include "game/screens/setting_popup.h"

#include "tests/game/screens/popup_fixture.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SettingPopupTest : public popup_testing::WithPopups<testing_support::WorldFixture> {
protected:
    // Whether the tick under the button at `path` is on screen.
    bool TickShown(const std::string& button) {
        engine::GameObject* tick = Driver().Find("SettingsPopup/" + button + "/Tick");
        return tick != nullptr && tick->ActiveInHierarchy();
    }
};

TEST_F(SettingPopupTest, TicksShowTheSwitchesWhenOpenedAndFollowTheirEvents) {
    // Switched off before opening, so the tick can only be right if the popup reads the state as
    // it opens; the later changes have to reach it through events.
    vibration->SetStatus(false);
    ASSERT_NE(ui->Open<Corvane::SettingPopup>("SettingsPopup"), nullptr);
    EXPECT_FALSE(TickShown("VibrateButton"));
    EXPECT_TRUE(TickShown("MusicButton"));

    vibration->SetStatus(true);
    sound->SetMusicStatus(false);
    EXPECT_TRUE(TickShown("VibrateButton"));
    EXPECT_FALSE(TickShown("MusicButton"));
}

TEST_F(SettingPopupTest, VibrateButtonClicksAndInvertsVibration) {
    ui->Open("SettingsPopup");

    Click("SettingsPopup/VibrateButton");
    EXPECT_FALSE(vibration->Status());
    EXPECT_FALSE(TickShown("VibrateButton"));
    Click("SettingsPopup/VibrateButton");
    EXPECT_TRUE(vibration->Status());
    EXPECT_TRUE(TickShown("VibrateButton"));
    EXPECT_EQ(Clicks(), 2);
}

// The target for both switches is the opposite of music alone. With music on and effects off, both
// end up off, while inverting each on its own would turn effects on.
TEST_F(SettingPopupTest, MusicButtonSwitchesMusicAndEffectsTogetherWhateverTheEffectsWere) {
    struct Case {
        const char* why;
        bool music, sfx;
        bool expected;
    };
    const Case cases[] = {
        {"both on: both go off", true, true, false},
        {"music on, effects already off: both off", true, false, false},
        {"music off, effects on: both on", false, true, true},
        {"both off: both on", false, false, true},
    };
    ui->Open("SettingsPopup");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        sound->SetMusicStatus(c.music);
        sound->SetSFXStatus(c.sfx);
        // Clicks from earlier rows are still playing, so each row compares against its own
        // starting count.
        const int clicksBefore = Clicks();

        Click("SettingsPopup/MusicButton");

        EXPECT_EQ(sound->MusicStatus(), c.expected);
        EXPECT_EQ(sound->SFXStatus(), c.expected);
        EXPECT_EQ(TickShown("MusicButton"), c.expected);
        EXPECT_EQ(Clicks(), clicksBefore + 1);
    }
}

TEST_F(SettingPopupTest, ClickSoundGoesOutBeforeTheSwitch) {
    ui->Open("SettingsPopup");
    bool clickedBeforeMusicChanged = false;
    // Samples the count inside the event: once Click() has returned, sound and switch have both
    // happened and their order can no longer be seen.
    Mosskit::SoundManager::OnMusicStatusChanged.Add([&](bool) { clickedBeforeMusicChanged = Clicks() == 1; });

    Click("SettingsPopup/MusicButton");

    EXPECT_TRUE(clickedBeforeMusicChanged);
}

TEST_F(SettingPopupTest, BackButtonClosesAndAClosedPopupNoLongerFollowsTheSwitches) {
    auto* popup = ui->Open<Corvane::SettingPopup>("SettingsPopup");
    Click("SettingsPopup/BackButton");
    EXPECT_FALSE(IsShown("SettingsPopup"));
    EXPECT_EQ(Clicks(), 1);

    vibration->SetStatus(false);
    // ActiveSelf is read because the closed popup hides its children anyway. The tick is still on
    // although vibration is off, so the popup has stopped listening.
    EXPECT_TRUE(popup->_vibrateTick->ActiveSelf());

    // The same instance comes back, so opening must refresh the tick for the change it missed.
    EXPECT_EQ(ui->Open<Corvane::SettingPopup>("SettingsPopup"), popup);
    EXPECT_FALSE(TickShown("VibrateButton"));
}

}  // namespace
