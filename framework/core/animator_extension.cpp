/*
 * Answers questions about an animator by linear search, over its parameters or over its
 * controller's clips. Clip lookups go through ClipsOf, which turns a missing controller into an
 * empty list, so the searches need no null check of their own. Clips are matched by name without
 * regard to case, or by object identity; parameters are matched by type and exact name.
 */
#include "framework/core/animator_extension.h"

#include "engine/render/animator.h"
#include "framework/core/string_extension.h"

#include <algorithm>

namespace Mosskit {
namespace {

using ClipList = std::vector<std::shared_ptr<const engine::AnimationClip>>;

ClipList ClipsOf(const engine::Animator& animator) {
    const engine::AnimatorController* controller = animator.Controller();
    return controller != nullptr ? controller->AnimationClips() : ClipList();
}

// Both names lower-cased and compared. Each lower-cased text containing the other means they are
// equal; comparing upper-cased texts instead would also match letters that only share a capital
// (the two Greek small sigmas).
bool SameNameIgnoringCase(std::string_view clipName, std::string_view animationName) {
    // "Run" against "RunFast" passes one direction and fails the other, so a mere part of a name
    // is not a match.
    return StringExtension::Contains(clipName, animationName, true) &&
           StringExtension::Contains(animationName, clipName, true);
}

}  // namespace

bool AnimatorExtension::HasParameterOfType(const engine::Animator& animator, std::optional<std::string_view> paramName,
                                           engine::AnimatorControllerParameterType paramType) {
    // Tests for an absent name first, because the search below dereferences it.
    if (!paramName || paramName->empty()) return false;
    const auto& parameters = animator.Parameters();
    return std::any_of(parameters.begin(), parameters.end(), [&](const engine::AnimatorControllerParameter& p) {
        // A parameter with the right name but another type does not count.
        return p.type == paramType && p.name == *paramName;
    });
}

bool AnimatorExtension::ContainsAnimation(const engine::Animator& animator, std::string_view animationName) {
    std::shared_ptr<const engine::AnimationClip> clip;
    return TryGetAnimation(animator, animationName, clip);
}

bool AnimatorExtension::ContainsAnimation(const engine::Animator& animator,
                                          const engine::AnimationClip& animationClip) {
    const ClipList clips = ClipsOf(animator);
    // Compares addresses, so a copy of the clip with the same name and content is not found.
    return std::any_of(clips.begin(), clips.end(), [&](const auto& clip) { return clip.get() == &animationClip; });
}

bool AnimatorExtension::TryGetAnimation(const engine::Animator& animator, std::string_view animationName,
                                        std::shared_ptr<const engine::AnimationClip>& animationClip) {
    // Cleared before the search, so a miss cannot leave the caller holding a clip from an earlier
    // lookup.
    animationClip = nullptr;
    for (const auto& clip : ClipsOf(animator)) {
        if (SameNameIgnoringCase(clip->name, animationName)) {
            animationClip = clip;
            return true;
        }
    }
    return false;
}

}  // namespace Mosskit
