/*
 * Checks how a homing rocket aims ahead of a moving target, how fast it turns and when it stops
 * steering. FireAt takes a rocket from the pool and gives it its target through Init; each physics
 * step then updates the aim points and the heading. The standard prediction leads the target by
 * its velocity, and the deviated one adds a weave to that. Both effects fade to nothing as the
 * rocket gets near.
 */
#include "game/combat/player_homing_bullet.h"

#include "tests/game/combat/combat_fixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using combat_testing::TestHomingTarget;
using Corvane::PlayerHomingBullet;

class PlayerHomingBulletTest : public combat_testing::CombatFixture {
protected:
    // A target drifting along +X at 2 units per second (no gravity in this level).
    TestHomingTarget* SpawnTarget(const engine::Vector3& position) {
        auto* target = Spawn<TestHomingTarget>("Target");
        target->transform()->SetPosition(position);
        auto* body = target->gameObject()->AddComponent<engine::Rigidbody>();
        body->SetVelocity({2.0f, 0.0f, 0.0f});
        return target;
    }

    PlayerHomingBullet* FireAt(TestHomingTarget* target) {
        auto* rocket = pools->GetPooledObject(*RegisterShell<PlayerHomingBullet>("Test/Rocket"))
                           ->GetComponent<PlayerHomingBullet>();
        rocket->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        rocket->Init(1.0f, nullptr, {}, target);
        return rocket;
    }
};

TEST_F(PlayerHomingBulletTest, LeadAndWeaveFollowTheDistance) {
    struct Case {
        float distance;
        float lead;  // seconds of target motion led
        const char* why;
    };
    // The lead grows linearly from 0 s at 5 units to 5 s at 100 and is clamped outside that range.
    // At 52.5 units it is 47.5 / 95 * 5 = 2.5 s, which at 2 units per second aims 5 units ahead of
    // the target.
    const Case cases[] = {
        {5.0f, 0.0f, "at the near distance: straight at the centre"},
        {3.0f, 0.0f, "closer still"},
        {52.5f, 2.5f, "halfway"},
        {100.0f, 5.0f, "at the far distance: full lead"},
        {300.0f, 5.0f, "beyond it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto* target = SpawnTarget({0.0f, 0.0f, c.distance});
        auto* rocket = FireAt(target);
        StepPhysics();
        const engine::Vector3 center = target->CenterPosition();
        const engine::Vector3 velocity = target->MainRigidbody()->Velocity();
        // The centre and the velocity are read in the step; the target only drifts 0.04 per step.
        EXPECT_NEAR(glm::length(rocket->StandardPrediction() - (center + velocity * c.lead)), 0.0f, 0.1f);
        const float weave = glm::length(rocket->DeviatedPrediction() - rocket->StandardPrediction());
        // The limit shrinks with the lead: 50 units at 5 s, 25 at 2.5 s. The small margin is for
        // rounding, which is why zero lead gets its own exact check.
        EXPECT_LE(weave, 50.0f * c.lead / 5.0f + 1e-3f);
        if (c.lead == 0.0f) {
            EXPECT_EQ(weave, 0.0f);
        }
        // The rocket goes back before its target is destroyed, so it is out of flight by the time
        // the target is gone.
        rocket->ReturnToPool();
        engine::DestroyImmediate(target->gameObject());
    }
}

TEST_F(PlayerHomingBulletTest, TurnsTowardItsTargetAtMostItsRotateSpeed) {
    auto* target = SpawnTarget({3.0f, 0.0f, 3.0f});  // 45 degrees off, inside the near distance
    auto* rocket = FireAt(target);

    StepPhysics(2);

    const float yaw = rocket->transform()->EulerAngles().y;
    EXPECT_GT(yaw, 0.0f);
    // The limit is 3.8 degrees, far short of the 45 needed, so a rocket that snapped straight to
    // its target would fail.
    EXPECT_LE(yaw, 95.0f * 0.02f * 2.0f + 0.01f);  // two steps of 95 degrees per second
}

TEST_F(PlayerHomingBulletTest, RocketThatHasHitStopsSteering) {
    auto* target = SpawnTarget({0.0f, 0.0f, 3.0f});
    // Kinematic, so the target stays put in the rocket's path instead of drifting off along X.
    target->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    target->gameObject()->AddComponent<engine::BoxCollider>();
    auto* rocket = FireAt(target);
    rocket->_trail = engine::GameObject::Create("Trail", rocket->transform());  // keeps it out after the hit
    ASSERT_TRUE(StepUntil([&] { return rocket->IsExploded(); }, 50, kStep));
    // Far to the side, so that any steering left after the hit would show as a clear turn.
    target->transform()->SetPosition({30.0f, 0.0f, 3.0f});
    const engine::Quaternion before = rocket->transform()->Rotation();
    const engine::Vector3 at = rocket->transform()->Position();

    StepPhysics(5);

    // A steering rocket would have turned 9.5 degrees toward the moved target by now.
    EXPECT_LT(engine::Angle(rocket->transform()->Rotation(), before), 0.01f);
    EXPECT_NEAR(glm::length(rocket->transform()->Position() - at), 0.0f, 1e-4f);  // asleep where it hit
}

TEST_F(PlayerHomingBulletTest, WithoutATargetItFliesStraight) {
    auto* rocket = FireAt(nullptr);
    StepPhysics(10);
    EXPECT_EQ(rocket->transform()->Rotation(), engine::QuaternionIdentity());
    // Ten steps of 0.02 s at 20 units per second make 4 units.
    EXPECT_NEAR(rocket->transform()->Position().z, 20.0f * 0.2f, 1e-3f);
}

}  // namespace
