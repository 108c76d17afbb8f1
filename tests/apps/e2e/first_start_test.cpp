// A first start of the whole app: the autopilot wins the first level, the reward is paid, and the
// progress reaches the backend's player record, from which a later start on a new device folder
// takes it up again; the same run against the SDK's embedded fake backend.
#include "game/app/main_scene.h"
#include "game/level/game_info.h"
#include "game/level/game_manager.h"
#include "game/profile/user_data.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "tests/apps/e2e/app_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Corvane::EGameState;

constexpr const char* kFirstLevel = "Level01";
constexpr const char* kSecondLevel = "Level02";

class FirstStartTest : public e2e_testing::AppFixture {
protected:
    // From the launch to the win menu of the first level, paid.
    void WinTheFirstLevel() {
        ASSERT_TRUE(StepUntil([&] { return InLevel(kFirstLevel, EGameState::Battle); }, 30.0));
        ASSERT_TRUE(StepUntil([&] { return InLevel(kFirstLevel, EGameState::Win); }, 120.0));
        ASSERT_TRUE(StepUntil([&] { return IsShown("WinMenu"); }, 10.0));
        EXPECT_EQ(Corvane::UserData::I()->LevelIndex(), 1);
        EXPECT_EQ(Corvane::UserData::I()->Currency(), kReward);
    }
    // Until the autopilot has been to the next level's shop (which spends some of the reward) and
    // the backend's copy of the save is the newest local one.
    void AwaitUploadOfTheSave() {
        ASSERT_TRUE(StepUntil([&] { return InLevel(kSecondLevel, EGameState::Battle); }, 60.0));
        ASSERT_TRUE(StepUntil(
            [&] {
                const auto profile = BackendProfile();
                return profile && profile->value("levelIndex", 0) == 1 &&
                       profile->value("currency", -1) == Corvane::UserData::I()->Currency();
            },
            12.0));
    }

    const int32_t kReward = Corvane::GameInfo::GetReward(0);
};

TEST_F(FirstStartTest, OnAnEmptyBackendTheWonLevelItsRewardAndTheWinReachThePlayerRecord) {
    Start();
    WinTheFirstLevel();
    AwaitUploadOfTheSave();

    const int32_t money = Corvane::UserData::I()->Currency();
    EXPECT_LT(money, kReward);  // upgrades bought
    const auto profile = BackendProfile();
    ASSERT_TRUE(profile.has_value());
    const testing_support::BackendPlayer record = BackendRecord();
    EXPECT_EQ(record.win, 1);
    EXPECT_EQ(record.lose, 0);
    EXPECT_EQ(record.levelMapCurrent, 1);
    EXPECT_EQ(record.coin, money);
    EXPECT_EQ(log.Count("SetWinLoseAsync True success!"), 1);

    // The SDK reads the same back.
    Orvex::SDK::OrvexUser* user = Orvex::SDK::OrvexSupport::GetUser();
    ASSERT_NE(user, nullptr);
    auto refresh = Orvex::SDK::OrvexSupport::RefreshUserAsync();
    ASSERT_TRUE(StepUntil([&] { return refresh.IsCompleted(); }, 5.0));
    EXPECT_EQ(user->Win(), 1);
    EXPECT_EQ(user->LevelMapCurrent(), 1);
    EXPECT_EQ(user->Coin(), money);
    EXPECT_EQ(ProfileOf(user->GameData()), profile);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty())
        << ::testing::PrintToString(log.Messages(engine::LogLevel::Error));
}

TEST_F(FirstStartTest, ALaterStartOnAFreshDataFolderTakesItsProgressFromTheBackend) {
    Start();
    WinTheFirstLevel();
    AwaitUploadOfTheSave();
    const int32_t money = Corvane::UserData::I()->Currency();
    Quit();

    Start(e2e_testing::AppStart{DataFolder("second-install"), true});
    ASSERT_TRUE(StepUntil([&] { return InLevel(kSecondLevel, EGameState::Neutral); }, 30.0));
    EXPECT_EQ(Corvane::UserData::I()->LevelIndex(), 1);
    EXPECT_EQ(Corvane::UserData::I()->Currency(), money);
    // Only the first start, on an empty record, fell back to the local file.
    EXPECT_EQ(log.Count("The backend holds no readable save document; loading the local save"), 1);
}

TEST_F(FirstStartTest, TheEmbeddedFakeBackendServesTheSameFirstStartWithoutAServer) {
    Start(e2e_testing::AppStart{DataFolder(), false});
    WinTheFirstLevel();
    ASSERT_TRUE(StepUntil(
        [&] {
            const Orvex::SDK::OrvexUser* user = Orvex::SDK::OrvexSupport::GetUser();
            const auto profile = user != nullptr ? ProfileOf(user->GameData()) : std::nullopt;
            return profile && profile->value("levelIndex", 0) == 1;
        },
        12.0));

    EXPECT_EQ(log.Count("SetWinLoseAsync True success!"), 1);
    EXPECT_EQ(log.CountContaining("SaveData fail!"), 0);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty())
        << ::testing::PrintToString(log.Messages(engine::LogLevel::Error));
}

}  // namespace
