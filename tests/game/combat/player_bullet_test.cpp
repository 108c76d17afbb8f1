#include "game/combat/player_bullet.h"

#include "engine/sdk/camera_shake.h"
#include "framework/pool/pool.h"
#include "game/player/camera_rig.h"
#include "tests/game/combat/combat_fixture.h"

#include <gtest/gtest.h>

namespace {

using combat_testing::RecordingReceiver;
using Corvane::EShakeType;
using Corvane::PlayerBullet;

class PlayerBulletTest : public combat_testing::CombatFixture {
protected:
    // The aim camera's rig, whose shakes the shells ask for on their hits.
    PlayerBulletTest() {
        Corvane::RegisterCameraRigTemplate();
        engine::Instantiate(*engine::Resources::LoadTemplate(Corvane::kCameraRigTemplatePath));
    }
    const std::vector<engine::CameraShakePreset>& Shakes() { return engine::CameraShake::Current().Requests(); }

    // An enemy body 3 units ahead: a kinematic root carrying the receiver, its box on the blast layer.
    RecordingReceiver* SpawnEnemy(std::vector<engine::Vector3> colliderOffsets = {{0, 0, 0}}) {
        auto* enemy = SpawnReceiver("Enemy", {0.0f, 0.0f, 3.0f}, colliderOffsets);
        enemy->gameObject()->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return enemy;
    }

