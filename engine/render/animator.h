#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/enum_names.h"
#include "engine/render/animator_controller.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorUpdateMode : int32_t { Normal, UnscaledTime };

// Plays an AnimatorController on its object: one state at a time, parameters the game sets, and
// transitions between states. No poses are computed; the animator keeps the state, its normalized
// time (passes of the state's clip since it was entered: 1.5 is half-way through the second) and
// raises the clips' animation events on the object's IAnimationEventReceiver components.
//
// Time advances in Update, by the frame time (scaled, or unscaled with UnscaledTime) times `speed`
// times the state's speed; playing backwards is not simulated (a negative speed holds the time).
// Each update first raises the events the advance passed, then takes at most one transition. A
// disabled animator holds; enabled again, it starts over from its default state with the default
// parameter values, as the engine's default did.
class Animator final : public Behaviour {
public:
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // The 32-bit id of a parameter or state name (CRC-32 of its characters), for the id forms below.
    static int32_t StringToHash(std::string_view name);

    // Null when none is set.
    const AnimatorController* Controller() const { return _controller.get(); }
    // Parameters take their defaults and the default state starts; null stops the animator.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // The controller's parameters; empty without a controller.
    const std::vector<AnimatorControllerParameter>& Parameters() const;

    // A name the controller does not have, or of another kind, logs a warning and changes nothing;
    // getters then give false, 0 or 0.
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    // Reads a bool or a trigger.
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int32_t GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int32_t value);

    // Enters the state at once, at that normalized time; an unknown state logs a warning.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Empty without a controller or state.
    const std::string& GetCurrentStateName() const;
    bool IsInState(std::string_view stateName) const;
    float NormalizedTime() const { return static_cast<float>(_normalizedTime); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // A parameter's current value; the field its kind names is the one in use.
    struct Value {
        float f = 0.0f;
        int32_t i = 0;
        bool b = false;
    };

    // The index of the parameter, or -1 after a warning.
    int FindParameter(std::string_view name, AnimatorControllerParameterType type, bool orTrigger = false) const;
    int FindParameter(int32_t id, AnimatorControllerParameterType type) const;
    bool RequireController() const;
    void Restart();
    void Enter(const AnimatorState& state, double normalizedTime);
    float StateLength() const;
    void RaiseEvents(double from, double to, bool atEntry);
    void Dispatch(const AnimationEvent& event, const AnimationClip& clip);
    void TryTransition(double from, double to, bool atEntry);
    // The state the transition leads to when it is taken in this advance, else null.
    const AnimatorState* Destination(const AnimatorStateTransition& transition, double from, double to,
                                     bool atEntry) const;
    bool ConditionHolds(const AnimatorCondition& condition) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Value> _values;    // by parameter index
    std::vector<int32_t> _hashes;  // by parameter index
    const AnimatorState* _state = nullptr;
    double _normalizedTime = 0.0;
    bool _atEntry = false;  // the next update also covers the entry moment itself
    bool _restartOnEnable = false;
    uint64_t _entries = 0;  // counts state entries, so an event handler's Play is noticed
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AnimatorUpdateMode, Normal, UnscaledTime);
