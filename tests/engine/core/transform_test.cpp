#include "engine/core/transform.h"

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "tests/support/world_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Quaternion;
using engine::Vector3;
using testing_support::WorldFixture;

// Float rotations and matrix products of values around 1..10: a few ulps each.
constexpr float kTolerance = 1e-5f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// The same rotation, whichever sign the quaternion carries.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_NEAR(std::abs(engine::Dot(actual, expected)), 1.0f, kTolerance);
}

bool HasNaN(const Vector3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

class TransformTest : public WorldFixture {
protected:
    // A root at (1, 2, 3), turned a quarter about +Y (forward becomes +X), scaled by 2.
    engine::Transform* MakeTurnedParent() {
        auto* parent = engine::GameObject::Create("Parent")->transform();
        parent->SetPosition({1, 2, 3});
        parent->SetEulerAngles({0, 90, 0});
        parent->SetLocalScale({2, 2, 2});
        return parent;
    }
    engine::Transform* MakeChild(engine::Transform* parent, const std::string& name = "Child") {
        return engine::GameObject::Create(name, parent)->transform();
    }
};

TEST_F(TransformTest, ChildWorldPoseComposesItsParents) {
    auto* parent = MakeTurnedParent();
    auto* child = MakeChild(parent);
    child->SetLocalPosition({0, 0, 1});
    child->SetLocalEulerAngles({0, 90, 0});
    child->SetLocalScale({1, 3, 1});
    auto* leaf = MakeChild(child, "Leaf");
    leaf->SetLocalPosition({0, 1, 0});

    ExpectNear(child->Position(), {3, 2, 3});  // one unit forward, doubled, turned onto +X
    ExpectSameRotation(child->Rotation(), engine::Euler(0, 180, 0));
    ExpectNear(child->Forward(), {0, 0, -1});
    ExpectNear(child->LossyScale(), {2, 6, 2});
    ExpectNear(leaf->Position(), {3, 8, 3});  // up is not turned, and is scaled by 2 and 3
    EXPECT_EQ(leaf->Root(), parent);
    EXPECT_TRUE(leaf->IsChildOf(parent));
    EXPECT_FALSE(parent->IsChildOf(leaf));
}

TEST_F(TransformTest, WorldSettersWriteTheLocalValuesThatGiveThem) {
    auto* parent = MakeTurnedParent();
    auto* child = MakeChild(parent);
    child->SetPosition({3, 2, 3});
    ExpectNear(child->LocalPosition(), {0, 0, 1});
    child->SetRotation(engine::Euler(0, 90, 0));
    ExpectSameRotation(child->LocalRotation(), Quaternion(1, 0, 0, 0));
    ExpectNear(child->LocalEulerAngles(), {0, 0, 0});
}

TEST_F(TransformTest, PointsDirectionsAndVectorsConvertBothWays) {
    auto* parent = MakeTurnedParent();
    const Vector3 local(1, 2, 3);
    // A point takes position, rotation and scale; a vector rotation and scale; a direction only
    // the rotation.
    ExpectNear(parent->TransformPoint(local), {7, 6, 1});
    ExpectNear(parent->TransformVector(local), {6, 4, -2});
    ExpectNear(parent->TransformDirection(local), {3, 2, -1});
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint(local)), local);
    ExpectNear(parent->InverseTransformVector(parent->TransformVector(local)), local);
    ExpectNear(parent->InverseTransformDirection(parent->TransformDirection(local)), local);
}

TEST_F(TransformTest, TranslateAndRotateInTheirOwnFrameOrTheWorlds) {
    auto* parent = MakeTurnedParent();
    auto* child = MakeChild(parent);
    child->Translate({0, 0, 1});  // along its own forward, which is the world's +X
    ExpectNear(child->Position(), {2, 2, 3});
    child->Translate({0, 0, 1}, engine::Space::World);
    ExpectNear(child->Position(), {2, 2, 4});

    child->Rotate({90, 0, 0});  // about its own right axis, which is the world's -Z
    ExpectNear(child->Forward(), {0, -1, 0});
    child->Rotate({0, 0, 90}, engine::Space::World);
    ExpectNear(child->Forward(), {1, 0, 0});
}

TEST_F(TransformTest, ZeroScaledParentNeverGivesNaNPositions) {
    auto* parent = engine::GameObject::Create("Shrunk")->transform();
    parent->SetPosition({1, 0, 0});
    parent->SetLocalScale({0, 0, 0});
    auto* child = MakeChild(parent, "Piece");
    child->SetPosition({1, 2, 3});
    EXPECT_FALSE(HasNaN(child->LocalPosition()));
    EXPECT_EQ(child->Position(), Vector3(1, 0, 0));  // all of it collapses onto the parent
}

TEST_F(TransformTest, ZeroScaleOnOneAxisInvertsTheOthersAndGivesZeroOnIt) {
    auto* flat = engine::GameObject::Create("Flat")->transform();
    flat->SetLocalScale({2, 0, 4});
    ExpectNear(flat->InverseTransformPoint({4, 5, 8}), {2, 0, 2});
    ExpectNear(flat->InverseTransformVector({4, 5, 8}), {2, 0, 2});

    // Kept in place under it, a child's local scale on the flat axis is 0, not infinite.
    auto* loose = engine::GameObject::Create("Loose")->transform();
    loose->SetPosition({4, 5, 8});
    loose->SetParent(flat);
    ExpectNear(loose->LocalScale(), {0.5f, 0, 0.25f});
    EXPECT_FALSE(HasNaN(loose->LocalPosition()));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    for (const bool worldPositionStays : {true, false}) {
        SCOPED_TRACE(worldPositionStays ? "keeping the world pose" : "keeping the local values");
        auto* parent = MakeTurnedParent();
        auto* object = engine::GameObject::Create("Moved")->transform();
        object->SetPosition({1, 2, 5});
        object->SetEulerAngles({0, 90, 0});

        object->SetParent(parent, worldPositionStays);

        EXPECT_EQ(object->Parent(), parent);
        if (worldPositionStays) {
            ExpectNear(object->Position(), {1, 2, 5});
            ExpectSameRotation(object->Rotation(), engine::Euler(0, 90, 0));
            ExpectNear(object->LossyScale(), {1, 1, 1});
            ExpectNear(object->LocalPosition(), {-1, 0, 0});
            ExpectNear(object->LocalScale(), {0.5f, 0.5f, 0.5f});
        } else {
            EXPECT_EQ(object->LocalPosition(), Vector3(1, 2, 5));
            ExpectNear(object->LocalScale(), {1, 1, 1});
            ExpectNear(object->Position(), parent->TransformPoint({1, 2, 5}));
            ExpectSameRotation(object->Rotation(), engine::Euler(0, 180, 0));
        }
    }
}

TEST_F(TransformTest, ParentingKeepsWorldPoseAndFindWalksPaths) {
    auto* root = engine::GameObject::Create("Root");
    root->transform()->SetPosition({1, 2, 3});
    auto* child = engine::GameObject::Create("Child", root->transform());
    auto* grandChild = engine::GameObject::Create("Leaf", child->transform());
    child->transform()->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(grandChild->transform()->Position(), Vector3(1, 2, 4));
    EXPECT_EQ(root->transform()->Find("Child/Leaf"), grandChild->transform());
    EXPECT_EQ(root->transform()->Find("Child/None"), nullptr);

    grandChild->transform()->SetParent(nullptr);
    EXPECT_EQ(grandChild->transform()->Position(), Vector3(1, 2, 4));
    EXPECT_EQ(grandChild->Parent(), nullptr);
    root->transform()->SetParent(child->transform());  // would make a cycle
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(log().Count("Cannot make a transform a child of itself or of its own descendant."), 1);
}

TEST_F(TransformTest, ReparentingFollowsTheNewParentsSceneAndActivity) {
    auto* hidden = engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* other = world().Scenes().CreateScene("Other");
    ASSERT_TRUE(world().Scenes().SetActiveScene(other));
    auto* object = engine::GameObject::Create("Moved");
    ASSERT_EQ(object->scene(), other);

    object->transform()->SetParent(hidden->transform());
    EXPECT_EQ(object->scene(), hidden->scene());
    EXPECT_FALSE(object->ActiveInHierarchy());
    object->transform()->SetParent(nullptr);  // a root of the scene it is in now
    EXPECT_EQ(object->scene(), hidden->scene());
    EXPECT_TRUE(object->ActiveInHierarchy());
}

TEST_F(TransformTest, SiblingOrderFollowsSetSiblingIndex) {
    auto* root = engine::GameObject::Create("Root");
    for (const char* name : {"a", "b", "c"}) engine::GameObject::Create(name, root->transform());
    root->transform()->GetChild(2)->SetAsFirstSibling();
    root->transform()->GetChild(1)->SetAsLastSibling();
    std::string order;
    for (int i = 0; i < root->transform()->ChildCount(); ++i) order += root->transform()->GetChild(i)->Name();
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(root->transform()->GetChild(3), nullptr);
    EXPECT_EQ(log().Count("Transform child out of bounds"), 1);
}

}  // namespace
