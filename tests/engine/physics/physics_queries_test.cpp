/*
 * Checks the overlap, ray and sphere-cast queries against small scenes whose distances can be
 * worked out by hand. Scenes are queried directly after being spawned or changed, with no physics
 * step in between, so the tests also require queries to follow the current state of colliders and
 * transforms. Table-driven tests destroy their objects after each case, because a leftover
 * collider could answer the next case's query.
 */
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_fixture.h"

#include <algorithm>
#include <functional>

namespace {

using engine::Collider;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;
using physics_testing::PhysicsFixture;

// Bullet's ray and sweep solvers stop within this of the surface.
constexpr float kHitTolerance = 1e-3f;

// Compares by identity, so other colliders in the result and their order make no difference.
bool Contains(const std::vector<Collider*>& colliders, const Collider* collider) {
    return std::find(colliders.begin(), colliders.end(), collider) != colliders.end();
}

class PhysicsQueriesTest : public PhysicsFixture {};

struct OverlapCase {
    const char* why;
    // Returns the collider to look for, which may sit on a child of the object that was spawned.
    std::function<Collider*()> spawn;
    bool found;
};

TEST_F(PhysicsQueriesTest, OverlapSphereCountsCollidersByTheirSurface) {
    // The sphere is at the origin with radius 2.5.
    const OverlapCase cases[] = {
        {"a big box whose centre is far outside but whose face is inside",
         [this] {
             // The near face is at x = 7 - 5 = 2, within 2.5, though the centre is 7 away.
             return SpawnBox({7.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 10.0f});
         },
         true},
        {"the same box with its face 0.1 outside",
         [this] {
             // The face is now at 7.6 - 5 = 2.6.
             return SpawnBox({7.6f, 0.0f, 0.0f}, {10.0f, 10.0f, 10.0f});
         },
         false},
        {"a box scaled up by its transform reaches in",
         [this] {
             engine::BoxCollider* box = SpawnBox({3.4f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
             // Scale doubles the half size to 1, so the face is at 3.4 - 1 = 2.4. Unscaled it
             // would be at 2.9 and be missed.
             box->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
             return box;
         },
         true},
        {"a sphere just touching",
         [] {
             auto* sphere = engine::GameObject::Create("Sphere")->AddComponent<engine::SphereCollider>();
             sphere->transform()->SetPosition({3.4f, 0.0f, 0.0f});
             // The nearest point is at 3.4 - 1 = 2.4, an overlap of 0.1 that keeps the case clear
             // of rounding at the exact boundary.
             sphere->SetRadius(1.0f);
             return sphere;
         },
         true},
        {"a capsule whose end reaches in",
         [] {
             auto* capsule = engine::GameObject::Create("Capsule")->AddComponent<engine::CapsuleCollider>();
             capsule->transform()->SetPosition({4.4f, 0.0f, 0.0f});
             // Direction 0 lays the capsule along x, so half its height of 4 brings the end to 4.4
             // - 2 = 2.4.
             capsule->SetDirection(0);
             capsule->SetHeight(4.0f);
             return capsule;
         },
         true},
        {"a capsule lying across, out of reach",
         [] {
             auto* capsule = engine::GameObject::Create("Capsule")->AddComponent<engine::CapsuleCollider>();
             capsule->transform()->SetPosition({3.1f, 0.0f, 0.0f});
             // The direction is left at its default. If the capsule lay along x it would reach 3.1
             // - 2 = 1.1 and be found, so this case fails should the long axis be mistaken.
             capsule->SetHeight(4.0f);
             return capsule;
         },
         false},
        {"a body's child collider, reported itself",
         [this] {
             engine::Rigidbody* body = SpawnBall({0.0f, 10.0f, 0.0f});
             body->SetUseGravity(false);
             auto* child = engine::GameObject::Create("Child", body->transform());
             // The child ends up at y = 10 - 8 = 2, inside the sphere, while the ball on the
             // parent stays far outside. A hit therefore has to come from the child's own shape.
             child->transform()->SetLocalPosition({0.0f, -8.0f, 0.0f});
             return child->AddComponent<engine::BoxCollider>();
         },
         true},
        {"a trigger, included by default",
         [this] {
             // The face is at 2.9 - 0.5 = 2.4, so only the trigger flag could keep this box out.
             engine::BoxCollider* box = SpawnBox({2.9f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
             box->SetIsTrigger(true);
             return box;
         },
         true},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.why);
        Collider* collider = c.spawn();
        EXPECT_EQ(Contains(Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 2.5f), collider), c.found);
        // Destroys from the root, since the child-collider case would otherwise leave its parent
        // body behind.
        engine::DestroyImmediate(collider->transform()->Root()->gameObject());
    }
}

TEST_F(PhysicsQueriesTest, OverlapSphereFiltersByLayerAndTrigger) {
    engine::BoxCollider* solid = SpawnBox({1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    engine::BoxCollider* sensor = SpawnBox({-1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    sensor->SetIsTrigger(true);
    solid->gameObject()->SetLayer(9);

    // Layer masks hold one bit per layer, so 1u << 9 selects layer 9 alone. Comparing whole
    // vectors also proves that the sensor is absent.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.0f, 1u << 9), std::vector<Collider*>{solid});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.0f, Physics::kAllLayers, QueryTriggerInteraction::Ignore),
              std::vector<Collider*>{solid});
    // The global setting only decides what a call without an explicit trigger argument does;
    // passing Collide still finds the sensor.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Contains(Physics::OverlapSphere({0, 0, 0}, 2.0f), sensor));
    EXPECT_TRUE(Contains(Physics::OverlapSphere({0, 0, 0}, 2.0f, Physics::kAllLayers, QueryTriggerInteraction::Collide),
                         sensor));

    // A negative radius yields an empty result and a logged message.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1.0f).empty());
    EXPECT_TRUE(log().Contains("Physics.OverlapSphere: the radius must not be negative."));
}

struct LeaveCase {
    const char* why;
    std::function<void(engine::BoxCollider&)> leave;
    // Must undo what `leave` did, because the same box is expected in the queries again
    // afterwards.
    std::function<void(engine::BoxCollider&)> back;
};

TEST_F(PhysicsQueriesTest, CollidersLeaveAndRejoinEveryQueryAtOnce) {
    const LeaveCase cases[] = {
        {"the collider disabled", [](engine::BoxCollider& box) { box.SetEnabled(false); },
         [](engine::BoxCollider& box) { box.SetEnabled(true); }},
        {"its object deactivated", [](engine::BoxCollider& box) { box.gameObject()->SetActive(false); },
         [](engine::BoxCollider& box) { box.gameObject()->SetActive(true); }},
        {"its parent deactivated",
         [](engine::BoxCollider& box) { box.transform()->Parent()->gameObject()->SetActive(false); },
         [](engine::BoxCollider& box) { box.transform()->Parent()->gameObject()->SetActive(true); }},
        {"its body's object deactivated",
         [](engine::BoxCollider& box) {
             engine::GameObject* holder = box.transform()->Parent()->gameObject();
             // The body is added before the object is deactivated, so the box leaves the queries
             // as part of a body and not as a lone collider.
             holder->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
             holder->SetActive(false);
         },
         [](engine::BoxCollider& box) { box.transform()->Parent()->gameObject()->SetActive(true); }},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.why);
        // The box sits under a holder in each case, so that the parent cases have something to
        // switch off.
        auto* holder = engine::GameObject::Create("Holder");
        auto* box = engine::GameObject::Create("Box", holder->transform())->AddComponent<engine::BoxCollider>();
        box->SetSize({2.0f, 2.0f, 2.0f});
        RaycastHit hit;
        // Proves that the box could be found at first; without this the checks after `leave` could
        // pass for the wrong reason.
        ASSERT_TRUE(Contains(Physics::OverlapSphere({0, 0, 0}, 0.5f), box));

        c.leave(*box);
        EXPECT_FALSE(Contains(Physics::OverlapSphere({0, 0, 0}, 0.5f), box));
        EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
        // A collider that is out of the world reports bounds of zero size.
        EXPECT_EQ(box->Bounds().extents, Vector3(0.0f));

        c.back(*box);
        EXPECT_TRUE(Contains(Physics::OverlapSphere({0, 0, 0}, 0.5f), box));
        EXPECT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
        // Takes the child box along. A box left at the origin would be hit by the next case's ray,
        // which expects a miss.
        engine::DestroyImmediate(holder);
    }
}

TEST_F(PhysicsQueriesTest, QueriesSeeAColliderWhereItsTransformIsNow) {
    engine::BoxCollider* box = SpawnBox({0, 0, 0}, {1, 1, 1});
    ASSERT_TRUE(Contains(Physics::OverlapSphere({0, 0, 0}, 0.1f), box));

    // No step follows the move: the queries themselves have to notice the new position, at the old
    // place as well as at the new one.
    box->transform()->SetPosition({20, 0, 0});

    EXPECT_FALSE(Contains(Physics::OverlapSphere({0, 0, 0}, 0.1f), box));
    EXPECT_TRUE(Contains(Physics::OverlapSphere({20, 0, 0}, 0.1f), box));
}

TEST_F(PhysicsQueriesTest, RaycastReportsThePointNormalAndDistanceOfTheFirstHit) {
    engine::BoxCollider* near = SpawnBox({0, 0, 0}, {2, 2, 2}, "Near");
    engine::BoxCollider* far = SpawnBox({0, 0, 5}, {2, 2, 2}, "Far");
    RaycastHit hit;

    // The direction has length 2 on purpose. The distance must still be in metres, from z = -10 to
    // the face at -1, which is 9; measured in direction lengths it would be 4.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider.Get(), near);
    // The box has no Rigidbody, so the hit names a collider but no body.
    EXPECT_EQ(hit.rigidbody.Get(), nullptr);
    EXPECT_EQ(hit.transform(), near->transform());
    EXPECT_NEAR(hit.distance, 9.0f, kHitTolerance);
    EXPECT_NEAR(hit.point.z, -1.0f, kHitTolerance);
    EXPECT_NEAR(hit.normal.z, -1.0f, kHitTolerance);

    // The face is 9 away, beyond the limit of 8.5. The zero direction below is a miss as well.
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit, 8.5f));
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 0}, hit));

