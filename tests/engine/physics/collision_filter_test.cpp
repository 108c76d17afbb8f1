/*
 * Checks the two ways to stop colliders from touching: ignoring a single pair and ignoring a pair
 * of layers. Most tests set up a filter, let a body fall and judge by its resting height and
 * recorded events whether the filter held. The rest query the filters directly and read the log
 * for refused calls. The layer settings are shared by the whole physics, so a test that loops over
 * cases must undo them itself.
 */
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/physics_fixture.h"

#include <functional>

namespace {

using engine::Physics;
using physics_testing::ContactRecorder;
using physics_testing::PhysicsFixture;

// Resting height within the solver's overlap.
constexpr float kRestTolerance = 0.05f;

class CollisionFilterTest : public PhysicsFixture {};

// One way of filtering the ball against the upper floor, and whether the ball should then fall
// through it.
struct PassCase {
    const char* why;
    // Runs after the objects are spawned but before the first step, so the filter is in place
    // before contact.
    std::function<void(engine::Collider& ball, engine::Collider& upper)> setUp;
    bool passesUpper;
};

TEST_F(CollisionFilterTest, IgnoredPairsPassThroughWithNoContactAndNoEvent) {
    const PassCase cases[] = {
        {"nothing ignored", [](engine::Collider&, engine::Collider&) {}, false},
        {"the pair ignored",
         [](engine::Collider& ball, engine::Collider& upper) { Physics::IgnoreCollision(&ball, &upper); }, true},
        {"the pair ignored and then not",
         [](engine::Collider& ball, engine::Collider& upper) {
             Physics::IgnoreCollision(&ball, &upper);
             // The third argument false lifts the ignore again, so the ball must land as if
             // nothing had been set.
             Physics::IgnoreCollision(&ball, &upper, false);
         },
         false},
        {"their layers ignored",
         [](engine::Collider& ball, engine::Collider& upper) {
             ball.gameObject()->SetLayer(8);
             upper.gameObject()->SetLayer(9);
             // The layers are named in the opposite order to the ball and floor above; the order
             // must not matter.
             Physics::IgnoreLayerCollision(9, 8);
         },
         true},
        {"another layer pair ignored",
         [](engine::Collider& ball, engine::Collider& upper) {
             ball.gameObject()->SetLayer(8);
             upper.gameObject()->SetLayer(9);
             // Neither object is on layer 10, so ignoring 8 with 10 must leave the 8 and 9 contact
             // alone.
             Physics::IgnoreLayerCollision(8, 10);
         },
         false},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.why);
        engine::BoxCollider* upper = SpawnFloor(0.0f, "Upper");
        // The lower floor catches a ball that passes the upper one, which gives both outcomes a
        // definite resting height.
        engine::BoxCollider* lower = SpawnFloor(-5.0f, "Lower");
        engine::Rigidbody* ball = SpawnBall({0.0f, 2.0f, 0.0f});
        ContactRecorder* ballEvents = Record(ball);
        ContactRecorder* upperEvents = Record(upper);
        c.setUp(*ball->GetComponent<engine::Collider>(), *upper);

        StepPhysics(150);

        // The ball's centre rests 0.5 above a floor's top: -5 + 0.5 = -4.5 on the lower floor, 0 +
        // 0.5 on the upper.
        float rest = c.passesUpper ? -4.5f : 0.5f;
        EXPECT_NEAR(ball->transform()->Position().y, rest, kRestTolerance);
        // A ball that passes through must not report the upper floor, so the count is one in
        // either case.
        EXPECT_EQ(ballEvents->Count("CollisionEnter"), 1);
        EXPECT_EQ(ballEvents->First("CollisionEnter")->other, c.passesUpper ? "Lower" : "Upper");
        EXPECT_EQ(upperEvents->events.empty(), c.passesUpper);
        engine::DestroyImmediate(upper->gameObject());
        engine::DestroyImmediate(lower->gameObject());
        engine::DestroyImmediate(ball->gameObject());
        // Layer ignores outlive the destroyed objects and would change the next row. Pair ignores
        // need no such undoing, since they end with their colliders.
        Physics::IgnoreLayerCollision(8, 9, false);
        Physics::IgnoreLayerCollision(8, 10, false);
    }
}

