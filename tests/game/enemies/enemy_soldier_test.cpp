/*
 * Follows a soldier from the blast that kills it to the moment its body is hidden. Blasts go
 * through ExplosionBlast, as opposed to a direct call on the soldier, so they have to find it in
 * the physics world. Death must swap the single standing body for the loose limbs and free the
 * rifle; after a delay the remains shrink and the object is deactivated. Timing checks sit a frame
 * or so on either side of each limit, so they depend on the fixture's frame length.
 */
#include "game/enemies/enemy_soldier.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "game/combat/explosion_blast.h"
#include "game/combat/explosion_part.h"
#include "game/enemies/enemy_soldier_animation_handler.h"
#include "game/enemies/enemy_soldier_attack_handler.h"
#include "game/level/game_layers.h"
#include "game/level/game_manager.h"
#include "tests/game/enemies/enemy_soldier_fixture.h"

#include <optional>

namespace {

using Corvane::EnemySoldier;
using engine::Rigidbody;
using engine::Vector3;
using soldier_testing::SoldierFixture;
using soldier_testing::TestBlast;

constexpr float kFrame = 1.0f / 60.0f;  // the fixture's frame
// Where a blast pushes from: the explosion force lowers its centre by the upward modifier.
constexpr float kUpwardsModifier = 3.0f;

// One blast's numbers; the text labels the failures of its pass.
struct BlastCase {
    const char* why;
    float damage;
    float force;
    float radius;
};

// Blasts on the ground a metre in front of the soldier.
const BlastCase kBlasts[] = {
    {"a player shell's blast, too weak to hurt", 0.001f, 1.0f, 2.5f},
    {"a barrel's or a dying tank's blast", 1.0f, 1000.0f, 17.5f},
};

class EnemySoldierTest : public SoldierFixture {
protected:
    // The soldier stands at z = 10, so the centre is at (0, 0, 9) and a push away from it points
    // towards +Z.
    static Vector3 BlastCenter() { return kSoldierPosition - Vector3(0.0f, 0.0f, 1.0f); }

    static void Blast(const BlastCase& c) {
        TestBlast blast(c.damage, c.force, c.radius, BlastCenter());
        Corvane::ExplosionBlast::Explode(blast, BlastCenter(), c.radius, nullptr);
    }

