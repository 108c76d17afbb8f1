/*
 * Checks how layer and active-state changes spread from an object to the objects below it, and
 * what happens when the hierarchy changes meanwhile. Two small behaviours add or move away a
 * sibling from inside OnDisable, so SetActiveChilds has to walk a child list that shifts under it.
 * The fixture supplies the world, and its log shows whether a lookup went past the end of the
 * list.
 */
#include "framework/core/scene_object_extension.h"

#include "tests/support/world_fixture.h"

namespace {

using engine::GameObject;
using Mosskit::SceneObjectExtension;
using testing_support::WorldFixture;

using SceneObjectExtensionTest = WorldFixture;

// Adds a sibling while it is being deactivated.
class SpawnsSiblingOnDisable : public engine::Behaviour {
protected:
    void OnDisable() override { GameObject::Create("Late", transform()->Parent()); }
};

// Moves the last sibling away while it is being deactivated.
class MovesLastSiblingOnDisable : public engine::Behaviour {
protected:
    void OnDisable() override {
        engine::Transform* parent = transform()->Parent();
        // With three children the index is 3 - 1 = 2, so the third one goes to the top level and
        // the parent is left with two.
        parent->GetChild(parent->ChildCount() - 1)->SetParent(nullptr);
    }
};

TEST_F(SceneObjectExtensionTest, SetLayerRecursivelyReachesTheWholeHierarchy) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    GameObject* grandchild = GameObject::Create("Grandchild", child->transform());
    GameObject* second = GameObject::Create("Second", root->transform());
    SceneObjectExtension::SetLayerRecursively(*root, 5);
    for (GameObject* object : {root, child, grandchild, second}) {
        SCOPED_TRACE(object->Name());
        EXPECT_EQ(object->Layer(), 5);
    }
}

TEST_F(SceneObjectExtensionTest, SetActiveChildsSetsDirectChildrenOnly) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    GameObject* grandchild = GameObject::Create("Grandchild", child->transform());
    // Both flags are cleared before the call: "Second" has to be switched on as a direct child,
    // while the grandchild has to keep its own flag.
    grandchild->SetActive(false);
    GameObject::Create("Second", root->transform())->SetActive(false);
    SceneObjectExtension::SetActiveChilds(*root, true);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_TRUE(root->transform()->GetChild(1)->gameObject()->ActiveSelf());
    EXPECT_FALSE(grandchild->ActiveSelf());
}

TEST_F(SceneObjectExtensionTest, SetActiveChildsCountsTheChildrenOnce) {
    GameObject* root = GameObject::Create("Root");
    GameObject::Create("Spawner", root->transform())->AddComponent<SpawnsSiblingOnDisable>();
    SceneObjectExtension::SetActiveChilds(*root, false);
    // The hook ran during the call, so the new sibling is already there. The ASSERT ends the test
    // before ChildAt(1) is read if it is not.
    ASSERT_EQ(root->ChildCount(), 2u);
    EXPECT_FALSE(root->ChildAt(0)->ActiveSelf());
    EXPECT_TRUE(root->ChildAt(1)->ActiveSelf());  // "Late" came after the count
}

TEST_F(SceneObjectExtensionTest, SetActiveChildsStopsWhenAHookTakesAChildAway) {
    GameObject* root = GameObject::Create("Root");
    GameObject::Create("Mover", root->transform())->AddComponent<MovesLastSiblingOnDisable>();
    GameObject::Create("Middle", root->transform());
    GameObject* last = GameObject::Create("Last", root->transform());
    SceneObjectExtension::SetActiveChilds(*root, false);
    // The count is taken as 3. Index 0 disables "Mover", whose hook takes "Last" away; index 1
    // disables "Middle"; index 2 no longer exists, which logs one message and leaves "Last"
    // active.
    EXPECT_FALSE(root->ChildAt(1)->ActiveSelf());
    EXPECT_TRUE(last->ActiveSelf());
    EXPECT_EQ(log().Count("Transform child out of bounds"), 1);
}

TEST_F(SceneObjectExtensionTest, EveryObjectIsPlacedNotATemplate) {
    EXPECT_FALSE(SceneObjectExtension::IsTemplateAsset(*GameObject::Create("Placed")));
}

}  // namespace