TEST_F(CollisionFilterTest, IgnoringATouchingPairDropsItAndEndsTheContact) {
    engine::BoxCollider* floor = SpawnFloor();
    engine::Rigidbody* ball = SpawnBall({0.0f, 0.5f, 0.0f});
    ContactRecorder* events = Record(ball);
    StepPhysics(10);
    ASSERT_EQ(events->Count("CollisionEnter"), 1);

    // The pair is already in contact, so the filter must break an existing contact and not just
    // prevent new ones.
    Physics::IgnoreCollision(ball->GetComponent<engine::Collider>(), floor);
    StepPhysics(30);

    EXPECT_EQ(events->Count("CollisionExit"), 1);
    EXPECT_LT(ball->transform()->Position().y, -0.5f);
}

TEST_F(CollisionFilterTest, EachColliderOfABodyIsFilteredOnItsOwnLayer) {
    engine::BoxCollider* floor = SpawnFloor();
    floor->gameObject()->SetLayer(9);
    Physics::IgnoreLayerCollision(8, 9);
    auto* crate = engine::GameObject::Create("Crate");
    crate->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    // The body sits on the parent, which has no collider and keeps its default layer; the layers
    // that count are those of the two children.
    crate->AddComponent<engine::Rigidbody>();
    auto* keel = engine::GameObject::Create("Keel", crate->transform());
    keel->SetLayer(8);
    keel->AddComponent<engine::BoxCollider>();
    auto* deck = engine::GameObject::Create("Deck", crate->transform());
    deck->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    deck->AddComponent<engine::BoxCollider>();
    ContactRecorder* keelEvents = keel->AddComponent<ContactRecorder>();
    ContactRecorder* deckEvents = deck->AddComponent<ContactRecorder>();

    StepPhysics(150);

    // The keel sinks into the floor; the deck's bottom rests on it.
    EXPECT_NEAR(crate->transform()->Position().y, -0.5f, kRestTolerance);
    EXPECT_TRUE(keelEvents->events.empty());
    EXPECT_EQ(deckEvents->Count("CollisionEnter"), 1);
}

TEST_F(CollisionFilterTest, LayerMatrixIsSymmetricAndRefusesUnknownLayers) {
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    // Ignoring 8 with 9 says nothing about layer 8 against itself.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    Physics::IgnoreLayerCollision(9, 8, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));

    // Layer 32 is one past the last valid index. The call changes nothing and logs an error, and
    // the query below answers false for -1.
    Physics::IgnoreLayerCollision(3, 32);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 3));
    EXPECT_TRUE(log().Contains("Physics.IgnoreLayerCollision: layers must be between 0 and 31 (got 3 and 32)."));
    EXPECT_TRUE(log().Contains("Physics.GetIgnoreLayerCollision: layers must be between 0 and 31 (got -1 and 3)."));
}

TEST_F(CollisionFilterTest, PairIgnoresNeedCollidersInThePhysicsAndEndWhenOneLeaves) {
    engine::BoxCollider* a = SpawnBox({0, 0, 0}, {1, 1, 1}, "A");
    engine::BoxCollider* b = SpawnBox({5, 0, 0}, {1, 1, 1}, "B");

    Physics::IgnoreCollision(a, b);
    EXPECT_TRUE(Physics::GetIgnoreCollision(b, a));
    // Disabling takes the collider out of the physics and drops its pair ignores; enabling it
    // again does not bring them back.
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_FALSE(Physics::GetIgnoreCollision(a, b));

    // The other collider is enabled again by now, so the inactive object alone causes the refusal.
    b->gameObject()->SetActive(false);
    Physics::IgnoreCollision(a, b);
    EXPECT_FALSE(Physics::GetIgnoreCollision(a, b));
    EXPECT_TRUE(log().Contains("Physics.IgnoreCollision: both colliders must be enabled and on active objects."));
}

}  // namespace
