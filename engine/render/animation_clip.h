#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A call an animation makes at a moment of its clip: the animator on the object hands
// `functionName` and the parameters to the object's IAnimationEventReceiver components.
struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip, 0 to the clip's length
    std::string functionName;
    float floatParameter = 0.0f;
    int32_t intParameter = 0;
    std::string stringParameter;
};

// The facts of an animation the headless animator needs: its name, how long one pass lasts, whether
// it repeats, and its events (in any order). No poses are kept. Clips are shared assets: a
// controller's states hold them by shared pointer, and identity tells two clips of one name apart.
struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds; a length of 0 or less plays as 1 s
    bool loop = false;
    std::vector<AnimationEvent> events;
};

}  // namespace engine
