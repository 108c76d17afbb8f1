/*
 * Steps small physics scenes and checks which trigger and collision events reach each side. A test
 * spawns its bodies and colliders, attaches ContactRecorder components before stepping, runs
 * StepPhysics, then reads the event counts, velocities and positions. A recorder has to be
 * attached before the step whose events it should count.
 */
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Vector3;
using physics_testing::ContactRecorder;
using physics_testing::PhysicsFixture;

class TriggerEventsTest : public PhysicsFixture {};

TEST_F(TriggerEventsTest, BallCrossingATriggerEntersAndExitsOnceOnBothSides) {
    engine::BoxCollider* gate = SpawnBox({0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 1.0f}, "Gate");
    gate->SetIsTrigger(true);
    engine::Rigidbody* ball = SpawnBall({0.0f, 0.0f, 0.0f});
    // Without gravity the ball keeps to the z axis, so it meets the gate at its middle.
    ball->SetUseGravity(false);
    ball->SetVelocity({0.0f, 0.0f, 10.0f});
    ContactRecorder* ballEvents = Record(ball);
    ContactRecorder* gateEvents = Record(gate);

    StepPhysics(50);

    for (ContactRecorder* events : {ballEvents, gateEvents}) {
        EXPECT_EQ(events->Count("TriggerEnter"), 1);
        EXPECT_EQ(events->Count("TriggerExit"), 1);
        EXPECT_GT(events->Count("TriggerStay"), 0);
        EXPECT_EQ(events->Count("CollisionEnter"), 0);
    }
    EXPECT_EQ(ballEvents->First("TriggerEnter")->other, "Gate");
    EXPECT_EQ(gateEvents->First("TriggerEnter")->other, "Ball");
    // A trigger gives no contact response.
    EXPECT_FLOAT_EQ(ball->Velocity().z, 10.0f);
    EXPECT_GT(ball->transform()->Position().z, 9.0f);
}

TEST_F(TriggerEventsTest, TriggerOfAMovingBodyTravelsWithItThroughSolidColliders) {
    SpawnBox({0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 1.0f}, "Wall");
    auto* probe = engine::GameObject::Create("Probe");
    auto* body = probe->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* sensor = engine::GameObject::Create("Sensor", probe->transform());
    // The trigger sits on a child, one unit ahead, while the body and the recorder sit on the
    // parent. The counts below therefore hold only if contacts of a child collider are reported at
    // the body it is attached to.
    sensor->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    auto* sphere = sensor->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    ContactRecorder* events = probe->AddComponent<ContactRecorder>();
    body->SetVelocity({0.0f, 0.0f, 10.0f});

    StepPhysics(50);

    EXPECT_EQ(sphere->AttachedRigidbody(), body);
    EXPECT_EQ(events->Count("TriggerEnter"), 1);
    EXPECT_EQ(events->Count("TriggerExit"), 1);
    EXPECT_GT(probe->transform()->Position().z, 9.0f);
}

TEST_F(TriggerEventsTest, ASolidContactTurnedTriggerEndsAsACollisionAndBeginsAsATrigger) {
    engine::BoxCollider* floor = SpawnFloor();
    engine::Rigidbody* ball = SpawnBall({0.0f, 0.5f, 0.0f});
    ContactRecorder* events = Record(ball);
    StepPhysics(5);
    ASSERT_EQ(events->Count("CollisionEnter"), 1);

    floor->SetIsTrigger(true);
    StepPhysics(5);

    EXPECT_EQ(events->Count("CollisionExit"), 1);
    EXPECT_EQ(events->Count("TriggerEnter"), 1);
    // Gravity stayed on, so a floor that no longer pushes back lets the ball sink below its start
    // height.
    EXPECT_LT(ball->transform()->Position().y, 0.5f);
}

}  // namespace
