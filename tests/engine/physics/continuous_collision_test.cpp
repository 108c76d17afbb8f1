#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_fixture.h"

#include <cmath>

namespace {

using engine::CollisionDetectionMode;
using physics_testing::ContactRecorder;
using physics_testing::PhysicsFixture;

class ContinuousCollisionTest : public PhysicsFixture {};

class SweptHitTest : public PhysicsFixture {
protected:
    // A kinematic body at z = 3 whose child is a 1 m box (near face at z = 2.5), and a 0.1 m ball at
    // the origin heading for it at 20 m/s: after six steps it touches the face exactly, a contact
    // Bullet does not report, so only the sweep stops it.
    void SetUp() override {
        PhysicsFixture::SetUp();
        engine::Physics::SetGravity({0.0f, 0.0f, 0.0f});
        auto* holder = engine::GameObject::Create("Holder");
        holder->transform()->SetPosition({0.0f, 0.0f, 3.0f});
        holder->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* wallObject = engine::GameObject::Create("Wall");
        wallObject->transform()->SetParent(holder->transform(), false);
        wall = wallObject->AddComponent<engine::BoxCollider>();
        wall->SetSize({1.0f, 1.0f, 1.0f});
        ball = SpawnBall({0.0f, 0.0f, 0.0f}, 0.1f, "Ball");
        ball->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
        ball->SetVelocity({0.0f, 0.0f, 20.0f});
        ballEvents = Record(ball);
        wallEvents = Record(wall);
    }

    engine::BoxCollider* wall = nullptr;
    engine::Rigidbody* ball = nullptr;
    ContactRecorder* ballEvents = nullptr;
    ContactRecorder* wallEvents = nullptr;
};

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

TEST_F(SweptHitTest, CountsAsAContactAndStopsTheBody) {
    StepPhysics(10);

    EXPECT_NEAR(ball->transform()->Position().z, 2.4f, 1e-3f);
    EXPECT_NEAR(ball->Velocity().z, 0.0f, 1e-4f);
    struct Side {
        const char* who;
        ContactRecorder* events;
        const char* other;
        float normalZ;
    };
    const Side sides[] = {{"ball", ballEvents, "Holder", -1.0f}, {"wall", wallEvents, "Ball", 1.0f}};
    for (const Side& side : sides) {
        SCOPED_TRACE(side.who);
        EXPECT_EQ(side.events->Count("CollisionEnter"), 1);
        EXPECT_EQ(side.events->Count("CollisionExit"), 0);
        EXPECT_GT(side.events->Count("CollisionStay"), 0);
        const ContactRecorder::Entry* enter = side.events->First("CollisionEnter");
        ASSERT_NE(enter, nullptr);
        EXPECT_EQ(enter->other, side.other);
        ASSERT_GE(enter->collision.ContactCount(), 1);
        const engine::ContactPoint& contact = enter->collision.contacts[0];
        EXPECT_NEAR(contact.point.z, 2.5f, 1e-2f);
        EXPECT_NEAR(contact.normal.z, side.normalZ, 1e-3f);
        EXPECT_NEAR(std::abs(enter->collision.relativeVelocity.z), 20.0f, 1e-3f);
    }
}

TEST_F(SweptHitTest, PassesThroughAnIgnoredCollider) {
    engine::Physics::IgnoreCollision(ball->GetComponent<engine::SphereCollider>(), wall);

    StepPhysics(10);

    EXPECT_GT(ball->transform()->Position().z, 3.5f);
    EXPECT_NEAR(ball->Velocity().z, 20.0f, 1e-3f);
    EXPECT_EQ(ballEvents->Count("CollisionEnter"), 0);
    EXPECT_EQ(wallEvents->Count("CollisionEnter"), 0);
}

// Moves its kinematic body along +z at `speed` with MovePosition, every fixed step.
class Pusher final : public engine::Behaviour {
public:
    float speed = 0.0f;

protected:
    void FixedUpdate() override {
        auto* body = gameObject()->GetComponent<engine::Rigidbody>();
        body->MovePosition(body->Position() + engine::Vector3(0.0f, 0.0f, speed * engine::Time::DeltaTime()));
    }
};

class KinematicSweepTest : public PhysicsFixture {
protected:
    // A kinematic paddle 0.1 m thick, its front face at z = -0.5, moving at 40 m/s (0.8 m a step,
    // more than the balls' radius) at two resting balls of radius 0.5: Near touches its face, Far
    // lies 1.5 m farther on. Left to Bullet's contacts, the paddle steps through Near.
    void SetUp() override {
        PhysicsFixture::SetUp();
        engine::Physics::SetGravity({0.0f, 0.0f, 0.0f});
        paddle = SpawnBox({0.0f, 0.0f, -0.55f}, {6.0f, 2.0f, 0.1f}, "Paddle");
        paddle->gameObject()->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        paddle->gameObject()->AddComponent<Pusher>()->speed = 40.0f;
        near = SpawnBall({-1.5f, 0.0f, 0.0f}, 0.5f, "Near");
        far = SpawnBall({1.5f, 0.0f, 1.5f}, 0.5f, "Far");
    }
    float PaddleFront() const { return paddle->transform()->Position().z + 0.05f; }

    engine::BoxCollider* paddle = nullptr;
    engine::Rigidbody* near = nullptr;
    engine::Rigidbody* far = nullptr;
};

TEST_F(KinematicSweepTest, ThinMovingColliderPushesEveryBallInItsWayAsAContact) {
    ContactRecorder* nearEvents = Record(near);
    ContactRecorder* farEvents = Record(far);
    ContactRecorder* paddleEvents = Record(paddle);

    StepPhysics(10);  // the paddle travels 8 m

    for (engine::Rigidbody* ball : {near, far}) {
        SCOPED_TRACE(ball->gameObject()->Name());
        // In front of the paddle, carried at its speed: moved to touch it, then one step's travel
        // on with the contact's velocity (tolerances: the solver's slack).
        const float gap = ball->transform()->Position().z - 0.5f - PaddleFront();
        EXPECT_GE(gap, -0.02f);
        EXPECT_LE(gap, 40.0f * kStep + 0.02f);
        EXPECT_NEAR(ball->Velocity().z, 40.0f, 0.5f);
    }
    for (ContactRecorder* events : {nearEvents, farEvents}) {
        EXPECT_EQ(events->Count("CollisionEnter"), 1);
        EXPECT_EQ(events->Count("CollisionExit"), 0);
        ASSERT_NE(events->First("CollisionEnter"), nullptr);
        EXPECT_EQ(events->First("CollisionEnter")->other, "Paddle");
    }
    EXPECT_EQ(paddleEvents->Count("CollisionEnter"), 2);
}

TEST_F(KinematicSweepTest, IgnoredBallIsPassedThrough) {
    engine::Physics::IgnoreCollision(near->GetComponent<engine::SphereCollider>(), paddle);
    ContactRecorder* nearEvents = Record(near);

    StepPhysics(10);

    EXPECT_EQ(near->transform()->Position(), engine::Vector3(-1.5f, 0.0f, 0.0f));
    EXPECT_EQ(nearEvents->Count("CollisionEnter"), 0);
    EXPECT_GE(far->transform()->Position().z - 0.5f, PaddleFront() - 0.02f);
}

}  // namespace
