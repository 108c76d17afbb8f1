/*
 * Builds soldiers from scene text and checks that the placed copies carry the right settings and a
 * complete standing body. The text goes through parsing and building before the level starts, and
 * one step gives the soldiers their first frame. Each soldier is then compared with a row of
 * expected values, and its limbs, joints and colliders are checked in the state they hold while it
 * is alive.
 */
#include "game/enemies/enemy_soldier_templates.h"

#include "engine/content/resources.h"
#include "engine/content/scene_file.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/combat_templates.h"
#include "game/enemies/enemy_soldier.h"
#include "game/enemies/enemy_soldier_animation_handler.h"
#include "game/enemies/enemy_soldier_attack_handler.h"
#include "tests/game/enemies/enemy_soldier_fixture.h"

#include <string>
#include <vector>

namespace {

using Corvane::EnemySoldier;
using engine::Vector3;
using soldier_testing::SoldierFixture;

// Rounding of a pose read back through Euler angles.
constexpr float kPoseTolerance = 1e-4f;

class EnemySoldierTemplatesTest : public SoldierFixture {};

TEST_F(EnemySoldierTemplatesTest, SceneFilePlacesAStandingSoldierWithItsSettings) {
    // Sniper overrides both settings with usable values. Rookie gives a negative cooldown and a
    // text damage, so it shows what happens to bad input, and it has no rotation at all.
    const auto scene = engine::SceneFile::Parse(R"({"name": "Outpost", "objects": [
        {"template": "Enemies/Soldier", "name": "Sniper", "position": [3, 0, 12], "rotation": [0, 180, 0],
         "params": {"shootCooldown": 3.5, "damage": 2}},
        {"template": "Enemies/Soldier", "name": "Rookie", "position": [-3, 0, 12],
         "params": {"shootCooldown": -1, "damage": "lots"}}]})");
    ASSERT_TRUE(scene.has_value());
    engine::SceneFile::Build(*scene);
    StartLevel();
    Step();

    struct Expected {
        const char* name;
        Vector3 position;
        float cooldown;
        float damage;
    };
    // Settings out of their range or of the wrong type keep the template's own.
    const Expected expected[] = {{"Sniper", {3, 0, 12}, 3.5f, 2.0f}, {"Rookie", {-3, 0, 12}, 2.0f, 1.0f}};
    const std::vector<EnemySoldier*> soldiers = world().FindObjectsOfType<EnemySoldier>();
    // Exactly two, so bad settings must not keep a soldier from being built.
    ASSERT_EQ(soldiers.size(), 2u);
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        EnemySoldier* soldier = nullptr;
        // Matched by name, so the test does not depend on the order in which the world returns the
        // soldiers.
        for (EnemySoldier* candidate : soldiers)
            if (candidate->gameObject()->Name() == e.name) soldier = candidate;
        ASSERT_NE(soldier, nullptr);
        EXPECT_NEAR(engine::Distance(soldier->transform()->Position(), e.position), 0.0f, kPoseTolerance);
        const Corvane::EnemySoldierAttackHandler& gun = Gun(*soldier);
        EXPECT_EQ(gun._shootCooldown, e.cooldown);
        EXPECT_EQ(gun._damage, e.damage);
        // Compares addresses: the gun must hold the registered template itself, which is also the
        // one the fixture wraps to record shots.
        EXPECT_EQ(gun._bulletPf, engine::Resources::LoadTemplate(Corvane::kEnemyRifleBulletTemplatePath));
        ASSERT_NE(gun._firePointTf.Get(), nullptr);

        // Standing: the main body kinematic and its collider on; the limbs animated and joined.
        EXPECT_TRUE(soldier->MainRb()->IsKinematic());
        EXPECT_TRUE(soldier->_mainCollider->Enabled());
        EXPECT_NE(soldier->AnimationHandler()->HipTf(), nullptr);
        EXPECT_NE(soldier->WeaponCollider(), nullptr);
        // The rifle's collider stays off while the soldier lives; like the limbs' colliders, it is
        // switched on by death.
        EXPECT_FALSE(soldier->WeaponCollider()->Enabled());
        EXPECT_EQ(soldier->_ragdollRigidbodies.size(), 11u);
        EXPECT_EQ(soldier->_ragdollColliders.size(), 11u);
        int joints = 0;
        for (const auto& limb : soldier->_ragdollRigidbodies) {
            EXPECT_TRUE(limb->IsKinematic());
            if (const auto* joint = limb->GetComponent<engine::CharacterJoint>()) {
                ++joints;
                EXPECT_TRUE(joint->IsFormed());
            }
        }
        // Eleven bodies with ten joints leave one body without a joint of its own, the one the
        // rest of the ragdoll hangs from.
        EXPECT_EQ(joints, 10);
        for (const auto& limb : soldier->_ragdollColliders) EXPECT_FALSE(limb->Enabled());
    }
}

}  // namespace
