#pragma once

#include <cstdint>
#include <string>

namespace engine {

// One animation event as the receiver hears it: the event's parameters and where it came from.
struct AnimationEventArgs {
    float floatParameter = 0.0f;
    int32_t intParameter = 0;
    std::string stringParameter;
    float time = 0.0f;  // the event's moment, seconds into the clip
    std::string clipName;
    std::string stateName;
};

// Implemented by components that handle animation events. The Animator on the same object calls
// every such component on it, disabled ones included, with the event's function name; each
// receiver acts on the names it knows and ignores the others.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;

    virtual void OnAnimationEvent(const std::string& handler, const AnimationEventArgs& args) = 0;

protected:
    IAnimationEventReceiver() = default;
    IAnimationEventReceiver(const IAnimationEventReceiver&) = default;
    IAnimationEventReceiver& operator=(const IAnimationEventReceiver&) = default;
};

}  // namespace engine
