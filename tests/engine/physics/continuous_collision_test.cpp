#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::CollisionDetectionMode;
using physics_testing::ContactRecorder;
using physics_testing::PhysicsFixture;

class ContinuousCollisionTest : public PhysicsFixture {};

struct ModeCase {
    const char* why;
    CollisionDetectionMode mode;
    bool tunnels;
};

TEST_F(ContinuousCollisionTest, FastSmallBallTunnelsThroughAThinWallOnlyWhenDiscrete) {
    const ModeCase cases[] = {
        {"discrete steps 3 m at a time, past a 0.2 m wall", CollisionDetectionMode::Discrete, true},
        {"continuous sweeps each step", CollisionDetectionMode::Continuous, false},
        {"every continuous mode sweeps", CollisionDetectionMode::ContinuousDynamic, false},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.why);
        engine::BoxCollider* wall = SpawnBox({0.0f, 0.0f, 10.0f}, {4.0f, 4.0f, 0.2f}, "Wall");
        engine::Rigidbody* shell = SpawnBall({0.0f, 0.0f, 0.05f}, 0.1f, "Shell");
        shell->SetUseGravity(false);
        shell->SetCollisionDetectionMode(c.mode);
        shell->SetVelocity({0.0f, 0.0f, 150.0f});
        ContactRecorder* events = Record(shell);

        StepPhysics(20);

        float z = shell->transform()->Position().z;
        if (c.tunnels) {
            EXPECT_GT(z, 10.1f);
            EXPECT_EQ(events->Count("CollisionEnter"), 0);
        } else {
            EXPECT_LT(z, 9.9f);
            EXPECT_EQ(events->Count("CollisionEnter"), 1);
        }
        engine::DestroyImmediate(wall->gameObject());
        engine::DestroyImmediate(shell->gameObject());
    }
}

}  // namespace
