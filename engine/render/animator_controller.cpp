/*
 * Finds states and gathers clips by scanning the controller's own vectors in order; a returned
 * state points into `states`, so it lasts only while that vector is left unchanged.
 */
#include "engine/render/animator_controller.h"

#include <algorithm>

namespace engine {

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    for (const AnimatorState& state : states)
        if (state.name == stateName) return &state;
    return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
    if (!defaultState.empty()) return FindState(defaultState);
    return states.empty() ? nullptr : &states.front();
}

std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::AnimationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    // Clips are compared by pointer, so states playing x, nothing, y, x give {x, y}.
    for (const AnimatorState& state : states)
        if (state.motion && std::find(clips.begin(), clips.end(), state.motion) == clips.end())
            clips.push_back(state.motion);
    return clips;
}

}  // namespace engine
