#include "game/enemies/enemy_turret.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/enemies/enemy_tank_attack_handler.h"
#include "tests/game/enemies/enemy_fixture.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

namespace {

using Corvane::EnemyTurret;

class EnemyTurretTest : public testing_support::WorldFixture {};

TEST_F(EnemyTurretTest, TurnsAndFiresByTheAngleOffTheAimPoint) {
    struct Case {
        float degreesOff;  // yaw of the turret away from the aim point straight ahead
        bool turns;
        bool inFireCone;
        const char* why;
    };
    const Case cases[] = {
        {0.0f, false, true, "exactly on target: not turned"},
        {2.0f, false, true, "within 2.6 degrees: not turned"},
        {5.0f, true, true, "within the fire cone: turned and may fire"},
        {11.0f, true, true, "just inside 11.5 degrees"},
        {12.0f, true, false, "just outside 11.5 degrees: turned, no fire"},
        {90.0f, true, false, "far off"},
    };
    constexpr float kSpeed = 30.0f;
    constexpr float kDt = 0.1f;  // up to 3 degrees of turn
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::Transform* turret = engine::GameObject::Create("Turret")->transform();
        turret->SetPosition({0.0f, 1.0f, 0.0f});
        const engine::Quaternion start = engine::Euler({0.0f, c.degreesOff, 0.0f});
        turret->SetRotation(start);

        EXPECT_EQ(EnemyTurret::Aim(*turret, {0.0f, 1.0f, 30.0f}, kSpeed, kDt), c.inFireCone);
        const float turned = engine::Angle(start, turret->Rotation());
        if (c.turns) {
            EXPECT_NEAR(turned, std::min(c.degreesOff, kSpeed * kDt), 1e-3f);  // float round trip of the angle
            EXPECT_LT(engine::Angle(turret->Rotation(), engine::QuaternionIdentity()), c.degreesOff);
        } else {
            EXPECT_EQ(turret->Rotation(), start);
        }
        engine::DestroyImmediate(turret->gameObject());
    }
}

TEST_F(EnemyTurretTest, AimPointOnTheTurretGivesNoTurnAndNoFire) {
    engine::Transform* turret = engine::GameObject::Create("Turret")->transform();
    const engine::Quaternion start = engine::Euler({0.0f, 40.0f, 0.0f});
    turret->SetRotation(start);
    EXPECT_FALSE(EnemyTurret::Aim(*turret, turret->Position(), 30.0f, 0.1f));
    EXPECT_EQ(turret->Rotation(), start);
}

class EnemyTurretFireTest : public enemy_testing::EnemyFixture {};

TEST_F(EnemyTurretFireTest, TurretOffTargetTurnsAndHoldsFireUntilInsideTheCone) {
    auto* enemy = SpawnEnemy(Corvane::kEnemyTankTemplatePath, {20.0f, 0.0f, 40.0f});
    auto* gun = enemy->GetComponent<Corvane::EnemyTankAttackHandler>();
    gun->_shootCooldown = 0.01f;  // ready to fire from the first allowed frame
    StartBattle();
    // 15 degrees off the player (the tank faces it), at the template's 30 degrees per second.
    gun->_turretTf->SetRotation(enemy->transform()->Rotation() * engine::Euler({0.0f, 15.0f, 0.0f}));
    const engine::Quaternion start = gun->_turretTf->Rotation();

    Step(6);  // 0.1 s: 12 degrees off at worst
    EXPECT_TRUE(gun->CanShoot());
    EXPECT_TRUE(shots.empty());
    EXPECT_GT(engine::Angle(start, gun->_turretTf->Rotation()), 2.0f);

    // The first shot comes once the turret has turned to within the cone (at least 3.5 degrees,
    // less the frame's turn after the check).
    ASSERT_TRUE(StepUntil([&] { return !shots.empty(); }, 30));
    EXPECT_GE(engine::Angle(start, gun->_turretTf->Rotation()), 3.0f);
}

}  // namespace
