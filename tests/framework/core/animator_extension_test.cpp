#include "framework/core/animator_extension.h"

#include "engine/render/animator.h"
#include "tests/support/world_fixture.h"

#include <memory>
#include <optional>
#include <string_view>

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using Mosskit::AnimatorExtension;
using Type = engine::AnimatorControllerParameterType;

std::shared_ptr<const AnimationClip> Clip(std::string name) {
    return std::make_shared<const AnimationClip>(AnimationClip{std::move(name), 1.0f, false, {}});
}

class AnimatorExtensionTest : public testing_support::WorldFixture {
protected:
    AnimatorExtensionTest() {
        auto controller = std::make_shared<AnimatorController>();
        controller->parameters = {{"Shoot", Type::Trigger}, {"Speed", Type::Float}};
        // The idle clip plays in two states; the second reload clip only shares the first one's name.
        controller->states = {{"Idle", idle, 1.0f, {}},
                              {"Guard", idle, 1.0f, {}},
                              {"Reload", reload, 1.0f, {}},
                              {"ReloadFast", otherReload, 1.0f, {}}};
        animator->SetController(controller);
    }
    std::shared_ptr<const AnimationClip> idle = Clip("Idle_Loop");
    std::shared_ptr<const AnimationClip> reload = Clip("Reload");
    std::shared_ptr<const AnimationClip> otherReload = Clip("RELOAD");
    Animator* animator = Spawn<Animator>("Tank");
};

TEST_F(AnimatorExtensionTest, HasParameterOfTypeNeedsTheExactNameAndType) {
    struct Case {
        std::optional<std::string_view> name;
        Type type;
        bool expected;
    } cases[] = {
        {"Shoot", Type::Trigger, true},     {"Speed", Type::Float, true},    {"Shoot", Type::Bool, false},
        {"shoot", Type::Trigger, false},    {"Missing", Type::Float, false}, {"", Type::Float, false},
        {std::nullopt, Type::Float, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name.value_or("<absent>")));
        EXPECT_EQ(AnimatorExtension::HasParameterOfType(*animator, c.name, c.type), c.expected);
    }
}

TEST_F(AnimatorExtensionTest, ClipNamesMatchIgnoringCaseAndTheFirstMatchIsReturned) {
    struct Case {
        std::string_view name;
        std::shared_ptr<const AnimationClip> expected;
    } cases[] = {{"idle_loop", idle}, {"Reload", reload}, {"reLOAD", reload}, {"Idle", nullptr}, {"Missing", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        std::shared_ptr<const AnimationClip> found = Clip("stale");
        EXPECT_EQ(AnimatorExtension::TryGetAnimation(*animator, c.name, found), c.expected != nullptr);
        EXPECT_EQ(found, c.expected);
        EXPECT_EQ(AnimatorExtension::ContainsAnimation(*animator, c.name), c.expected != nullptr);
    }
}

TEST_F(AnimatorExtensionTest, ContainsAnimationOfAClipTestsIdentityNotName) {
    EXPECT_TRUE(AnimatorExtension::ContainsAnimation(*animator, *otherReload));
    EXPECT_FALSE(AnimatorExtension::ContainsAnimation(*animator, *Clip("Reload")));
}

TEST_F(AnimatorExtensionTest, AnAnimatorWithoutControllerHasNothing) {
    animator->SetController(nullptr);
    std::shared_ptr<const AnimationClip> found = idle;
    EXPECT_FALSE(AnimatorExtension::HasParameterOfType(*animator, "Shoot", Type::Trigger));
    EXPECT_FALSE(AnimatorExtension::TryGetAnimation(*animator, "Reload", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(AnimatorExtension::ContainsAnimation(*animator, *idle));
}

}  // namespace
