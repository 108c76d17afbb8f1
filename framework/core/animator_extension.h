#pragma once

#include "engine/render/animator_controller.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class Animator;
}

namespace Mosskit {

// Lookups in the state machine an animator plays: its parameters and its controller's clips. An
// animator without a controller has neither.
class AnimatorExtension final {
public:
    // A parameter of exactly that type and name (compared character by character); an absent or
    // empty name gives false.
    static bool HasParameterOfType(const engine::Animator& animator, std::optional<std::string_view> paramName,
                                   engine::AnimatorControllerParameterType paramType);
    // A clip of that name, ignoring case.
    static bool ContainsAnimation(const engine::Animator& animator, std::string_view animationName);
    // That very clip, not merely one of the same name.
    static bool ContainsAnimation(const engine::Animator& animator, const engine::AnimationClip& animationClip);
    // As the name form of ContainsAnimation; animationClip gets the first matching clip, or null.
    static bool TryGetAnimation(const engine::Animator& animator, std::string_view animationName,
                                std::shared_ptr<const engine::AnimationClip>& animationClip);
};

}  // namespace Mosskit
