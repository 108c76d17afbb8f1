/*
 * Checks how canvas groups on a chain of parents combine into the alpha, interactable and raycast
 * values of an object below them. The leaf carries no group itself, so what the static queries
 * return for it comes from the groups on its ancestors. The last test covers the value a single
 * group keeps when its alpha is set.
 */
#include "engine/ui/canvas_group.h"

#include "tests/support/ui_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::CanvasGroup;
using engine::GameObject;

class CanvasGroupTest : public testing_support::UiFixture {};

// The case table fills these fields by position, so their order matters: {1.0f, false} is an
// opaque group that is not interactable. The defaults are neutral, so {} stands for a group that
// changes nothing.
struct GroupSetup {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    bool enabled = true;
};

void Apply(CanvasGroup* group, const GroupSetup& setup) {
    group->SetAlpha(setup.alpha);
    group->interactable = setup.interactable;
    group->blocksRaycasts = setup.blocksRaycasts;
    group->ignoreParentGroups = setup.ignoreParentGroups;
    group->SetEnabled(setup.enabled);
}

TEST_F(CanvasGroupTest, EffectiveValuesCombineUpTheHierarchy) {
    struct Case {
        const char* why;
        GroupSetup outer, inner;
        float alpha;
        bool interactable, blocksRaycasts;
    };
    // Two rows prove that a group is left out, not merely outvoted. With the inner group ignoring
    // its parents the alpha is 0.5, not 0.5 * 0.5 = 0.25, and the disabled outer group leaves 1.0
    // despite its own 0.5.
    const Case cases[] = {
        {"alphas multiply", {0.5f}, {0.5f}, 0.25f, true, true},
        {"outer not interactable", {1.0f, false}, {}, 1.0f, false, true},
        {"inner not blocking", {}, {1.0f, true, false}, 1.0f, true, false},
        {"outer lock reaches the leaf", {1.0f, true, false}, {0.5f}, 0.5f, true, false},
        {"ignoring parents cuts the outer group off", {0.5f, false, false}, {0.5f, true, true, true}, 0.5f, true, true},
        {"a disabled group counts for nothing", {0.5f, false, false, false, false}, {}, 1.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameObject* outer = GameObject::Create("Outer");
        GameObject* inner = GameObject::Create("Inner", outer->transform());
        GameObject* leaf = GameObject::Create("Leaf", inner->transform());
        Apply(outer->AddComponent<CanvasGroup>(), c.outer);
        Apply(inner->AddComponent<CanvasGroup>(), c.inner);
        EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), c.alpha);
        EXPECT_EQ(CanvasGroup::EffectiveInteractable(leaf), c.interactable);
        EXPECT_EQ(CanvasGroup::EffectiveBlocksRaycasts(leaf), c.blocksRaycasts);
    }
}

TEST_F(CanvasGroupTest, RaycastBlockerIsTheNearestGroupThatLetsRaycastsThrough) {
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", panel->transform());
    root->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(CanvasGroup::RaycastBlocker(leaf)->gameObject(), root);
    // The root's flag stays false here, so both groups qualify and the nearer one has to win.
    panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(CanvasGroup::RaycastBlocker(leaf)->gameObject(), panel);
}

TEST_F(CanvasGroupTest, AlphaIsClampedIntoTheUnitRange) {
    auto* group = Spawn<CanvasGroup>();
    // NaN needs its own row because it compares false with both bounds, so a plain clamp would let
    // it through.
    const float cases[][2] = {
        {-0.5f, 0.0f}, {0.3f, 0.3f}, {1.5f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& [given, kept] : cases) {
        group->SetAlpha(given);
        EXPECT_EQ(group->Alpha(), kept) << given;
    }
}

}  // namespace
