/*
 * Runs a StateMachine over two states that record their hooks, and checks which hooks a transition
 * calls and in what order. Both states write to one vector, so the order between them is visible
 * too.
 */
#include "game/level/state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Corvane::State;
using Corvane::StateMachine;

// Writes each hook it gets into a shared trace.
class Traced : public State {
public:
    Traced(std::vector<std::string>& trace, std::string name) : _trace(trace), _name(std::move(name)) {}
    void Enter() override { _trace.push_back(_name + ".Enter"); }
    void Update() override { _trace.push_back(_name + ".Update"); }
    void Exit() override { _trace.push_back(_name + ".Exit"); }

private:
    // Held by reference, so the vector must outlive the state.
    std::vector<std::string>& _trace;
    std::string _name;
};

// Two separate types are needed because CurrentStateName gives the class name, "CoverState", not
// the "cover" passed in.
class AimState final : public Traced {
    using Traced::Traced;
};
class CoverState final : public Traced {
    using Traced::Traced;
};

TEST(StateMachineTest, TransitionExitsTheCurrentStateThenEntersTheNextAndNamesIt) {
    std::vector<std::string> trace;
    AimState aim(trace, "aim");
    CoverState cover(trace, "cover");
    StateMachine machine;
    // With no state set yet, Update does nothing; the trace below starts with "aim.Enter".
    machine.Update();

    machine.TransitionTo(&aim);
    machine.Update();
    machine.TransitionTo(&cover);

    EXPECT_EQ(trace, (std::vector<std::string>{"aim.Enter", "aim.Update", "aim.Exit", "cover.Enter"}));
    EXPECT_EQ(machine.CurrentState(), &cover);
    EXPECT_EQ(machine.CurrentStateName(), "CoverState");
}

TEST(StateMachineTest, TransitionToTheCurrentStateCallsNoHook) {
    std::vector<std::string> trace;
    AimState aim(trace, "aim");
    StateMachine machine;
    machine.TransitionTo(&aim);
    trace.clear();

    machine.TransitionTo(&aim);
    // A null target is ignored: the current state gets no Exit and stays current.
    machine.TransitionTo(nullptr);

    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(machine.CurrentState(), &aim);
}

}  // namespace