    // How fast the body moves away from where the blast pushed it from.
    static float SpeedAway(const Rigidbody& body) {
        // The push starts at (0, -3, 9), below the ground. Projecting the velocity on the line
        // from there to the body's centre of mass gives a positive number when the body moves away
        // and a negative one when it comes closer.
        const Vector3 pushedFrom = BlastCenter() - Vector3(0.0f, kUpwardsModifier, 0.0f);
        return engine::Dot(body.Velocity(), engine::SafeNormalize(body.WorldCenterOfMass() - pushedFrom));
    }
};

TEST_F(EnemySoldierTest, AnyBlastKillsItAsARagdollThrownAwayWithTheRifleFlyingOff) {
    StartLevel();
    for (const BlastCase& c : kBlasts) {
        SCOPED_TRACE(c.why);
        EnemySoldier* soldier = SpawnSoldier();
        Step(2);
        // Both passes share one level, so the count is compared with its value just before the
        // blast and not with a fixed number.
        const int remaining = level->EnemyRemainCount();
        int deaths = 0;
        soldier->OnDied.Add([&] { ++deaths; });

        Blast(c);

        EXPECT_TRUE(soldier->IsDead());
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(level->EnemyRemainCount(), remaining - 1);
        EXPECT_FALSE(Gun(*soldier).Enabled());
        EXPECT_FALSE(soldier->_mainCollider->Enabled());
        // The main body stays kinematic with its collider off, so only the limbs fall and collide.
        EXPECT_TRUE(soldier->MainRb()->IsKinematic());
        EXPECT_FALSE(soldier->AnimationHandler()->Enabled());
        EXPECT_FALSE(SoldierAnimator(*soldier).Enabled());
        ASSERT_FALSE(soldier->_ragdollRigidbodies.empty());
        for (const auto& limb : soldier->_ragdollColliders) EXPECT_TRUE(limb->Enabled());
        float hipsSpeed = 0.0f;
        for (const auto& limb : soldier->_ragdollRigidbodies) {
            SCOPED_TRACE(limb->gameObject()->Name());
            EXPECT_FALSE(limb->IsKinematic());
            // No step has run since the blast, so gravity has not added anything: even a force of
            // 1 must leave every limb moving away.
            EXPECT_GT(SpeedAway(*limb), 0.0f);
            if (limb->transform() == soldier->AnimationHandler()->HipTf()) hipsSpeed = SpeedAway(*limb);
        }
        // The weak blast only has to push in the right direction; the strong one must also throw
        // the hips fast. If no limb were the hip, the speed would stay 0 and this would fail.
        if (c.force > 100.0f) {
            EXPECT_GT(hipsSpeed, 10.0f);
        }

        Corvane::ExplosionPart* rifle = soldier->_weaponExplosionPart.Get();
        EXPECT_EQ(rifle->transform()->Parent(), nullptr);
        EXPECT_EQ(rifle->gameObject()->Layer(), Corvane::GameLayers::kExplosionPart);
        EXPECT_TRUE(soldier->WeaponCollider()->Enabled());
        EXPECT_GT(SpeedAway(*rifle->GetComponent<Rigidbody>()), 0.0f);

        // Dead for good: a later blast changes nothing.
        Blast(c);
        EXPECT_EQ(deaths, 1);
        // The rifle is no longer a child of the soldier, so destroying the soldier would leave it
        // lying there for the next pass.
        engine::DestroyImmediate(rifle->gameObject());
        engine::DestroyImmediate(soldier->gameObject());
    }
}

TEST_F(EnemySoldierTest, DeadBodyFreezesAndShrinksAfterFiveSecondsAndIsHiddenAfterFiveAndAQuarter) {
    // A death with no blast keeps its limbs moving and its rifle in hand, but goes just the same.
    const std::optional<BlastCase> cases[] = {kBlasts[1], std::nullopt};
    StartLevel();
    for (const std::optional<BlastCase>& c : cases) {
        SCOPED_TRACE(c ? c->why : "a death without a blast");
        EnemySoldier* soldier = SpawnSoldier();
        Step(2);
        // Taken while the soldier is alive, so that the rifle can still be checked and destroyed
        // after it has left the soldier.
        Corvane::ExplosionPart* rifle = soldier->_weaponExplosionPart.Get();
        engine::Transform* hip = soldier->AnimationHandler()->HipTf();
        if (c) {
            Blast(*c);
        } else {
            soldier->ForceDie();
            // Without a blast nothing pushes the limbs, so they start from rest.
            EXPECT_EQ(soldier->_ragdollRigidbodies.front()->Velocity(), Vector3(0.0f));
        }
        ASSERT_TRUE(soldier->IsDead());
        EXPECT_EQ(rifle->transform()->Parent() == nullptr, c.has_value());

        // One frame short of the delay: the body must still be at full size with its limbs moving.
        StepSeconds(soldier->_disposeDelayTime - kFrame);
        EXPECT_TRUE(soldier->gameObject()->ActiveSelf());
        EXPECT_EQ(hip->LocalScale(), Vector3(1.0f));
        for (const auto& limb : soldier->_ragdollRigidbodies) EXPECT_FALSE(limb->IsKinematic());

        // This ends one frame before the middle of the shrinking, so the hip's scale must lie
        // strictly between 0 and 1.
        StepSeconds(0.5f * Corvane::ExplosionPart::kDisposeDuration);
        EXPECT_TRUE(soldier->gameObject()->ActiveSelf());
        EXPECT_GT(hip->LocalScale().x, 0.0f);
        EXPECT_LT(hip->LocalScale().x, 1.0f);
        for (const auto& limb : soldier->_ragdollRigidbodies) EXPECT_EQ(limb->IsKinematic(), c.has_value());

        // The three waits add up to the delay plus the whole shrinking plus one frame (-1 + 2),
        // just past the end.
        StepSeconds(0.5f * Corvane::ExplosionPart::kDisposeDuration + 2.0f * kFrame);
        EXPECT_FALSE(soldier->gameObject()->ActiveSelf());
        EXPECT_EQ(hip->LocalScale(), Vector3(0.0f));
        // After a death without a blast the rifle is still a child and goes with the soldier.
        if (c) engine::DestroyImmediate(rifle->gameObject());
        engine::DestroyImmediate(soldier->gameObject());
    }
}

TEST_F(EnemySoldierTest, SoldierWithoutRagdollListsStillDies) {
    // No ragdoll lists, model, rifle or hip; a list entry whose limb is gone is none.
    auto* object = engine::GameObject::Create("BareSoldier");
    object->transform()->SetPosition(kSoldierPosition);
    object->SetLayer(Corvane::GameLayers::kEnemy);
    object->AddComponent<engine::CapsuleCollider>()->SetCenter({0.0f, 1.0f, 0.0f});
    object->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* soldier = object->AddComponent<EnemySoldier>();
    // The limb has to exist to be put in the lists and is destroyed afterwards, which leaves each
    // list with one entry that points to nothing.
    auto* gone = engine::GameObject::Create("GoneLimb");
    soldier->_ragdollColliders.emplace_back(gone->AddComponent<engine::CapsuleCollider>());
    soldier->_ragdollRigidbodies.emplace_back(gone->AddComponent<Rigidbody>());
    engine::DestroyImmediate(gone);
    StartLevel();

    Blast(kBlasts[1]);

    EXPECT_TRUE(soldier->IsDead());
    EXPECT_FALSE(soldier->_mainCollider->Enabled());
    // Still active one frame before the end; the two frames that follow carry it one frame past.
    StepSeconds(soldier->_disposeDelayTime + Corvane::ExplosionPart::kDisposeDuration - kFrame);
    EXPECT_TRUE(object->ActiveSelf());
    Step(2);
    EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace
