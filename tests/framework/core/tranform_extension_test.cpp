/*
 * Checks the Transform helpers that change one axis, count children, search descendants by name
 * and destroy children. Each test builds its own small hierarchy in the fixture's world. The two
 * searches differ in the order of their walk, and so in which of several hits they return.
 * Destruction is deferred, so its effect is checked after a Step.
 */
#include "framework/core/tranform_extension.h"

#include "tests/support/world_fixture.h"

#include <functional>

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Mosskit::EStringMatchType;
using Mosskit::TranformExtension;
using testing_support::WorldFixture;

// An empty component, needed only as the type that DestroyAllChildren is told to spare.
class Gun : public engine::Behaviour {};

class TranformExtensionTest : public WorldFixture {
protected:
    static Transform* Child(Transform* parent, const char* name) {
        return GameObject::Create(name, parent)->transform();
    }
    static void ExpectVector(const Vector3& actual, const Vector3& expected) {
        // Rotations pass through a quaternion and back: a few float roundings per angle.
        constexpr float kTolerance = 1e-3f;
        EXPECT_NEAR(actual.x, expected.x, kTolerance);
        EXPECT_NEAR(actual.y, expected.y, kTolerance);
        EXPECT_NEAR(actual.z, expected.z, kTolerance);
    }
};

TEST_F(TranformExtensionTest, AxisSettersAndAddersChangeOneComponent) {
    using Op = std::function<void(Transform&)>;
    using Read = std::function<Vector3(const Transform&)>;
    // Each operation is paired with a reader of the same space, so a world setter is checked in
    // world values and a local one in local values.
    const Read position = [](const Transform& t) { return t.Position(); };
    const Read local = [](const Transform& t) { return t.LocalPosition(); };
    const Read euler = [](const Transform& t) { return t.EulerAngles(); };
    const Read localEuler = [](const Transform& t) { return t.LocalEulerAngles(); };
    const Read scale = [](const Transform& t) { return t.LocalScale(); };
    struct Case {
        const char* why;
        Op op;
        Read read;
        Vector3 expected;
    } cases[] = {
        // The child sits at local (1, 2, 3) under a parent at (10, 0, 0) turned 20 degrees about y: at
        // world (11.9658, 2, 2.4771).
        {"SetPosX", [](Transform& t) { TranformExtension::SetPosX(t, 5); }, position, {5, 2, 2.4771f}},
        {"AddPosY", [](Transform& t) { TranformExtension::AddPosY(t, 1); }, position, {11.9658f, 3, 2.4771f}},
        {"SetLocalPosZ", [](Transform& t) { TranformExtension::SetLocalPosZ(t, 7); }, local, {1, 2, 7}},
        {"AddLocalPosX", [](Transform& t) { TranformExtension::AddLocalPosX(t, 2); }, local, {3, 2, 3}},
        {"SetEulerAngleX", [](Transform& t) { TranformExtension::SetEulerAngleX(t, 15); }, euler, {15, 20, 0}},
        {"AddEulerAngleY", [](Transform& t) { TranformExtension::AddEulerAngleY(t, 30); }, euler, {0, 50, 0}},
        {"SetLocalEulerAngleZ",
         [](Transform& t) { TranformExtension::SetLocalEulerAngleZ(t, 30); },
         localEuler,
         {0, 0, 30}},
        {"AddLocalEulerAngleY below zero",
         [](Transform& t) { TranformExtension::AddLocalEulerAngleY(t, -40); },
         localEuler,
         {0, 320, 0}},
        {"SetLocalScaleY", [](Transform& t) { TranformExtension::SetLocalScaleY(t, 4); }, scale, {1, 4, 1}},
        {"AddLocalScaleZ", [](Transform& t) { TranformExtension::AddLocalScaleZ(t, 0.5f); }, scale, {1, 1, 1.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new pair for each case keeps one operation from acting on the result of another.
        Transform* parent = GameObject::Create("Parent")->transform();
        parent->SetPosition({10, 0, 0});
        // A parent that is both moved and turned makes world and local values differ, so a helper
        // that took the wrong space would miss its expected vector.
        parent->SetEulerAngles({0, 20, 0});
        Transform* child = Child(parent, "Child");
        // In world space x is 10 + cos 20 + 3 sin 20 = 11.9658 and z is 3 cos 20 - sin 20 =
        // 2.4771. AddPosY has to keep both while y goes from 2 to 3.
        child->SetLocalPosition({1, 2, 3});
        c.op(*child);
        // Angles are read back between 0 and 360: a local y of 0 - 40 comes back as 320, while the
        // world y of 20 + 30 stays 50.
        ExpectVector(c.read(*child), c.expected);
    }
}

TEST_F(TranformExtensionTest, RotationSettersWriteTheOtherAnglesBackAsTheEngineReadsThem) {
    Transform* t = GameObject::Create("Turret")->transform();
    t->SetLocalEulerAngles({-10, 0, 0});
    // The x angle was set as -10 but is read as 350. The setter writes that value back along with
    // the new y, which is the same rotation.
    TranformExtension::SetEulerAngleY(*t, 30);
    ExpectVector(t->EulerAngles(), {350, 30, 0});
    // The object has no parent, so its local and world angles agree, and the y of 30 set in world
    // space shows in the local reading too.
    TranformExtension::SetLocalEulerAngleZ(*t, -90);
    ExpectVector(t->LocalEulerAngles(), {350, 30, 270});
}

TEST_F(TranformExtensionTest, GetChildCountLooksOnlyAtEachChildsOwnFlag) {
    Transform* parent = GameObject::Create("Parent")->transform();
    Child(parent, "On");
    Child(parent, "Off")->gameObject()->SetActive(false);
    // With the parent off, "On" is no longer active in the hierarchy, yet it still has to count by
    // its own flag.
    parent->gameObject()->SetActive(false);
    // True takes in the inactive children and gives 2; false leaves out "Off" and gives 1.
    EXPECT_EQ(TranformExtension::GetChildCount(*parent, true), 2);
    EXPECT_EQ(TranformExtension::GetChildCount(*parent, false), 1);
}

TEST_F(TranformExtensionTest, BreadthFirstAndDepthFirstFindTheirOwnFirstHit) {
    // Target (the parent itself) -> A -> A1 -> Target (deep); -> B -> Target (shallow)
    Transform* root = GameObject::Create("Target")->transform();
    Transform* a = Child(root, "A");
    Transform* deep = Child(Child(a, "A1"), "Target");
    Transform* shallow = Child(Child(root, "B"), "Target");
    // The shallow target is two levels down and the deep one three. Breadth-first meets A, B and
    // A1, then the shallow target; depth-first goes down through A and A1 to the deep one before
    // it gets to B.
    EXPECT_EQ(TranformExtension::FindDeepChildBFS(*root, "Target"), shallow);
    EXPECT_EQ(TranformExtension::FindDeepChildDFS(*root, "Target"), deep);
    EXPECT_EQ(TranformExtension::FindDeepChildBFS(*root, "a1", EStringMatchType::Exactly_IgnoreCase), a->GetChild(0));
}

TEST_F(TranformExtensionTest, SearchesNeverReturnTheParentAndNeedAName) {
    Transform* root = GameObject::Create("Tank")->transform();
    Child(root, "Body");
    // The starting object is the only one with this name, so a search that tested it would return
    // it and not null.
    EXPECT_EQ(TranformExtension::FindDeepChildBFS(*root, "Tank"), nullptr);
    EXPECT_EQ(TranformExtension::FindDeepChildDFS(*root, "Tank"), nullptr);
    // A missing name is not taken as an empty one, which Contains would find in "Body".
    EXPECT_EQ(TranformExtension::FindDeepChildBFS(*root, std::nullopt, EStringMatchType::Contains), nullptr);
    EXPECT_EQ(TranformExtension::FindDeepChildDFS(*root, std::nullopt, EStringMatchType::Contains), nullptr);
}

TEST_F(TranformExtensionTest, DepthFirstContainsIgnoringCaseReachesAGrandchild) {
    Transform* root = GameObject::Create("Tank")->transform();
    Transform* turret = Child(Child(root, "Body"), "Turret_Main");
    // "Body" does not match but its children are still searched. "Turret_Main" has a capital M, so
    // the same search with case respected finds nothing.
    EXPECT_EQ(TranformExtension::FindDeepChildDFS(*root, "main", EStringMatchType::Contains_IgnoreCase), turret);
    EXPECT_EQ(TranformExtension::FindDeepChildDFS(*root, "main", EStringMatchType::Contains), nullptr);
}

TEST_F(TranformExtensionTest, DestroyAllChildrenTakesEffectAtTheEndOfTheFrame) {
    Transform* parent = GameObject::Create("Parent")->transform();
    for (const char* name : {"A", "B", "C"}) Child(parent, name);
    TranformExtension::DestroyAllChildren(*parent);
    // The children stay attached until the frame ends, so code that runs earlier in the same frame
    // still sees and counts all three.
    EXPECT_EQ(TranformExtension::GetChildCount(*parent, true), 3);
    Step();
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(TranformExtensionTest, DestroyAllChildrenKeepsTheExceptions) {
    Transform* parent = GameObject::Create("Parent")->transform();
    Child(parent, "Keep_Me");
    // Either exception is enough by itself: this child is spared for its component, as its name
    // does not contain "keep", and "Keep_Me" is spared for its name without having the component.
    Child(parent, "Gun")->gameObject()->AddComponent<Gun>();
    Child(parent, "Other");
    TranformExtension::DestroyAllChildren<Gun>(*parent, "keep", EStringMatchType::Contains_IgnoreCase);
    Step();
    // The lookups below need two children, so a wrong count ends the test here. The two that
    // remain keep their order.
    ASSERT_EQ(parent->ChildCount(), 2);
    EXPECT_EQ(parent->GetChild(0)->gameObject()->Name(), "Keep_Me");
    EXPECT_EQ(parent->GetChild(1)->gameObject()->Name(), "Gun");
}

}  // namespace
