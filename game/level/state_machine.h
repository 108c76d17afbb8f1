#pragma once

#include <string>

namespace Corvane {

// A state of a StateMachine; each hook does nothing unless a derived state says otherwise.
class State {
public:
    virtual ~State() = default;
    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}
};

// Runs one state at a time. The states are owned by whoever made them and must outlive their time
// as the current state.
class StateMachine final {
public:
    // Null before the first transition. Setting it calls no hook and leaves the name as it was.
    State* CurrentState() const { return _currentState; }
    void SetCurrentState(State* state) { _currentState = state; }
    // The current state's type name without its namespaces, for inspection; empty before the first
    // transition.
    const std::string& CurrentStateName() const { return _currentStateName; }

    // Nothing when `nextState` is the current state or null; otherwise Exit of the current state,
    // if any, then `nextState` becomes current and gets Enter.
    void TransitionTo(State* nextState);
    // Update of the current state, if any.
    void Update();

private:
    State* _currentState = nullptr;
    std::string _currentStateName;
};

}  // namespace Corvane
