#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "game/level/game_layers.h"
#include "tests/game/player/player_tank_fixture.h"

#include <gtest/gtest.h>

namespace player_testing {
namespace {

using Corvane::PlayerTank;

class PlayerTankTemplatesTest : public PlayerTankFixture {};

TEST_F(PlayerTankTemplatesTest, EveryRowHasAModelWithItsIndexTagsLayersAndParts) {
    float previousHullLength = 0.0f;
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        PlayerTank* copy = MakeTank(row, false);
        engine::GameObject* root = copy->gameObject();

        EXPECT_EQ(copy->TankIndex(), row);
        EXPECT_TRUE(root->CompareTag("PlayerTank"));
        const auto colliders = root->GetComponentsInChildren<engine::Collider>(true);
        ASSERT_EQ(colliders.size(), 2u);  // the hull on the root, the turret
        EXPECT_EQ(colliders[0]->gameObject(), root);
        for (const engine::Collider* collider : colliders) {
            EXPECT_TRUE(collider->gameObject()->CompareTag("PlayerTank"));
            EXPECT_EQ(collider->gameObject()->Layer(), Corvane::GameLayers::kPlayerTank);
        }
        const float hullLength = root->GetComponent<engine::BoxCollider>()->Size().z;
        EXPECT_GT(hullLength, previousHullLength);
        previousHullLength = hullLength;

        engine::Animator* animator = copy->_tankAnimator.Get();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->IsInState("Cover"));
        EXPECT_EQ(animator->transform()->GetChild(0)->gameObject()->Name(), "ExplosionPoint");
        EXPECT_FALSE(copy->_hitTargets.empty());
        EXPECT_FALSE(copy->_missTargets.empty());
        EXPECT_TRUE(copy->_aimTarget);
        EXPECT_FALSE(copy->_lowHpVFX->ActiveSelf());
        EXPECT_FALSE(copy->_dieVFX->ActiveSelf());
        ASSERT_FALSE(copy->_barrelSmokeVFXs.empty());
        EXPECT_TRUE(copy->_barrelSmokeVFXs.front()->IsStopped());
        EXPECT_EQ(copy->_bulletPf, engine::Resources::LoadTemplate(Corvane::kPlayerBulletTemplatePath));
        EXPECT_EQ(copy->_explosionVFXPf, engine::Resources::LoadTemplate(Corvane::kTankExplosionTemplatePath));

        engine::DestroyImmediate(root);  // one tank per scene
    }
}

TEST_F(PlayerTankTemplatesTest, AnimatorFollowsTheRiseAndTheSink) {
    StartLevel();
    engine::Animator& animator = *tank->_tankAnimator;

    tank->ChangeToAttack();
    Step();
    EXPECT_TRUE(animator.IsInState("Attack"));

    tank->ChangeToCover();
    Step();
    EXPECT_TRUE(animator.IsInState("Cover"));
}

TEST_F(PlayerTankTemplatesTest, LevelMakesTheEquippedModelWhichFiresTheShellTemplateWithTheScenesCamera) {
    profile->SetTankIndex(1);
    level = MakeLevel();
    Step(3);
    tank = level->Tank();
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->TankIndex(), 1);
    EXPECT_EQ(tank->MaxHealth(), 150.0f);
    EXPECT_EQ(tank->_cameraController.Get(), Corvane::CameraController::I());

    AimAndFire();

    Corvane::PlayerBullet* shell = LastShell();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->Damage(), 15.0f);
    EXPECT_EQ(level->GameState(), Corvane::EGameState::Battle);
}

}  // namespace
}  // namespace player_testing
