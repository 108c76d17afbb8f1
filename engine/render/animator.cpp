/*
 * Plays a controller's states without poses, tracking only a position counted in passes of the
 * current clip. Each update moves that position, raises the clip events it crossed, then takes at
 * most one transition. Parameter values and name hashes sit in vectors parallel to the
 * controller's parameter list, so one index serves all three. Handlers may call back into the
 * animator in the middle of an update, and an entry counter that grows with each state entry or
 * restart tells the update that its view is out of date.
 */
#include "engine/render/animator.h"

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/safe_call.h"
#include "engine/core/time.h"
#include "engine/render/animation_event_receiver.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace engine {
namespace {
// A runaway speed on a short looping clip could pass through thousands of passes in one frame;
// events are raised for this many passes at most.
constexpr int64_t kMaxPassesPerUpdate = 64;

// Whether an advance from `from` to `to` reaches `moment`; the entry moment itself counts only in
// the first update after the state was entered.
bool Reaches(double moment, double from, double to, bool atEntry) {
    // The interval is open at `from` and closed at `to`, so a moment on the border of two updates
    // counts once: 1.0 is reached by 0.9 to 1.0 and not again by 1.0 to 1.1.
    return (atEntry ? moment >= from : moment > from) && moment <= to;
}

bool IsBoolKind(AnimatorControllerParameterType type) {
    return type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
}
}  // namespace

// Computes the CRC-32 of the name's bytes, lowest bit first. The subtraction turns the low bit
// into a mask of all ones or all zeros, which applies the polynomial without a branch. The result
// keeps its bit pattern as a signed value, so ids may be negative; an empty name gives 0.
int32_t Animator::StringToHash(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char c : name) {
        crc ^= static_cast<uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return std::bit_cast<int32_t>(~crc);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // The restart happens right here, so a pending one is cancelled. Parameters set on a disabled
    // animator after this call then survive its next enable.
    _restartOnEnable = false;
    Restart();
}

const std::vector<AnimatorControllerParameter>& Animator::Parameters() const {
    static const std::vector<AnimatorControllerParameter> kNone;
    return _controller ? _controller->parameters : kNone;
}

// The trigger stays set until a transition that names it in a condition is taken, ResetTrigger
// clears it, or a restart restores the defaults.
void Animator::SetTrigger(std::string_view name) {
    const int index = FindParameter(name, AnimatorControllerParameterType::Trigger);
    if (index >= 0) _values[index].b = true;
}

void Animator::SetTrigger(int32_t id) {
    const int index = FindParameter(id, AnimatorControllerParameterType::Trigger);
    if (index >= 0) _values[index].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    const int index = FindParameter(name, AnimatorControllerParameterType::Trigger);
    if (index >= 0) _values[index].b = false;
}

void Animator::ResetTrigger(int32_t id) {
    const int index = FindParameter(id, AnimatorControllerParameterType::Trigger);
    if (index >= 0) _values[index].b = false;
}

bool Animator::GetBool(std::string_view name) const {
    // Reading accepts a trigger as well, whereas SetBool on a trigger logs a warning and changes
    // nothing.
    const int index = FindParameter(name, AnimatorControllerParameterType::Bool, true);
    return index >= 0 && _values[index].b;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int index = FindParameter(name, AnimatorControllerParameterType::Bool);
    if (index >= 0) _values[index].b = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = FindParameter(name, AnimatorControllerParameterType::Float);
    return index >= 0 ? _values[index].f : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = FindParameter(name, AnimatorControllerParameterType::Float);
    if (index >= 0) _values[index].f = value;
}

int32_t Animator::GetInteger(std::string_view name) const {
    const int index = FindParameter(name, AnimatorControllerParameterType::Int);
    return index >= 0 ? _values[index].i : 0;
}

