#include "game/enemies/enemy_soldier_attack_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "game/combat/base_bullet.h"
#include "game/enemies/enemy_soldier.h"
#include "game/enemies/enemy_soldier_animation_handler.h"
#include "game/level/game_manager.h"
#include "tests/game/enemies/enemy_soldier_fixture.h"

#include <functional>

namespace {

using Corvane::EGameState;
using Corvane::EnemySoldier;
using engine::Vector3;
using soldier_testing::SoldierFixture;

// A frame either way: the clip's moments fall between frames.
constexpr float kMomentTolerance = 2.0f / 60.0f;
constexpr float kDirectionTolerance = 1e-4f;

class EnemySoldierAttackHandlerTest : public SoldierFixture {
protected:
    static float FireMoment(EnemySoldier& soldier) {
        return SoldierAnimator(soldier).Controller()->FindState("Shoot")->motion->events.at(0).time;
    }
};

TEST_F(EnemySoldierAttackHandlerTest, AimsAndFiresAtTheShootingClipsFireEventOnlyInBattle) {
    EnemySoldier* soldier = SpawnSoldier();
    StartLevel();
    engine::Animator& animator = SoldierAnimator(*soldier);
    const float cooldown = Gun(*soldier)._shootCooldown;

    StepSeconds(cooldown + 1.0f);
    EXPECT_TRUE(rifleShots.empty());
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(soldier->transform()->Forward(), Vector3(0.0f, 0.0f, 1.0f));

    level->Battle();
    const float battleStart = ScaledTime();
    Step();
    EXPECT_TRUE(animator.IsInState("Aim"));
    ASSERT_TRUE(StepUntil([&] { return animator.IsInState("Shoot"); }, 600));
    const float shootStart = ScaledTime();
    // The random delay drew 0, so the first shooting animation comes one cooldown into the battle
    // (give or take the frames fire waits to be allowed and the animator to take the trigger).
    EXPECT_NEAR(shootStart - battleStart, cooldown, 1.5f * kMomentTolerance);
    EXPECT_TRUE(rifleShots.empty());  // not yet: the rifle fires at the clip's event

    const Vector3 target = tank->GetTargetPos();
    ASSERT_TRUE(StepUntil([&] { return !rifleShots.empty(); }, 60));
    EXPECT_NEAR(rifleShots[0].shot.time - shootStart, FireMoment(*soldier), kMomentTolerance);
    const Vector3 muzzle = Gun(*soldier)._firePointTf->Position();
    EXPECT_EQ(rifleShots[0].shot.position, muzzle);
    const Vector3 aim = engine::SafeNormalize(target - muzzle);
    EXPECT_NEAR(engine::Dot(rifleShots[0].shot.forward, aim), 1.0f, kDirectionTolerance);
    EXPECT_EQ(rifleShots[0].shot.owner, soldier->transform());
    EXPECT_EQ(rifleShots[0].shot.damage, 1.0f);
    // Turned about the vertical axis only, to face the tank's aim point.
    const Vector3 forward = soldier->transform()->Forward();
    Vector3 toTank = tank->AimTargetPos() - soldier->transform()->Position();
    toTank.y = 0.0f;
    EXPECT_NEAR(forward.y, 0.0f, kDirectionTolerance);
    EXPECT_NEAR(engine::Dot(forward, engine::SafeNormalize(toTank)), 1.0f, kDirectionTolerance);

    ASSERT_TRUE(StepUntil([&] { return rifleShots.size() == 2; }, 600));
    EXPECT_NEAR(rifleShots[1].shot.time - rifleShots[0].shot.time, cooldown, kMomentTolerance);

    // Out of the battle with no shooting animation under way: none starts again.
    ASSERT_TRUE(StepUntil([&] { return animator.IsInState("Aim"); }, 60));
    level->SetGameState(EGameState::Neutral);
    bool shootingAgain = false;
    for (int i = 0; i < 300; ++i) {
        Step();
        shootingAgain = shootingAgain || animator.IsInState("Shoot");
    }
    EXPECT_FALSE(shootingAgain);
    EXPECT_EQ(rifleShots.size(), 2u);
}

struct OwnColliderCase {
    const char* why;
    // Turns on the one collider the muzzle is put inside and returns it; every other own collider is off.
    std::function<engine::Collider*(EnemySoldier&)> inside;
};

TEST_F(EnemySoldierAttackHandlerTest, BulletPassesThroughTheSoldiersOwnColliders) {
    const OwnColliderCase cases[] = {
        {"the main collider", [](EnemySoldier& s) { return s._mainCollider.Get(); }},
        {"a limb's collider",
         [](EnemySoldier& s) {
             s._mainCollider->SetEnabled(false);
             engine::Collider* spine = s._ragdollColliders.at(1).Get();
             spine->SetEnabled(true);
             return spine;
         }},
        {"the rifle's collider",
         [](EnemySoldier& s) {
             s._mainCollider->SetEnabled(false);
             s.WeaponCollider()->SetEnabled(true);
             return s.WeaponCollider();
         }},
    };
    StartLevel();
    for (const OwnColliderCase& c : cases) {
        SCOPED_TRACE(c.why);
        EnemySoldier* soldier = SpawnSoldier();
        Step();
        const engine::Collider* own = c.inside(*soldier);
        Gun(*soldier)._firePointTf->SetPosition(own->Bounds().center);
        rifleShots.clear();

        soldier->AnimationHandler()->AnimFireTrigger();
        ASSERT_EQ(rifleShots.size(), 1u);
        const Corvane::BaseBullet* bullet = rifleShots[0].bullet;
        StepSeconds(0.2f);

        // Still flying, well clear of the soldier.
        EXPECT_TRUE(bullet->gameObject()->ActiveSelf());
        EXPECT_GT(engine::Distance(bullet->transform()->Position(), rifleShots[0].shot.position), 3.0f);
        engine::DestroyImmediate(soldier->gameObject());
    }
}

}  // namespace
