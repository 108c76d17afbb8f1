/*
 * Drops bodies onto a floor and checks which collision events reach which objects, what data they
 * carry, and that handlers may remove either object while events are being delivered. The fixture
 * spawns the objects and advances the simulation, and a ContactRecorder on an object logs the
 * events it hears. Recorders are attached before the first step, so the first contact is not
 * missed.
 */
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/physics_fixture.h"

#include <functional>

namespace {

using engine::Vector3;
using physics_testing::ContactRecorder;
using physics_testing::PhysicsFixture;

// Contact points lie within Bullet's margins and the solver's resting overlap of the surface.
constexpr float kSurfaceTolerance = 0.05f;
// A resting normal comes out of the solver, not from geometry alone.
constexpr float kNormalTolerance = 1e-3f;

class CollisionEventsTest : public PhysicsFixture {};

TEST_F(CollisionEventsTest, FallingBallLandsOnFloorWithOneEnterOnEachSide) {
    engine::BoxCollider* floor = SpawnFloor();
    engine::Rigidbody* ball = SpawnBall({0.0f, 3.0f, 0.0f});
    ContactRecorder* ballEvents = Record(ball);
    ContactRecorder* floorEvents = Record(floor);

    // Fatal on failure, because the First calls below are dereferenced and need a recorded enter
    // event.
    ASSERT_TRUE(StepUntil([&] { return ballEvents->Count("CollisionEnter") > 0; }, 200, kStep));
    // The ball now rests in contact, which must add stay events but no second enter.
    StepPhysics(50);

    EXPECT_EQ(ballEvents->Count("CollisionEnter"), 1);
    EXPECT_EQ(floorEvents->Count("CollisionEnter"), 1);
    EXPECT_GT(ballEvents->Count("CollisionStay"), 40);
    EXPECT_EQ(ballEvents->Count("CollisionExit"), 0);
    // The floor's top is at y 0, so a resting centre at 0.5 is one ball radius above it.
    EXPECT_NEAR(ball->transform()->Position().y, 0.5f, kSurfaceTolerance);

    const engine::Collision& seenByBall = ballEvents->First("CollisionEnter")->collision;
    EXPECT_EQ(seenByBall.collider.Get(), floor);
    // The floor has a collider but no Rigidbody, so the ball sees a null body here, while the
    // floor sees the ball's.
    EXPECT_EQ(seenByBall.rigidbody.Get(), nullptr);
    ASSERT_GE(seenByBall.ContactCount(), 1);
    EXPECT_NEAR(seenByBall.contacts[0].point.y, 0.0f, kSurfaceTolerance);
    EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1.0f, kNormalTolerance);
    EXPECT_EQ(seenByBall.contacts[0].thisCollider.Get(), ball->GetComponent<engine::Collider>());
    // The floor stood still and the ball fell onto it: the floor comes up at the ball.
    EXPECT_GT(seenByBall.relativeVelocity.y, 5.0f);

    const engine::Collision& seenByFloor = floorEvents->First("CollisionEnter")->collision;
    EXPECT_EQ(seenByFloor.rigidbody.Get(), ball);
    EXPECT_EQ(seenByFloor.gameObject(), ball->gameObject());
    ASSERT_GE(seenByFloor.ContactCount(), 1);
    // The normal points towards the object that receives the event: up for the ball, down for the
    // floor. The relative velocity flips sign in the same way, as both sides describe one impact.
    EXPECT_NEAR(seenByFloor.contacts[0].normal.y, -1.0f, kNormalTolerance);
    EXPECT_FLOAT_EQ(seenByFloor.relativeVelocity.y, -seenByBall.relativeVelocity.y);
}

TEST_F(CollisionEventsTest, BallLeavingTheFloorExitsOnce) {
    SpawnFloor();
    // Spawned with its centre at 0.5, the ball touches the floor from the start and enters without
    // a fall.
    engine::Rigidbody* ball = SpawnBall({0.0f, 0.5f, 0.0f});
    ContactRecorder* events = Record(ball);
    StepPhysics(10);
    ASSERT_EQ(events->Count("CollisionEnter"), 1);

    ball->SetVelocity({0.0f, 10.0f, 0.0f});
    StepPhysics(10);

    EXPECT_EQ(events->Count("CollisionExit"), 1);
    EXPECT_EQ(events->Count("CollisionEnter"), 1);
    // Exit must be the last event, so no stay may follow once the pair has parted.
    EXPECT_EQ(events->events.back().what, "CollisionExit");
    // An exit carries no contact points; a handler must not index into contacts without checking
    // the count.
    EXPECT_EQ(events->First("CollisionExit")->collision.ContactCount(), 0);
}

