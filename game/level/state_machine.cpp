#include "game/level/state_machine.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace Corvane {
namespace {

// The dynamic type's name as its class declares it: "Corvane::AimState" gives "AimState".
std::string ShortDynamicTypeName(const State& state) {
    const char* mangled = typeid(state).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                &std::free);
    const std::string_view name = status == 0 && demangled ? std::string_view(demangled.get()) : mangled;
    // Template arguments may hold "::" too; only the part before '<' names the namespaces.
    const size_t colons = name.rfind("::", name.find('<'));
    return std::string(colons == std::string_view::npos ? name : name.substr(colons + 2));
}

}  // namespace

void StateMachine::TransitionTo(State* nextState) {
    if (nextState == nullptr || nextState == _currentState) return;
    if (_currentState != nullptr) _currentState->Exit();
    _currentState = nextState;
    _currentStateName = ShortDynamicTypeName(*nextState);
    nextState->Enter();
}

void StateMachine::Update() {
    if (_currentState != nullptr) _currentState->Update();
}

}  // namespace Corvane
