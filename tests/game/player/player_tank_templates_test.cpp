/*
 * Checks the tank models built from the table rows and how the level puts them to use. The first
 * tests make copies straight from the templates and look at their parts, tags, layers and volleys.
 * The later ones let the level make the equipped model and replace it when the shop closes. A swap
 * takes two frames: the old tank goes at the end of the frame in which the shop closes, and the
 * new one stands in the next, so the tests step frame by frame and look at the state between.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "game/level/game_layers.h"
#include "game/player/player_tank_homing_skill_handler.h"
#include "game/profile/catalogue_tables.h"
#include "tests/game/player/player_tank_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace player_testing {
namespace {

using Corvane::PlayerTank;

class PlayerTankTemplatesTest : public PlayerTankFixture {};

TEST_F(PlayerTankTemplatesTest, EveryRowHasAModelWithItsIndexTagsLayersAndParts) {
    // Starting at 0 makes the first comparison require a hull of real length; after that each
    // row's hull has to be longer than the one before, so two rows cannot share one shape.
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
        // The explosion point is looked up by its place as first child, so putting another child
        // ahead of it would fail here.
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

        // Destroyed at once because no frame runs between the two rows; with a delayed destroy the
        // next tank would be made while this one still exists.
        engine::DestroyImmediate(root);  // one tank per scene
    }
}

TEST_F(PlayerTankTemplatesTest, EveryModelCarriesOneVolleyFromThePlainFirstOnAlternatingWithTheHomingOne) {
    // The test table's rows, then the shipped table's.
    ASSERT_TRUE(Corvane::LoadCatalogueTables(CORVANE_CONTENT_DIR));
    const auto shipped = engine::Resources::Load<Corvane::PlayerTankConfig>(Corvane::kPlayerTankConfigPath);
    // The shipped rows' templates must be registered before the loop below can load them by path.
    Corvane::RegisterPlayerTankTemplates(*shipped);
    std::vector<std::string> paths;
    const Corvane::PlayerTankConfig* tables[] = {main->PlayerTankConfig(), shipped.get()};
    for (const Corvane::PlayerTankConfig* table : tables)
        for (const auto& row : table->Datas()) paths.push_back(Corvane::kPlayerTankTemplateFolder + row.resourcePath);
    ASSERT_EQ(paths.size(), 2u + 6u);

    for (size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        engine::GameObject* copy = engine::Instantiate(*engine::Resources::LoadTemplate(paths[i]));
        const auto volleys = copy->GetComponentsInChildren<Corvane::IPlayerTankSkillHandler>(true);
        ASSERT_EQ(volleys.size(), 1u);
        auto* volley = copy->GetComponent<Corvane::PlayerTankSkillHandler>();
        ASSERT_NE(volley, nullptr);  // on the tank's own object
        // The row comes from the copy and not from `i`, which runs across both tables: i = 2 is
        // row 0 of the shipped one.
        const int32_t row = copy->GetComponent<PlayerTank>()->TankIndex();
        // The homing volley is also found as a PlayerTankSkillHandler, so only the cast tells the
        // two kinds apart.
        const bool homing = dynamic_cast<Corvane::PlayerTankHomingSkillHandler*>(volley) != nullptr;
        EXPECT_EQ(homing, row % 2 == 1);
        EXPECT_EQ(volley->_bulletPf, engine::Resources::LoadTemplate(homing ? Corvane::kPlayerHomingBulletTemplatePath
                                                                            : Corvane::kPlayerBulletTemplatePath));
        // A volley looks like one: several bullets over a fraction of a second.
        EXPECT_GE(volley->_shotDatas.size(), 3u);
        float duration = 0.0f;
        // The delays add up to the time at which the last bullet leaves, as each counts from the
        // bullet before.
        for (const Corvane::ShotData& shot : volley->_shotDatas) {
            EXPECT_GT(shot.delay, 0.0f);
            duration += shot.delay;
        }
        EXPECT_GT(duration, 0.2f);
        EXPECT_LT(duration, 1.0f);
        engine::DestroyImmediate(copy);
    }
}

TEST_F(PlayerTankTemplatesTest, AnimatorFollowsTheRiseAndTheSink) {
    StartLevel();
    engine::Animator& animator = *tank->_tankAnimator;

    tank->ChangeToAttack();
    // One frame is enough, since the animator changes when the rise begins and not when it ends.
    Step();
    EXPECT_TRUE(animator.IsInState("Attack"));

    tank->ChangeToCover();
    Step();
    EXPECT_TRUE(animator.IsInState("Cover"));
}

TEST_F(PlayerTankTemplatesTest, LevelMakesTheEquippedModelWhichFiresTheShellTemplateWithTheScenesCamera) {
    // No tank is made by hand here: the level has to choose the model from the profile, and `tank`
    // is set from it so that the fixture's gestures act on that one.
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
    // Row 1's attack of 15, where row 0's shells carry 10.
    EXPECT_EQ(shell->Damage(), 15.0f);
    EXPECT_EQ(level->GameState(), Corvane::EGameState::Battle);
}

// Runs an action in its next update, inside a frame as a button press does.
class InFrame final : public engine::Behaviour {
public:
    std::function<void()> action;

protected:
    void Update() override {
        // The member is emptied before the action runs, so each action runs once and may itself
        // set the next one.
        if (action) std::exchange(action, nullptr)();
    }
};

TEST_F(PlayerTankTemplatesTest, ClosingTheShopSwapsTheTankOnlyWhenAnotherIsEquipped) {
    MakeTank(0);
    const engine::Quaternion turn = engine::AngleAxis(30.0f, {0.0f, 1.0f, 0.0f});
    // A turn of 30 degrees gives the swap something to carry over; with the default rotation a
    // lost one would go unnoticed.
    tank->transform()->SetRotation(turn);
    StartLevel();
    InFrame* frame = Spawn<InFrame>("InFrame");
    const auto closeShop = [&] {
        // This only sets the action. The shop opens and closes during the next Step, so each call
        // needs a Step after it to have an effect.
        frame->action = [&] {
            ui->Open("ShopPopup");
            ui->Close("ShopPopup");
        };
    };

    closeShop();
    // Two frames, because a swap would need both to show its new tank.
    Step(2);
    EXPECT_EQ(level->Tank(), tank);

    profile->SetTankIndex(1);
    closeShop();
    Step();  // closed in this frame: the old tank goes at its end
    EXPECT_EQ(PlayerTank::I(), nullptr);
    EXPECT_EQ(level->Tank(), nullptr);
    Step();  // one frame later the new model stands where the old one stood
    // The fixture's `tank` points to the destroyed one by now, so the new tank is read from the
    // level.
    PlayerTank* swapped = level->Tank();
    ASSERT_NE(swapped, nullptr);
    EXPECT_EQ(PlayerTank::I(), swapped);
    EXPECT_EQ(swapped->TankIndex(), 1);
    EXPECT_EQ(swapped->transform()->Position(), kTankPosition);
    // The absolute value is needed because a quaternion and its negative describe the same
    // rotation, with dot products of 1 and -1.
    EXPECT_NEAR(std::abs(engine::Dot(swapped->transform()->Rotation(), turn)), 1.0f, 1e-5f);
    EXPECT_FALSE(log().Contains("Duplicate singleton type of Corvane.PlayerTank"));
}

TEST_F(PlayerTankTemplatesTest, ASecondShopCloseBeforeTheNewTankStandsMakesOnlyTheLastChoice) {
    MakeTank(0);
    StartLevel();
    InFrame* frame = Spawn<InFrame>("InFrame");
    const auto closeShop = [&] {
        frame->action = [&] {
            ui->Open("ShopPopup");
            ui->Close("ShopPopup");
        };
    };

    profile->SetTankIndex(1);
    closeShop();
    Step();
    profile->SetTankIndex(0);
    // The second close comes in the frame in which model 1 would have appeared. The wait starts
    // again from there, so model 0 stands one frame later.
    closeShop();
    Step();  // the pending model 1 is called off
    EXPECT_EQ(level->Tank(), nullptr);
    Step();
    ASSERT_NE(level->Tank(), nullptr);
    EXPECT_EQ(level->Tank()->TankIndex(), 0);
    // No tank was standing at the second close, so the position must have been kept from the
    // first.
    EXPECT_EQ(level->Tank()->transform()->Position(), kTankPosition);
    EXPECT_EQ(world().FindObjectsOfType<PlayerTank>().size(), 1u);
    EXPECT_FALSE(log().Contains("Duplicate singleton type of Corvane.PlayerTank"));
}

}  // namespace
}  // namespace player_testing