    near->gameObject()->SetLayer(2);  // "Ignore Raycast": left out by default
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.Get(), far);
    // An explicit mask replaces the default one, so layer 2 can be hit when it is asked for.
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit, Physics::kInfinity, 1u << 2));
    EXPECT_EQ(hit.collider.Get(), near);
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit, Physics::kInfinity, 1u << 9));
}

TEST_F(PhysicsQueriesTest, RaycastAllListsHitsNearestFirstAndSkipsWhatTheOriginIsIn) {
    engine::BoxCollider* around = SpawnBox({0, 0, 0}, {2, 2, 2}, "Around");
    // Far is spawned before Near, so a list in spawn order would fail the checks below.
    engine::BoxCollider* far = SpawnBox({0, 0, 9}, {2, 2, 2}, "Far");
    engine::BoxCollider* near = SpawnBox({0, 0, 4}, {2, 2, 2}, "Near");

    std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});

    // Around encloses the origin and is left out. The near faces are at 4 - 1 = 3 and 9 - 1 = 8.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider.Get(), near);
    EXPECT_NEAR(hits[0].distance, 3.0f, kHitTolerance);
    EXPECT_EQ(hits[1].collider.Get(), far);
    EXPECT_NEAR(hits[1].distance, 8.0f, kHitTolerance);
    RaycastHit hit;
    // The single ray has to follow the same rule and look past the box it starts in.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.Get(), near);
    EXPECT_NE(hit.collider.Get(), around);
}

TEST_F(PhysicsQueriesTest, SphereCastStopsWhereTheSphereFirstTouches) {
    engine::BoxCollider* box = SpawnBox({0, 0, 0}, {2, 2, 2});
    RaycastHit hit;

    // The distance is how far the sphere's centre travels: it stops at z = -1.5, half a metre
    // short of the face at -1, after 8.5 m. The point lies on the face itself. The x offset of 0.5
    // still meets the flat face, so the normal stays along z.
    ASSERT_TRUE(Physics::SphereCast({0.5f, 0, -10}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.Get(), box);
    EXPECT_NEAR(hit.distance, 8.5f, kHitTolerance);
    EXPECT_NEAR(hit.normal.z, -1.0f, kHitTolerance);
    EXPECT_NEAR(hit.point.z, -1.0f, kHitTolerance);

    // The sphere starts 0.3 m deep in the face at z = 1; a collider already overlapped at the
    // start is not reported.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 1.2f}, 0.5f, {0, 0, 1}, hit));
}

}  // namespace
