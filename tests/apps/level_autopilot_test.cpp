#include "apps/corvane/level_autopilot.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/app/game_content.h"
#include "game/level/game_manager.h"
#include "game/profile/user_data.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

namespace {

class LevelAutopilotTest : public testing_support::WorldFixture {};

TEST_F(LevelAutopilotTest, WinsTheFirstLevelHeadless) {
    auto& scenes = world().Scenes();
    ASSERT_TRUE(Corvane::RegisterGameContent(scenes, CORVANE_CONTENT_DIR));
    Corvane::LoadMainWithLevel(scenes, Corvane::kFirstLevelSceneName);
    auto* autopilot = corvane_app::LevelAutopilot::Spawn();

    ASSERT_TRUE(StepUntil(
        [] {
            const auto* level = Corvane::GameManager::I();
            return level != nullptr && level->GameState() == Corvane::EGameState::Win;
        },
        60 * 120));
    EXPECT_EQ(Corvane::GameManager::I()->EnemyRemainCount(), 0);
    // Three bunkers of 40, 30 and 30 against three shells of 10 and a volley of three shells of 4
    // per magazine, 42 in all: ten shots at the least.
    EXPECT_GE(autopilot->ShotsFired(), 10);
    StepSeconds(3.1f);
    EXPECT_EQ(Corvane::UserData::I()->LevelIndex(), 1);
}

}  // namespace