void Animator::SetInteger(std::string_view name, int32_t value) {
    const int index = FindParameter(name, AnimatorControllerParameterType::Int);
    if (index >= 0) _values[index].i = value;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!RequireController()) return;
    const AnimatorState* state = _controller->FindState(stateName);
    if (state == nullptr) {
        Log::Warning("Animator.GotoState: State could not be found", this);
        return;
    }
    // The time counts passes: 1.5 starts halfway through the second pass of a looping clip. Events
    // at the entry moment are not raised here but in the next Update.
    Enter(*state, std::isnan(normalizedTime) ? 0.0 : std::max(0.0, static_cast<double>(normalizedTime)));
}

const std::string& Animator::GetCurrentStateName() const {
    static const std::string kNone;
    return _state != nullptr ? _state->name : kNone;
}

bool Animator::IsInState(std::string_view stateName) const { return _state != nullptr && _state->name == stateName; }

void Animator::OnEnable() {
    if (!_restartOnEnable) return;
    _restartOnEnable = false;
    Restart();
}

// Only marks the restart: state and parameter values remain readable while disabled and return to
// their defaults at the next enable.
void Animator::OnDisable() { _restartOnEnable = true; }

void Animator::Update() {
    if (_state == nullptr) return;
    const float frame = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // std::max keeps 0 for a NaN product as well as for a negative one.
    const double seconds = std::max(0.0, static_cast<double>(frame) * speed * _state->speed);
    const double from = _normalizedTime;
    // With a frame of 0.5 s, speed 1, a state speed of 2 and a clip of 4 s, the position grows by
    // 1 / 4 = 0.25.
    const double to = from + seconds / StateLength();
    // Both the entry flag and the position are settled before any handler runs. Written
    // afterwards, they would overwrite the values that a Play inside a handler had just set.
    const bool atEntry = std::exchange(_atEntry, false);
    _normalizedTime = to;

    // A counter rather than the state pointer, because playing the same state again leaves the
    // pointer equal.
    const uint64_t entries = _entries;
    RaiseEvents(from, to, atEntry);
    // A handler that played another state (or changed the controller) has decided what comes next.
    if (_entries != entries || _state == nullptr) return;
    TryTransition(from, to, atEntry);
}

// Returns an index valid in `_values` too, or -1 after logging a warning. The first parameter with
// the name decides, so a type mismatch ends the search.
int Animator::FindParameter(std::string_view name, AnimatorControllerParameterType type, bool orTrigger) const {
    if (!RequireController()) return -1;
    const auto& parameters = _controller->parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name != name) continue;
        const auto actual = parameters[i].type;
        if (actual == type || (orTrigger && actual == AnimatorControllerParameterType::Trigger))
            return static_cast<int>(i);
        Log::Warning(fmt::format("Parameter '{0}' is of type {1}, not {2}.", name, EnumName(actual), EnumName(type)),
                     this);
        return -1;
    }
    Log::Warning(fmt::format("Parameter '{0}' does not exist.", name), this);
    return -1;
}

// Only translates the hash to a name; the lookup by name then applies the same type check and
// warnings.
int Animator::FindParameter(int32_t id, AnimatorControllerParameterType type) const {
    if (!RequireController()) return -1;
    for (size_t i = 0; i < _hashes.size(); ++i)
        if (_hashes[i] == id) return FindParameter(_controller->parameters[i].name, type);
    Log::Warning(fmt::format("Parameter 'Hash {0}' does not exist.", id), this);
    return -1;
}

bool Animator::RequireController() const {
    if (_controller) return true;
    Log::Warning("Animator is not playing an AnimatorController", this);
    return false;
}

void Animator::Restart() {
    _values.clear();
    _hashes.clear();
    // The state belongs to a controller that may have been replaced, so the pointer must not
    // outlive this call.
    _state = nullptr;
    // Counted even when no state is entered, so an update in progress also notices that its
    // controller was removed. Entering the default state counts again, which is harmless as the
    // counter is only compared for equality.
    ++_entries;
    if (!_controller) return;
    // Values and hashes are pushed in parameter order; the index lookups rely on that.
    for (const AnimatorControllerParameter& parameter : _controller->parameters) {
        _values.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
        _hashes.push_back(StringToHash(parameter.name));
    }
    if (const AnimatorState* state = _controller->DefaultState()) Enter(*state, 0.0);
}

