#include "game/combat/enemy_bullet.h"

#include "engine/physics/box_collider.h"
#include "engine/sdk/camera_shake.h"
#include "tests/game/player/player_tank_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace player_testing {
namespace {

using Corvane::EnemyBullet;
using Corvane::PlayerTank;
using Strings = std::vector<std::string>;

// A level in battle with the tank of row 0 exposed at (20, 0, 0): its hull box spans y 0 to 1 and
// its turret box y 1 to 1.6, both about 0.8 m or more deep in front. An untagged wall stands at
// (40, 1, 0).
class EnemyBulletTest : public PlayerTankFixture {
protected:
    EnemyBulletTest() {
        attacker = engine::GameObject::Create("Enemy")->transform();
        auto* wall = engine::GameObject::Create("Wall");
        wall->transform()->SetPosition({40.0f, 1.0f, 0.0f});
        wall->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
        enemyShell = engine::Resources::LoadTemplate(Corvane::kEnemyBulletTemplatePath);
    }

    void StartExposedBattle() {
        StartLevel();
        level->Battle();
        tank->ChangeToAttack();
        StepSeconds(PlayerTank::CHANGE_TO_ATTACK_DURATION);
        events.clear();
        engine::CameraShake::Current().ClearRequests();
    }

    // Fires an enemy shell 10 m in front of `target`, flying +Z, and steps until it is back in its pool.
    void FireAt(const engine::Vector3& target) {
        auto* shell = pools->GetPooledObject(*enemyShell)->GetComponent<EnemyBullet>();
        ASSERT_NE(shell, nullptr);
        shell->transform()->SetPosition(target - engine::Vector3{0.0f, 0.0f, 10.0f});
        shell->transform()->SetRotation(engine::QuaternionIdentity());
        shell->Init(12.0f, attacker);
        ASSERT_TRUE(StepUntil([&] { return !shell->gameObject()->ActiveSelf(); }, 120));
    }

    const engine::Template* enemyShell = nullptr;
    engine::Transform* attacker = nullptr;
};

TEST_F(EnemyBulletTest, ShellDamagesTheTankOnlyThroughItsTaggedColliders) {
    StartExposedBattle();
    struct Case {
        const char* why;
        engine::Vector3 target;
        Strings events;
    };
    const std::vector<Case> cases = {
        {"turret", {20.0f, 1.3f, 0.0f}, {"health 88", "hit Enemy"}},
        {"hull on the root", {20.0f, 0.5f, 0.0f}, {"health 76", "hit Enemy"}},
        {"untagged wall", {40.0f, 1.0f, 0.0f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        events.clear();
        FireAt(c.target);
        EXPECT_EQ(events, c.events);
    }
    // Every hit shakes the camera as a cannon hit does and shows the enemy hit effect.
    EXPECT_EQ(engine::CameraShake::Current().Requests().size(), 3u);
    EXPECT_EQ(engine::CameraShake::Current().Requests().front(), engine::CameraShakePreset::Impact);
    EXPECT_EQ(log().Count("Create pool EnemyBulletHit"), 1);
}

TEST_F(EnemyBulletTest, ShellStrikingTheTankInCoverIsDroppedByTheTank) {
    StartExposedBattle();
    tank->ChangeToCover();
    StepSeconds(PlayerTank::CHANGE_TO_ATTACK_DURATION);
    events.clear();

    FireAt({20.0f, 1.3f, 0.0f});

    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tank->CurHealth(), 100.0f);
}

}  // namespace
}  // namespace player_testing