    static bool Returned(const PlayerBullet* shell) { return !shell->gameObject()->ActiveSelf(); }
};

TEST_F(PlayerBulletTest, ShellHittingAnEnemyBlastsWithItAsDirectReceiverOnce) {
    // Two boxes, one far outside the 2.5 radius: still told once, as the body hit.
    auto* enemy = SpawnEnemy({{0, 0, 0}, {0, 0, 10}});
    const auto* shellTemplate = RegisterShell("Test/Shell");
    auto* shell = Fire(*shellTemplate, {0.0f, 0.0f, 0.0f});
    shell->_hitShakeType = EShakeType::Explosion;

    ASSERT_TRUE(StepUntil([&] { return shell->IsExploded(); }, 50, kStep));

    EXPECT_EQ(enemy->Count(), 1);
    EXPECT_EQ(enemy->sources.front(), static_cast<const Corvane::IExplosionSource*>(shell));
    EXPECT_EQ(Shakes(), std::vector<engine::CameraShakePreset>{engine::CameraShakePreset::Explosion});
    EXPECT_TRUE(Returned(shell));  // no trail: back at the hit
    EXPECT_TRUE(log().Contains("Create pool Shell"));
}

TEST_F(PlayerBulletTest, ShellHittingThePlayerTankShowsItsEffectButMakesNoBlast) {
    auto* bystander = SpawnReceiver("Bystander", {1.0f, 0.0f, 3.0f});
    auto* tank = engine::GameObject::Create("PlayerTank");
    tank->SetTag("PlayerTank");
    tank->transform()->SetPosition({0.0f, 0.0f, 3.0f});
    tank->AddComponent<engine::BoxCollider>();
    tank->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    const auto* effect = RegisterEffect("Test/Flash", 0.5f);
    auto* shell = Fire(*RegisterShell("Test/Shell", false, effect), {0.0f, 0.0f, 0.0f});
    shell->_hitShakeType = EShakeType::EnemyCannonBulletHit;

    ASSERT_TRUE(StepUntil([&] { return shell->IsExploded(); }, 50, kStep));

    EXPECT_EQ(bystander->Count(), 0);
    EXPECT_EQ(Shakes(), std::vector<engine::CameraShakePreset>{engine::CameraShakePreset::Impact});
    EXPECT_TRUE(log().Contains("Create pool Flash"));
}

TEST_F(PlayerBulletTest, IgnoredColliderIsPassedThroughByThePhysics) {
    auto* shield = engine::GameObject::Create("Shield");
    shield->transform()->SetPosition({0.0f, 0.0f, 1.5f});
    auto* shieldCollider = shield->AddComponent<engine::BoxCollider>();
    auto* enemy = SpawnEnemy();
    engine::Collider* ignore[] = {shieldCollider};
    auto* shell = Fire(*RegisterShell("Test/Shell"), {0.0f, 0.0f, 0.0f}, ignore);

    ASSERT_TRUE(StepUntil([&] { return shell->IsExploded(); }, 50, kStep));

    EXPECT_EQ(enemy->Count(), 1);  // the enemy behind the shield was reached
    // The pair was the flight's own: forgotten once the shell's collider left the physics.
    EXPECT_FALSE(engine::Physics::GetIgnoreCollision(shieldCollider, shell->_collider.Get()));
}

TEST_F(PlayerBulletTest, UnhitShellReturnsAfterItsLifetimeAndOnlyOnce) {
    const auto* shellTemplate = RegisterShell("Test/Shell");
    auto* shell = Fire(*shellTemplate, {0.0f, 0.0f, 0.0f});

    StepPhysics(149);  // 2.98 s
    EXPECT_FALSE(Returned(shell));
    StepPhysics(1);
    EXPECT_TRUE(Returned(shell));

    // Reused at once: the old schedule died with the return, the new one counts from its own Init.
    auto* again = Fire(*shellTemplate, {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(again, shell);
    StepPhysics(100);
    EXPECT_FALSE(Returned(again));
}

TEST_F(PlayerBulletTest, HitShellIsNotReturnedAgainByItsLifetime) {
    SpawnEnemy();
    const auto* shellTemplate = RegisterShell("Test/Shell");
    auto* shell = Fire(*shellTemplate, {0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return shell->IsExploded(); }, 50, kStep));
    // Fired again (away from the enemy) before the first lifetime would have run out.
    auto* again = Fire(*shellTemplate, {0.0f, 0.0f, -100.0f});
    ASSERT_EQ(again, shell);

    StepPhysics(145);  // past the first flight's 3 s, short of the second's
    EXPECT_FALSE(Returned(again));
}

TEST_F(PlayerBulletTest, ShellWithTrailReturnsAfterTheTrailLingersWithTheTrailBackInPlace) {
    SpawnEnemy();
    auto* shell = Fire(*RegisterShell("Test/Trail", true), {0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return shell->IsExploded(); }, 50, kStep));
    engine::GameObject* trail = shell->_trail.Get();
    EXPECT_EQ(trail->transform()->Parent(), nullptr);
    EXPECT_FALSE(shell->_meshRenderer->Enabled());
    EXPECT_FALSE(Returned(shell));

    StepPhysics(50);  // 1 s

    EXPECT_TRUE(Returned(shell));
    EXPECT_EQ(trail->transform()->Parent(), shell->transform());
    EXPECT_EQ(trail->transform()->LocalPosition(), engine::Vector3(0.0f, 0.0f, -0.5f));
}

TEST_F(PlayerBulletTest, SecondCollisionAfterTheHitIsIgnored) {
    auto* enemy = SpawnEnemy();
    auto* shell = Fire(*RegisterShell("Test/Trail", true), {0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return shell->IsExploded(); }, 50, kStep));

    engine::Collision again;
    shell->OnCollisionEnter(again);

    EXPECT_EQ(enemy->Count(), 1);
}

TEST_F(PlayerBulletTest, HitEffectReturnsToItsPoolWhenItsParticlesStop) {
    SpawnEnemy();
    const auto* effect = RegisterEffect("Test/Flash", 0.5f);
    auto* shell = Fire(*RegisterShell("Test/Shell", false, effect), {0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return shell->IsExploded(); }, 50, kStep));
    Mosskit::Pool* pool = pools->TryInitPool(*effect, 1);
    ASSERT_EQ(pool->ActiveObjects().size(), 1u);
    engine::Transform* flash = pool->ActiveObjects().front()->transform();
    EXPECT_NEAR(flash->Position().z, 2.5f, 0.15f);  // at the contact, the box's near face (shell radius)

    StepPhysics(26);  // 0.52 s

    EXPECT_TRUE(pool->ActiveObjects().empty());
    EXPECT_EQ(pool->IdleObjects().size(), 1u);
}

}  // namespace