// Stores a pointer into the controller, which `_controller` keeps alive. Parameter values carry
// over from one state to the next.
void Animator::Enter(const AnimatorState& state, double normalizedTime) {
    _state = &state;
    _normalizedTime = normalizedTime;
    _atEntry = true;
    ++_entries;
}

// Needs a current state. The result is always above zero, so callers can divide by it.
float Animator::StateLength() const {
    const AnimationClip* clip = _state->motion.get();
    return clip != nullptr && clip->length > 0.0f ? clip->length : 1.0f;
}

void Animator::RaiseEvents(double from, double to, bool atEntry) {
    // Held for the dispatch: a handler may replace the controller that owns the state and clip.
    const std::shared_ptr<const AnimatorController> controller = _controller;
    const std::shared_ptr<const AnimationClip> clip = _state->motion;
    if (!clip || clip->events.empty()) return;

    // Moments in passes of the clip: pass k plays the clip from k to k + 1. A clip that does not
    // loop plays one pass and then holds its last frame.
    const double length = StateLength();
    // Going from 1.9 to 2.3 on a looping clip scans passes 1 and 2: an event at mark 0.95 falls
    // due at 1.95 and one at mark 0.1 at 2.1. Passes beyond the cap are lost, not postponed, since
    // the position has already moved on.
    const int64_t firstPass = clip->loop ? static_cast<int64_t>(std::floor(from)) : 0;
    const int64_t lastPass =
        clip->loop ? std::min(static_cast<int64_t>(std::floor(to)), firstPass + kMaxPassesPerUpdate - 1) : 0;
    std::vector<std::pair<double, size_t>> due;
    for (int64_t pass = firstPass; pass <= lastPass; ++pass) {
        for (size_t i = 0; i < clip->events.size(); ++i) {
            const double mark = clip->events[i].time / length;
            // Events placed outside the clip never fire.
            if (mark < 0.0 || mark > 1.0) continue;
            const double moment = static_cast<double>(pass) + mark;
            if (Reaches(moment, from, to, atEntry)) due.emplace_back(moment, i);
        }
    }
    // Stability settles ties: an event at the end of pass 0 and one at the start of pass 1 both
    // fall at 1.0, and the earlier pass goes first.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const Ref<Animator> self(this);
    const uint64_t entries = _entries;
    for (const auto& [moment, index] : due) {
        Dispatch(clip->events[index], *clip);
        // The remaining events belong to the state that was playing, so they are dropped once a
        // handler has entered a state, restarted or disabled the animator.
        if (!self || _entries != entries || !IsActiveAndEnabled()) return;
    }
}

void Animator::Dispatch(const AnimationEvent& event, const AnimationClip& clip) {
    // Collected first: a receiver may add or destroy components of this object.
    std::vector<std::pair<Ref<Component>, IAnimationEventReceiver*>> receivers;
    for (Component* component : gameObject()->GetComponents<Component>())
        if (auto* receiver = ComponentCast<IAnimationEventReceiver>(component))
            receivers.emplace_back(component, receiver);
    if (receivers.empty()) {
        Log::Error(fmt::format("AnimationEvent '{0}' on animation '{1}' has no receiver! Are you missing a component?",
                               event.functionName, clip.name),
                   this);
        return;
    }
    // Copied once before the first call, so every receiver hears the same state name even if an
    // earlier one plays another state.
    const AnimationEventArgs args{event.floatParameter, event.intParameter, event.stringParameter,
                                  event.time,           clip.name,          _state->name};
    // The reference is tested right before each call, as an earlier receiver may have destroyed
    // this component; the bare interface pointer could not show that.
    for (auto& [component, receiver] : receivers)
        if (component) SafeCall(component.Get(), [&] { receiver->OnAnimationEvent(event.functionName, args); });
}

