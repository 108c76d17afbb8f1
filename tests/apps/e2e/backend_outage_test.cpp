// The backend going away in the middle of a level: its requests time out, the offline overlay
// stops time until it answers again, and no progress made meanwhile is lost, also when the app
// quits before the backend is back.
#include "apps/corvane/level_autopilot.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "game/level/game_manager.h"
#include "game/profile/user_data.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"
#include "publisher_sdk/backend/text_encoding.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "tests/apps/e2e/app_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Corvane::EGameState;

constexpr const char* kOverlay = "LoadingCircleConnectionMenu";
constexpr const char* kLevel = "Level01";
constexpr const char* kNextLevel = "Level02";
constexpr const char* kLoadsTheLocalSave =
    "The newest save has not reached the backend; loading the local save and sending it";

class BackendOutageTest : public e2e_testing::AppFixture {
protected:
    // Into the first level's battle, with the internet probe answered.
    void StartPlaying() {
        Start();
        ASSERT_TRUE(StepUntil([&] { return InLevel(kLevel, EGameState::Battle); }, 30.0));
        ASSERT_TRUE(StepUntil([] { return Orvex::SDK::OrvexSupport::IsInternetConnected(); }, 10.0));
    }
    // Away until the probe has noticed: its request times out.
    void GoAwayUntilTheOverlayShows() {
        firstRequestAway = server.Requests().size();
        BackendGoesAway();
        ASSERT_TRUE(StepUntil([&] { return IsShown(kOverlay); }, 20.0));
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    }
    void ComeBackUntilTheOverlayCloses() {
        BackendComesBack();
        ASSERT_TRUE(StepUntil([&] { return !IsShown(kOverlay); }, 10.0));
    }

    // Steps a start on until it has loaded a level; that level's scene name.
    std::string FirstLevelLoaded() {
        const auto activeScene = [&] {
            const engine::Scene* active = world().Scenes().GetActiveScene();
            return active != nullptr ? active->Name() : std::string();
        };
        EXPECT_TRUE(StepUntil([&] { return activeScene().starts_with("Level"); }, 30.0));
        return activeScene();
    }

    size_t firstRequestAway = 0;
};

TEST_F(BackendOutageTest, TimeStandsStillWhileTheBackendIsAwayAndPlayGoesOnWhenItReturns) {
    StartPlaying();
    GoAwayUntilTheOverlayShows();
    const int enemiesLeft = Corvane::GameManager::I()->EnemyRemainCount();
    const int shotsFired = Autopilot()->ShotsFired();

    StepSeconds(20.0);
    EXPECT_TRUE(IsShown(kOverlay));
    EXPECT_TRUE(InLevel(kLevel, EGameState::Battle));
    EXPECT_EQ(Corvane::GameManager::I()->EnemyRemainCount(), enemiesLeft);
    EXPECT_EQ(Autopilot()->ShotsFired(), shotsFired);
    // The probe kept trying, and nothing that reached the backend meanwhile was served.
    const auto requests = server.Requests();
    ASSERT_GE(requests.size(), firstRequestAway + 2);
    for (size_t i = firstRequestAway; i < requests.size(); ++i) EXPECT_NE(requests[i].status, 200) << requests[i].path;

    ComeBackUntilTheOverlayCloses();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    ASSERT_TRUE(StepUntil([&] { return InLevel(kLevel, EGameState::Win); }, 120.0));
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto profile = BackendProfile();
            return profile && profile->value("levelIndex", 0) == 1;
        },
        12.0));
}

TEST_F(BackendOutageTest, AWinWhileTheBackendIsAwayReachesItsCopyOnceItReturns) {
    StartPlaying();
    ASSERT_TRUE(StepUntil([&] { return InLevel(kLevel, EGameState::Win); }, 120.0));
    GoAwayUntilTheOverlayShows();
    // The win sequence runs on real time: the level moves on and the local save keeps it.
    ASSERT_TRUE(StepUntil([] { return Corvane::UserData::I()->LevelIndex() == 1; }, 10.0));
    ASSERT_TRUE(StepUntil([&] { return log.CountContaining("SaveData fail!") >= 1; }, 40.0));
    EXPECT_GE(log.Count("Error: Request timeout"), 1);
    const auto stale = BackendProfile();
    ASSERT_TRUE(stale.has_value());
    EXPECT_EQ(stale->value("levelIndex", -1), 0);

    ComeBackUntilTheOverlayCloses();
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto profile = BackendProfile();
            return profile && profile->value("levelIndex", 0) == 1;
        },
        12.0));

    // So the next start, which takes the backend's copy over the local file, goes on from there.
    Quit();
    Start();
    EXPECT_EQ(FirstLevelLoaded(), kNextLevel);
    EXPECT_EQ(Corvane::UserData::I()->LevelIndex(), 1);
}

TEST_F(BackendOutageTest, AWinWhileTheBackendIsAwayIsKeptWhenTheAppQuitsBeforeItReturns) {
    StartPlaying();
    ASSERT_TRUE(StepUntil([&] { return InLevel(kLevel, EGameState::Win); }, 120.0));
    GoAwayUntilTheOverlayShows();
    ASSERT_TRUE(StepUntil([] { return Corvane::UserData::I()->LevelIndex() == 1; }, 10.0));
    ASSERT_TRUE(StepUntil([&] { return log.CountContaining("SaveData fail!") >= 1; }, 40.0));
    const int32_t money = Corvane::UserData::I()->Currency();
    ASSERT_EQ(BackendProfile().value_or(nlohmann::json::object()).value("levelIndex", -1), 0);

    // Killed by its player while still offline; started again once the backend is back.
    Quit();
    BackendComesBack();
    Start();
    EXPECT_EQ(FirstLevelLoaded(), kNextLevel);
    EXPECT_EQ(Corvane::UserData::I()->LevelIndex(), 1);
    EXPECT_EQ(Corvane::UserData::I()->Currency(), money);
    EXPECT_EQ(log.Count(kLoadsTheLocalSave), 1);
    // And sent, so the backend's copy holds the win too.
    ASSERT_TRUE(StepUntil([] { return !Corvane::OrvexSDKAdapter::HasUnsentLocalSave(); }, 12.0));
    const auto profile = BackendProfile();
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->value("levelIndex", -1), 1);
    EXPECT_EQ(BackendRecord().levelMapCurrent, 1);
}

TEST_F(BackendOutageTest, OnceEverySaveWasSentTheBackendsCopyIsLoadedEvenWhereTheLocalFileDiffers) {
    StartPlaying();
    ASSERT_TRUE(StepUntil(
        [&] { return BackendProfile().has_value() && !Corvane::OrvexSDKAdapter::HasUnsentLocalSave(); }, 12.0));
    Quit();

    // Meanwhile another device of the player's won the first level.
    testing_support::BackendPlayer record = BackendRecord();
    auto document = nlohmann::ordered_json::parse(Orvex::SDK::FromBase64Text(record.gameData));
    auto profile = nlohmann::ordered_json::parse(document["UserData"].get<std::string>());
    ASSERT_EQ(profile["levelIndex"], 0);
    profile["levelIndex"] = 1;
    document["UserData"] = profile.dump();
    record.gameData = Orvex::SDK::ToBase64Text(document.dump());
    server.SeedPlayer(record);

    Start();
    EXPECT_EQ(FirstLevelLoaded(), kNextLevel);
    EXPECT_EQ(Corvane::UserData::I()->LevelIndex(), 1);
    EXPECT_EQ(log.Count(kLoadsTheLocalSave), 0);
}

}  // namespace
