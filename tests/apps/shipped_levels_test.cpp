// Every level scene the game ships, loaded headless on top of "Main" as the app loads it and played
// on the virtual clock: its rules, tank, camera and enemies are there and the enemies can be aimed
// at; the autopilot wins it; and its enemies win it against a tank left exposed.
#include "tests/support/shipped_levels.h"

#include "apps/corvane/level_autopilot.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/combat/level_pool_manager.h"
#include "game/enemies/base_enemy.h"
#include "game/level/game_layers.h"
#include "game/level/game_manager.h"
#include "game/player/camera_controller.h"
#include "game/player/player_tank.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Corvane::EGameState;
using Corvane::PlayerTank;

// A phone's frame rate; nothing in a level depends on it but the cost of the test.
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kTenMinutes = static_cast<int>(10.0f * 60.0f / kFrame);

// Pitch and yaw (signed degrees, in the operator's parent's axes) that turn the operator to `point`.
engine::Vector2 AnglesToward(const engine::Transform& op, const engine::Vector3& point) {
    engine::Vector3 direction = point - op.Position();
    if (const engine::Transform* parent = op.Parent()) direction = engine::Inverse(parent->Rotation()) * direction;
    const float horizontal = std::hypot(direction.x, direction.z);
    return {-std::atan2(direction.y, horizontal) * engine::Mathf::kRad2Deg,
            std::atan2(direction.x, direction.z) * engine::Mathf::kRad2Deg};
}

class ShippedLevelTest : public testing_support::WorldFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void LoadLevel() {
        ASSERT_TRUE(testing_support::LoadShippedLevel(world(), CORVANE_CONTENT_DIR, GetParam(), kFrame));
        ASSERT_NE(PlayerTank::I(), nullptr);
        ASSERT_NE(Corvane::CameraController::I(), nullptr);
    }

    Corvane::GameManager& Level() { return *Corvane::GameManager::I(); }
    PlayerTank& Tank() { return *PlayerTank::I(); }

    bool Ended() { return Level().GameState() == EGameState::Win || Level().GameState() == EGameState::Lose; }

    std::string Standing() {
        std::string text = "tank health " + std::to_string(Tank().CurHealth()) + "; left:";
        for (const auto& enemy : Level().Enemies())
            if (enemy) text += " " + enemy->gameObject()->Name() + " (" + std::to_string(enemy->CurHealth()) + ")";
        return text;
    }
};

TEST(ShippedLevelsTest, TenLevelsNamedInTheirOrderOfPlay) {
    std::vector<std::string> expected;
    for (int n = 1; n <= 10; ++n) expected.push_back((n < 10 ? "Level0" : "Level") + std::to_string(n));
    EXPECT_EQ(testing_support::ShippedLevelNames(CORVANE_CONTENT_DIR), expected);
}

TEST_P(ShippedLevelTest, LoadsWithItsRulesTankCameraAndEnemiesInSightWithinTheAimBounds) {
    LoadLevel();
    EXPECT_NE(Corvane::LevelPoolManager::I(), nullptr);
    EXPECT_EQ(Level().GameState(), EGameState::Neutral);
    const std::vector<Corvane::BaseEnemy*> enemies = world().FindObjectsOfType<Corvane::BaseEnemy>();
    ASSERT_FALSE(enemies.empty());
    EXPECT_EQ(Level().EnemyRemainCount(), static_cast<int>(enemies.size()));  // every enemy registered
    // The views come with the app's screens, not with a level.
    std::vector<std::string> errors = log().Messages(engine::LogLevel::Error);
    std::erase_if(errors, [](const std::string& line) { return line.starts_with("[UIRoot] "); });
    EXPECT_EQ(errors, std::vector<std::string>{});

    const Corvane::CameraController& camera = *Corvane::CameraController::I();
    const engine::Transform& op = *camera._operatorTf;
    const engine::Vector3 eye = camera.Camera()->transform()->Position();
    // Shells, debris and the tank itself hide nothing.
    constexpr uint32_t kSight = ~(Corvane::GameLayers::Bit(Corvane::GameLayers::kProjectile) |
                                  Corvane::GameLayers::Bit(Corvane::GameLayers::kExplosionPart) |
                                  Corvane::GameLayers::Bit(Corvane::GameLayers::kPlayerTank));
    for (Corvane::BaseEnemy* enemy : enemies) {
        SCOPED_TRACE(enemy->gameObject()->Name());
        const engine::Vector3 centre = enemy->CenterPosition();
        const engine::Vector2 angles = AnglesToward(op, centre);
        EXPECT_GE(angles.x, camera._cameraRotMinX);
        EXPECT_LE(angles.x, camera._cameraRotMaxX);
        EXPECT_GE(angles.y, camera._cameraRotMinY);
        EXPECT_LE(angles.y, camera._cameraRotMaxY);
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(eye, centre - eye, hit, engine::Distance(eye, centre), kSight,
                                             engine::QueryTriggerInteraction::Ignore));
        EXPECT_EQ(hit.collider->gameObject()->GetComponentInParent<Corvane::BaseEnemy>(), enemy)
            << "hidden behind " << hit.collider->gameObject()->Name();
    }
}

TEST_P(ShippedLevelTest, TheAutopilotWinsItWithinTenMinutesOfPlay) {
    LoadLevel();
    const corvane_app::LevelAutopilot* autopilot = corvane_app::LevelAutopilot::Spawn();

    ASSERT_TRUE(StepUntil([&] { return Ended(); }, kTenMinutes, kFrame)) << Standing();
    EXPECT_EQ(Level().GameState(), EGameState::Win) << Standing();
    EXPECT_EQ(Level().EnemyRemainCount(), 0);
    EXPECT_GT(autopilot->ShotsFired(), 0);
}

TEST_P(ShippedLevelTest, ItsEnemiesWinItAgainstATankLeftExposed) {
    LoadLevel();
    const engine::Vector2 centre{0.5f * static_cast<float>(engine::Screen::Width()),
                                 0.5f * static_cast<float>(engine::Screen::Height())};
    // One shot at the opening view starts the battle ...
    engine::Input::QueuePointerDown(centre);
    Tank().ChangeToAttack();
    ASSERT_TRUE(StepUntil([&] { return Tank().State() == PlayerTank::EState::Attack; }, 30, kFrame));
    engine::Input::QueuePointerUp(centre);
    ASSERT_TRUE(StepUntil([&] { return Tank().State() == PlayerTank::EState::Cover; }, 60, kFrame));
    ASSERT_EQ(Level().GameState(), EGameState::Battle);
    // ... then the aim button is held down: the tank stays up and nothing more is fired.
    engine::Input::QueuePointerDown(centre);
    Tank().ChangeToAttack();

    ASSERT_TRUE(StepUntil([&] { return Ended(); }, kTenMinutes, kFrame)) << Standing();
    EXPECT_EQ(Level().GameState(), EGameState::Lose) << Standing();
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedLevelTest,
                         ::testing::ValuesIn(testing_support::ShippedLevelNames(CORVANE_CONTENT_DIR)),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
