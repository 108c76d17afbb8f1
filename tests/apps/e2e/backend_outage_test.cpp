// The backend going away in the middle of a level: its requests time out, the offline overlay
// stops time until it answers again, and no progress made meanwhile is lost.
#include "apps/corvane/level_autopilot.h"
#include "engine/core/time.h"
#include "game/level/game_manager.h"
#include "game/profile/user_data.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "tests/apps/e2e/app_fixture.h"

#include <gtest/gtest.h>

namespace {

using Corvane::EGameState;

constexpr const char* kOverlay = "LoadingCircleConnectionMenu";
constexpr const char* kLevel = "Level01";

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
    ASSERT_TRUE(StepUntil([&] { return InLevel("Level02", EGameState::Neutral); }, 30.0));
    EXPECT_EQ(Corvane::UserData::I()->LevelIndex(), 1);
}

}  // namespace