TEST_F(CollisionEventsTest, ChildColliderEventsReachTheBodyObjectAndTheColliderObject) {
    SpawnFloor();
    auto* crate = engine::GameObject::Create("Crate");
    crate->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    auto* body = crate->AddComponent<engine::Rigidbody>();
    // Only the parent has a Rigidbody. The child's collider joins that body, and the event must go
    // both to the body's object and to the collider's own.
    auto* side = engine::GameObject::Create("Side", crate->transform());
    side->transform()->SetLocalPosition({0.0f, -0.5f, 0.0f});
    auto* box = side->AddComponent<engine::BoxCollider>();
    ContactRecorder* crateEvents = crate->AddComponent<ContactRecorder>();
    ContactRecorder* sideEvents = side->AddComponent<ContactRecorder>();

    StepPhysics(100);

    EXPECT_EQ(crateEvents->Count("CollisionEnter"), 1);
    EXPECT_EQ(sideEvents->Count("CollisionEnter"), 1);
    const engine::Collision& collision = crateEvents->First("CollisionEnter")->collision;
    ASSERT_GE(collision.ContactCount(), 1);
    EXPECT_EQ(collision.contacts[0].thisCollider.Get(), box);
    EXPECT_EQ(box->AttachedRigidbody(), body);
    // The side's bottom rests on the floor: the crate is one box height above it.
    EXPECT_NEAR(crate->transform()->Position().y, 1.0f, kSurfaceTolerance);
}

// One row of the handler test: who reacts to the enter event and what the reaction does to the
// pair.
struct HandlerCase {
    const char* why;
    bool floorHears;  // the handler is the floor's (it hears first) rather than the ball's
    // self is the object whose recorder runs the handler, and other is the one it touched.
    std::function<void(engine::GameObject& self, engine::GameObject& other)> act;
};

TEST_F(CollisionEventsTest, HandlersMayDestroyOrDeactivateEitherObject) {
    const HandlerCase cases[] = {
        {"destroying the other object at the end of the frame", false,
         [](engine::GameObject&, engine::GameObject& other) { engine::Destroy(&other); }},
        {"destroying the other object at once", false,
         [](engine::GameObject&, engine::GameObject& other) { engine::DestroyImmediate(&other); }},
        {"deactivating the other object", false,
         [](engine::GameObject&, engine::GameObject& other) { other.SetActive(false); }},
        {"destroying its own object", false,
         [](engine::GameObject& self, engine::GameObject&) { engine::Destroy(&self); }},
        {"deactivating its own object", false,
         [](engine::GameObject& self, engine::GameObject&) { self.SetActive(false); }},
        {"destroying the other at once before it hears", true,
         [](engine::GameObject&, engine::GameObject& other) { engine::DestroyImmediate(&other); }},
        {"deactivating the other before it hears", true,
         [](engine::GameObject&, engine::GameObject& other) { other.SetActive(false); }},
    };
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.why);
        engine::BoxCollider* floor = SpawnFloor();
        engine::Rigidbody* ball = SpawnBall({0.0f, 1.0f, 0.0f});
        ContactRecorder* ballEvents = Record(ball);
        ContactRecorder* floorEvents = Record(floor);
        // The handler may destroy either object, after which the raw ball, floor and recorder
        // pointers dangle. A Ref tests false once its object is gone, so it decides below whether
        // those pointers may still be used.
        engine::Ref<engine::GameObject> ballObject(ball->gameObject()), floorObject(floor->gameObject());
        engine::Ref<engine::GameObject> self = c.floorHears ? floorObject : ballObject;
        engine::Ref<engine::GameObject> other = c.floorHears ? ballObject : floorObject;
        int handled = 0;
        (c.floorHears ? floorEvents : ballEvents)->onCollisionEnter = [&](const engine::Collision&) {
            ++handled;
            c.act(*self, *other);
        };

        StepPhysics(60);

        // Exactly one call shows both that the contact was reported and that removing an object
        // did not deliver it again.
        EXPECT_EQ(handled, 1);
        // The floor is the older collider, so it hears first; the ball, gone, hears nothing.
        if (c.floorHears && ballObject) {
            // Reached only when the ball was deactivated, not destroyed, so its recorder still
            // exists and can be read.
            EXPECT_TRUE(ballEvents->events.empty());
        }
        // Deactivated objects and the untouched partner survive to this point. They must go before
        // the next row spawns a new pair in the same places, and before the locals captured by the
        // handler go out of scope.
        if (ballObject) engine::DestroyImmediate(ballObject.Get());
        if (floorObject) engine::DestroyImmediate(floorObject.Get());
    }
}

}  // namespace