// Transitions from any state are tried before the state's own, each list in order, and the first
// that yields a destination wins. One whose destination state is not found is passed over and
// spends no triggers.
void Animator::TryTransition(double from, double to, bool atEntry) {
    const AnimatorStateTransition* taken = nullptr;
    const AnimatorState* destination = nullptr;
    for (const auto* list : {&_controller->anyStateTransitions, &_state->transitions}) {
        for (const AnimatorStateTransition& transition : *list) {
            destination = Destination(transition, from, to, atEntry);
            if (destination != nullptr) {
                taken = &transition;
                break;
            }
        }
        if (taken != nullptr) break;
    }
    if (taken == nullptr) return;
    // The triggers the transition used are spent.
    for (const AnimatorCondition& condition : taken->conditions) {
        const auto& parameters = _controller->parameters;
        for (size_t i = 0; i < parameters.size(); ++i)
            if (parameters[i].name == condition.parameter &&
                parameters[i].type == AnimatorControllerParameterType::Trigger)
                _values[i].b = false;
    }
    // The new state starts at 0 whatever the overshoot: leaving at exit time 1.0 with the position
    // at 1.2 does not carry the 0.2 over.
    Enter(*destination, 0.0);
}

const AnimatorState* Animator::Destination(const AnimatorStateTransition& transition, double from, double to,
                                           bool atEntry) const {
    if (transition.hasExitTime) {
        const double exit = transition.exitTime;
        bool reached = false;
        // With exit time 0.75, moving from 1.6 to 1.8 reaches 1.75 in pass 1, while moving from
        // 1.8 to 2.7 reaches neither 1.75 nor 2.75.
        if (exit < 1.0) {
            // Below 1 the exit moment comes once a pass.
            for (double pass = std::max(0.0, std::floor(from)); pass <= std::floor(to) && !reached; ++pass)
                reached = Reaches(pass + exit, from, to, atEntry);
        } else {
            // From 1 up, the exit is a single moment after entry. If the conditions fail in the
            // update that crosses it, the transition has no further chance until the state is
            // entered again.
            reached = Reaches(exit, from, to, atEntry);
        }
        if (!reached) return nullptr;
    } else if (transition.conditions.empty()) {
        // With neither an exit time nor a condition, nothing could trigger the transition, so it
        // is never taken.
        return nullptr;
    }
    // All conditions must hold in the same update that reaches the exit time.
    for (const AnimatorCondition& condition : transition.conditions)
        if (!ConditionHolds(condition)) return nullptr;
    return _controller->FindState(transition.destinationState);
}

// A condition on an unknown parameter, or with a mode that does not suit the parameter's type, is
// false and logs nothing. So IfNot on a number fails rather than holding.
bool Animator::ConditionHolds(const AnimatorCondition& condition) const {
    const auto& parameters = _controller->parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name != condition.parameter) continue;
        const Value& value = _values[i];
        const bool boolKind = IsBoolKind(parameters[i].type);
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                return boolKind && value.b;
            case AnimatorConditionMode::IfNot:
                return boolKind && !value.b;
            default:
                break;
        }
        if (boolKind) return false;
        // Double represents each 32-bit integer exactly, whereas float would turn 16'777'217 into
        // 16'777'216 and blur the equality modes.
        const double number =
            parameters[i].type == AnimatorControllerParameterType::Float ? value.f : static_cast<double>(value.i);
        switch (condition.mode) {
            case AnimatorConditionMode::Greater:
                return number > condition.threshold;
            case AnimatorConditionMode::Less:
                return number < condition.threshold;
            case AnimatorConditionMode::Equals:
                return number == condition.threshold;
            case AnimatorConditionMode::NotEqual:
                return number != condition.threshold;
            default:
                return false;
        }
    }
    return false;
}

}  // namespace engine
