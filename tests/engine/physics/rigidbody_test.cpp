/*
 * Checks how a body's velocity, position, mass centre and sleep state answer to forces, moves and
 * changes of its colliders. Tests set up a body, act on it, and read it before or after stepping
 * the world; which side of the step a value is read on matters, since some calls act at once and
 * others wait for the next step. Expected numbers follow from the fixture's 0.02 s step, so
 * changing that step changes them too.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_fixture.h"

#include <string_view>

namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;
using physics_testing::PhysicsFixture;

// Float rounding of one Bullet integration step.
constexpr float kVelocityTolerance = 1e-4f;

// The tolerance applies to each axis separately, not to the length of the difference, so a failure
// names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RigidbodyTest : public PhysicsFixture {
protected:
    // A weightless ball of radius 0.5 at the origin.
    Rigidbody* SpawnFloatingBall(float mass = 1.0f) {
        Rigidbody* ball = SpawnBall({0.0f, 0.0f, 0.0f});
        ball->SetUseGravity(false);
        ball->SetMass(mass);
        return ball;
    }
};

struct ExplosionCase {
    const char* why;
    Vector3 center;
    float radius;
    float upwards;
    float mass;
    Vector3 velocity;  // after an impulse of 10
};

// Falloff is 1 - distance / radius, measured to the ball's surface. From x = -3 the surface at
// -0.5 is 2.5 away, so half of 10 remains; from -5.3 it is 4.8 away, which leaves 0.04 * 10 = 0.4.
// The upwards modifier changes only the direction: the centre drops to (-3, -3, 0) and the push
// turns diagonal, yet its strength stays 5, as measured from the unshifted centre.
TEST_F(RigidbodyTest, ExplosionForceFollowsTheEngineFormula) {
    const float kDiagonal = 5.0f * 0.70710678f;
    const ExplosionCase cases[] = {
        {"radius 0 pushes with the full force at any distance", {-100, 0, 0}, 0.0f, 0.0f, 1.0f, {10, 0, 0}},
        {"beyond the radius nothing happens", {-10, 0, 0}, 5.0f, 0.0f, 1.0f, {0, 0, 0}},
        {"the force falls off linearly to the nearest surface point", {-3, 0, 0}, 5.0f, 0.0f, 1.0f, {5, 0, 0}},
        {"the surface counts: centre of mass beyond the radius", {-5.3f, 0, 0}, 5.0f, 0.0f, 1.0f, {0.4f, 0, 0}},
        {"the upwards modifier lowers the centre: a push up", {-3, 0, 0}, 5.0f, 3.0f, 1.0f, {kDiagonal, kDiagonal, 0}},
        {"an impulse divides by the mass", {0, 0, -100}, 0.0f, 0.0f, 2.0f, {0, 0, 5}},
    };
    for (const ExplosionCase& c : cases) {
        SCOPED_TRACE(c.why);
        Rigidbody* ball = SpawnFloatingBall(c.mass);
        ball->AddExplosionForce(10.0f, c.center, c.radius, c.upwards, ForceMode::Impulse);
        // Read without a step, because an impulse has to show in the velocity at once.
        ExpectNear(ball->Velocity(), c.velocity, kVelocityTolerance);
        engine::DestroyImmediate(ball->gameObject());
    }

    Rigidbody* ball = SpawnFloatingBall();
    // A negative radius is reported in the log, unlike 0, which means no falloff.
    ball->AddExplosionForce(10.0f, {-3, 0, 0}, -1.0f);
    EXPECT_TRUE(log().Contains("Rigidbody.AddExplosionForce: the radius must not be negative."));
}

struct ForceCase {
    const char* why;
    ForceMode mode;
    Vector3 before;  // right after the call
    Vector3 after;   // after one step
};

TEST_F(RigidbodyTest, ForceModesChangeTheVelocityAsTheEngineDid) {
    // A push of (4, 0, 0) on a body of 2 kg over one step of 0.02 s.
    const ForceCase cases[] = {
        {"a force acts over the next step, through the mass", ForceMode::Force, {0, 0, 0}, {0.04f, 0, 0}},
        {"an acceleration acts over the next step", ForceMode::Acceleration, {0, 0, 0}, {0.08f, 0, 0}},
        {"an impulse acts at once, through the mass", ForceMode::Impulse, {2, 0, 0}, {2, 0, 0}},
        {"a velocity change acts at once", ForceMode::VelocityChange, {4, 0, 0}, {4, 0, 0}},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.why);
        Rigidbody* ball = SpawnFloatingBall(2.0f);
        ball->AddForce({4, 0, 0}, c.mode);
        // Checking before the step as well tells the modes that wait for the step from those that
        // act at once.
        ExpectNear(ball->Velocity(), c.before, kVelocityTolerance);
        StepPhysics();
        ExpectNear(ball->Velocity(), c.after, kVelocityTolerance);
        engine::DestroyImmediate(ball->gameObject());
    }

    Rigidbody* kinematic = SpawnFloatingBall();
    kinematic->SetIsKinematic(true);
    // A kinematic body ignores forces. Had the change been taken up, one step would have moved it
    // by 4 * 0.02 = 0.08 m.
    kinematic->AddForce({4, 0, 0}, ForceMode::VelocityChange);
    StepPhysics();
    EXPECT_EQ(kinematic->transform()->Position(), Vector3(0.0f));
}

TEST_F(RigidbodyTest, KinematicMovePositionReportsTheStepsDisplacementAsVelocity) {
    Rigidbody* mover = SpawnBall({0.0f, 0.0f, 0.0f});
    mover->SetIsKinematic(true);

    mover->MovePosition({1.0f, 0.0f, 0.0f});
    // MovePosition only sets a target; the transform stays put until the step carries it out.
    EXPECT_EQ(mover->transform()->Position(), Vector3(0.0f));
    StepPhysics();

    ExpectNear(mover->transform()->Position(), {1, 0, 0}, 1e-6f);
    ExpectNear(mover->Velocity(), {50, 0, 0}, 1e-3f);  // 1 m in 0.02 s

    // With no new target the body holds its place and its reported velocity drops to zero, so the
    // 50 m/s lasts for just the step that moved it.
    StepPhysics();
    ExpectNear(mover->transform()->Position(), {1, 0, 0}, 1e-6f);
    ExpectNear(mover->Velocity(), {0, 0, 0}, 1e-6f);

    // Rotation works the same way: the turn made in one step is reported as angular velocity in
    // radians per second, here about 78.5.
    mover->MoveRotation(engine::Euler(0.0f, 90.0f, 0.0f));
    StepPhysics();
    EXPECT_NEAR(engine::Angle(mover->transform()->Rotation(), engine::Euler(0.0f, 90.0f, 0.0f)), 0.0f, 1e-2f);
    // A quarter turn about up in 0.02 s.
    EXPECT_NEAR(mover->AngularVelocity().y, 1.5707964f / 0.02f, 1e-2f);
}

TEST_F(RigidbodyTest, DragSlowsTheBodyAndFrozenAxesStayPut) {
    Rigidbody* ball = SpawnBall({0.0f, 0.0f, 0.0f});
    ball->SetDrag(5.0f);
    ball->SetConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
    ball->SetVelocity({10, 0, 0});

    StepPhysics();

    // The step loses drag * step = 10 % of the velocity; gravity cannot pull along the frozen axis.
    ExpectNear(ball->Velocity(), {9, 0, 0}, kVelocityTolerance);
    // Drag is applied before the position moves: 9 * 0.02 = 0.18, where the undamped speed would
    // give 0.2.
    ExpectNear(ball->transform()->Position(), {0.18f, 0, 0}, 1e-5f);
}

TEST_F(RigidbodyTest, TransformMovedByOtherCodeTeleportsTheBodyKeepingItsVelocity) {
    Rigidbody* ball = SpawnFloatingBall();
    ball->SetVelocity({1, 0, 0});
    StepPhysics();

    // Writing the transform is a teleport, not a motion: the jump must not turn into velocity. The
    // next step then adds 1 * 0.02 to the new position, which gives 10.02.
    ball->transform()->SetPosition({10, 0, 0});
    StepPhysics();

    ExpectNear(ball->transform()->Position(), {10.02f, 0, 0}, 1e-5f);
    ExpectNear(ball->Velocity(), {1, 0, 0}, kVelocityTolerance);
}

TEST_F(RigidbodyTest, ABodyAddedToAColliderTakesItAndGivesItBackWhenRemoved) {
    engine::BoxCollider* crate = SpawnBox({0, 5, 0}, {1, 1, 1}, "Crate");
    ASSERT_EQ(crate->AttachedRigidbody(), nullptr);

    auto* body = crate->gameObject()->AddComponent<Rigidbody>();
    EXPECT_EQ(crate->AttachedRigidbody(), body);
    // Pushed in the same call, as a piece thrown off is.
    body->AddExplosionForce(3.0f, {0, 0, 0}, 0.0f, 0.0f, ForceMode::Impulse);
    // No step lies between adding the body and this check, so a new body must take an impulse
    // straight away. The blast is directly below the crate and its radius of 0 means full force,
    // so the whole push goes up.
    ExpectNear(body->Velocity(), {0, 3, 0}, kVelocityTolerance);
    StepPhysics(5);
    EXPECT_GT(crate->transform()->Position().y, 5.0f);

    // Only the body component is destroyed. The crate keeps its collider, no longer has an
    // attached body, and must stay exactly where it was left, with neither gravity nor the old
    // velocity moving it.
    engine::DestroyImmediate(body);
    EXPECT_EQ(crate->AttachedRigidbody(), nullptr);
    Vector3 resting = crate->transform()->Position();
    StepPhysics(5);
    EXPECT_EQ(crate->transform()->Position(), resting);
}

TEST_F(RigidbodyTest, CentreOfMassIsTheVolumeWeightedCentreOfTheSolidColliders) {
    auto* frame = engine::GameObject::Create("Frame");
    frame->transform()->SetPosition({0, 10, 0});
    auto* body = frame->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    auto* arm = engine::GameObject::Create("Arm", frame->transform());
    arm->transform()->SetLocalPosition({2, 0, 0});
    arm->AddComponent<engine::BoxCollider>();
    auto* sensor = engine::GameObject::Create("Sensor", frame->transform());
    // The trigger sits at the frame's origin with the same default box as the arm. If it counted,
    // the centre would be halfway between them, at (1, 0, 0).
    sensor->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);

    ExpectNear(body->CenterOfMass(), {2, 0, 0}, 1e-6f);
    ExpectNear(body->WorldCenterOfMass(), {2, 10, 0}, 1e-6f);
    // The body's position remains the origin of its object, even though the centre of mass lies 2
    // m to the side.
    EXPECT_EQ(body->Position(), Vector3(0, 10, 0));
}

TEST_F(RigidbodyTest, SleepStopsTheBodyUntilSomethingMovesIt) {
    Rigidbody* ball = SpawnFloatingBall();
    ball->SetVelocity({1, 0, 0});
    StepPhysics();

    ball->Sleep();
    EXPECT_TRUE(ball->IsSleeping());
    // Sleeping discards the velocity, so the steps below cannot carry the ball on.
    EXPECT_EQ(ball->Velocity(), Vector3(0.0f));
    Vector3 resting = ball->transform()->Position();
    StepPhysics(5);
    EXPECT_EQ(ball->transform()->Position(), resting);

    ball->SetVelocity({0, 0, 1});
    // Setting a velocity wakes the body immediately, before any step has run.
    EXPECT_FALSE(ball->IsSleeping());
    StepPhysics();
    EXPECT_GT(ball->transform()->Position().z, 0.0f);
}

TEST_F(RigidbodyTest, ASleepingBodyWakesWhenWhatItRestsOnLeavesOrStopsTouchingIt) {
    const char* ways[] = {"deactivated", "ignored"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        engine::BoxCollider* floor = SpawnFloor();
        // A radius of 0.5 at y = 0.5 starts the ball touching the floor's top, so it has no fall
        // to recover from before it can sleep.
        Rigidbody* ball = SpawnBall({0.0f, 0.5f, 0.0f});
        StepPhysics(200);
        // The steps above are 4 s of settling time. The test means nothing unless the ball really
        // is asleep by now.
        ASSERT_TRUE(ball->IsSleeping());

        // Both ways act without moving or pushing the ball, so it has to be woken by the loss of
        // its support.
        if (std::string_view(way) == "deactivated") {
            floor->gameObject()->SetActive(false);
        } else {
            engine::Physics::IgnoreCollision(floor, ball->GetComponent<engine::Collider>());
        }
        StepPhysics(20);

        EXPECT_FALSE(ball->IsSleeping());
        // At rest the centre was at 0.5; below 0 it has dropped through the level where the floor
        // held it, which shows that it is falling as well as awake.
        EXPECT_LT(ball->transform()->Position().y, 0.0f);
        engine::DestroyImmediate(floor->gameObject());
        engine::DestroyImmediate(ball->gameObject());
    }
}

}  // namespace
