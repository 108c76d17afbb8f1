#pragma once

#include "engine/core/enum_names.h"
#include "engine/render/animation_clip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The kinds of animator parameter, numbered as the engine numbered them.
enum class AnimatorControllerParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// A named value the game sets and the transitions test. A trigger is a bool that the transition
// it fires clears again.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

// How a condition tests its parameter, numbered as the engine numbered them: If and IfNot test a
// bool or trigger, Greater and Less a float or int against the threshold, Equals and NotEqual an int.
enum class AnimatorConditionMode : int32_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A move to `destinationState`, taken at once (no blending) when every condition holds. With an
// exit time it is tested only in the update that reaches that normalized time (each pass, when the
// exit time is below 1); a transition with neither conditions nor exit time is never taken.
struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized: 1 is the end of the state's first pass
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> motion;  // null: an empty state that lasts 1 s a pass
    float speed = 1.0f;                           // multiplies the animator's speed in this state
    std::vector<AnimatorStateTransition> transitions;
};

// The state machine of an animator, built by a template or a content file and shared, read-only,
// by the animators that play it.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    std::string defaultState;  // empty: the first state
    // Tested before the current state's own transitions, from whatever state is playing; they may
    // lead back into the playing state, which starts it over.
    std::vector<AnimatorStateTransition> anyStateTransitions;

    // Null when there is no state of that name.
    const AnimatorState* FindState(std::string_view stateName) const;
    // The named default state, else the first; null for a controller without states (or whose
    // default names no state).
    const AnimatorState* DefaultState() const;
    // Every distinct clip its states play, in state order.
    std::vector<std::shared_ptr<const AnimationClip>> AnimationClips() const;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AnimatorControllerParameterType, Float, Int, Bool, Trigger);
