/*
 * Plays the shipped first level from its real content, through the same loading call as the app.
 * Each test starts from a fresh load, then reads the level, tank and pools through their
 * singletons. Shots are made as a player would: press, raise the tank, release.
 */
#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/sdk/mesh_fracture.h"
#include "framework/pool/pool.h"
#include "game/app/game_content.h"
#include "game/combat/combat_templates.h"
#include "game/combat/level_pool_manager.h"
#include "game/enemies/base_enemy.h"
#include "game/level/game_manager.h"
#include "game/player/camera_controller.h"
#include "game/player/player_tank.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::EGameState;
using Corvane::PlayerTank;

// The shipped content: "Main" and the first level on top of it, as the app loads them.
class FirstLevelTest : public testing_support::WorldFixture {
protected:
    FirstLevelTest() {
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // registration is only recorded here.
        EXPECT_TRUE(Corvane::RegisterGameContent(world().Scenes(), CORVANE_CONTENT_DIR));
        Corvane::LoadMainWithLevel(world().Scenes(), Corvane::kFirstLevelSceneName);
        // Gives the scene loads frames to finish before a test looks for their objects.
        Step(4);
    }

    // Dereferenced without a check; the first test is the one that asserts that these singletons
    // exist.
    Corvane::GameManager& Level() { return *Corvane::GameManager::I(); }
    PlayerTank& Tank() { return *PlayerTank::I(); }
};

TEST_F(FirstLevelTest, LoadsWithItsTankCameraAndEnemies) {
    ASSERT_NE(Corvane::GameManager::I(), nullptr);
    ASSERT_NE(PlayerTank::I(), nullptr);
    ASSERT_NE(Corvane::CameraController::I(), nullptr);
    EXPECT_EQ(Level().GameState(), EGameState::Neutral);
    EXPECT_EQ(Level().EnemyRemainCount(), 3);
    EXPECT_EQ(Tank().BulletRemain(), PlayerTank::MAX_BULLET_COUNT);
    // Two scenes are loaded together, so a manager placed in both would show up here.
    EXPECT_EQ(log().CountContaining("Duplicate singleton"), 0);
}

TEST_F(FirstLevelTest, AShellFiredAtTheDefaultAimBlastsTheCentreTankAndTheCrateBesideIt) {
    Corvane::BaseEnemy* tank = nullptr;
    // Enemies are told apart by object name; the pointer stays null if the level has none called
    // "TankCentre".
    for (auto* enemy : world().FindObjectsOfType<Corvane::BaseEnemy>())
        if (enemy->gameObject()->Name() == "TankCentre") tank = enemy;
    ASSERT_NE(tank, nullptr);
    const float fullHealth = tank->CurHealth();

    // The aim button's press, then the release once the tank is up.
    const engine::Vector2 centre{960.0f, 540.0f};
    // Released at the same point later, so there is no drag and the aim stays at its default.
    engine::Input::QueuePointerDown(centre);
    Tank().ChangeToAttack();
    ASSERT_TRUE(StepUntil([&] { return Tank().State() == PlayerTank::EState::Attack; }, 60));
    engine::Input::QueuePointerUp(centre);
    Step();
    EXPECT_EQ(Level().GameState(), EGameState::Battle);
    // One of four shells is spent.
    EXPECT_EQ(Tank().BulletRemain(), 3);

    // Time for the shell to fly and its blast to do damage.
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(tank->CurHealth(), fullHealth - 10.0f);  // the first model's attack
    const auto& fractures = engine::MeshFracture::Instance()->Fractures();
    // Exactly one fracture: the blast reaches the crate beside the tank and breaks no other.
    ASSERT_EQ(fractures.size(), 1u);
    EXPECT_EQ(fractures[0].target, "CrateCentre");
}

TEST_F(FirstLevelTest, TheFourthShotFiresTheFirstModelsVolley) {
    const engine::Vector2 centre{960.0f, 540.0f};
    // The same pool that the tank fires from, so its active objects are the shells now in flight.
    Mosskit::Pool& shells = *Corvane::LevelPoolManager::I()->TryInitPool(
        *engine::Resources::LoadTemplate(Corvane::kPlayerBulletTemplatePath), 1);
    std::vector<size_t> inFlight;
    for (int shot = 0; shot < PlayerTank::MAX_BULLET_COUNT; ++shot) {
        SCOPED_TRACE(shot);
        // A new shot can begin only when the tank is back at rest or in cover; raising it earlier
        // would overlap the last one.
        ASSERT_TRUE(StepUntil(
            [&] { return Tank().State() == PlayerTank::EState::None || Tank().State() == PlayerTank::EState::Cover; },
            200));
        engine::Input::QueuePointerDown(centre);
        Tank().ChangeToAttack();
        ASSERT_TRUE(StepUntil([&] { return Tank().State() == PlayerTank::EState::Attack; }, 60));
        engine::Input::QueuePointerUp(centre);
        Step();
        // Past the volley's last shell, before the first one reaches the tanks; the shell of the
        // shot before has long hit.
        StepSeconds(0.45f);
        // Counts at the same moment after each release, which makes the four numbers comparable.
        inFlight.push_back(shells.ActiveObjects().size());
    }

    EXPECT_EQ(inFlight, (std::vector<size_t>{1, 1, 1, 3}));  // the last shot: the volley's three shells
    // Three shells flew on the last shot, yet the magazine went from 1 to 0: the volley costs a
    // single bullet.
    EXPECT_EQ(Tank().BulletRemain(), 0);
    EXPECT_EQ(log().CountContaining("no skill volley"), 0);
}

}  // namespace
