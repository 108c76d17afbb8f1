/*
 * Switches a behaviour on and off and passes its routines to the current world's scheduler. On an
 * inactive object SetEnabled merely stores the flag, which Component::Activate consults later
 * through EnabledSelf.
 */
#include "engine/core/behaviour.h"

#include "engine/async/routine_scheduler.h"
#include "engine/core/world.h"

#include <fmt/format.h>

namespace engine {

Behaviour::~Behaviour() {
    if (World::HasCurrent()) {
        World::Current().RemoveEnabled(this);
        StopAllRoutines();
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!gameObject()->ActiveInHierarchy()) return;
    if (enabled) {
        Activate();
    } else {
        Deactivate();
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject()->ActiveInHierarchy()) {
        Log::Error(fmt::format("Coroutine couldn't be started because the the game object '{0}' is inactive!", Name()),
                   this);
        return {};
    }
    // Drops expired and finished entries on each start, so the list does not grow with every
    // routine ever run.
    std::erase_if(_routines, [](const auto& weak) {
        auto state = weak.lock();
        return !state || state->finished;
    });
    auto state = World::Current().Scheduler().Start(this, std::move(routine));
    return RoutineHandle(state);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    auto state = handle.State();
    // An empty handle, or one owned by another behaviour, is ignored.
    if (state && state->owner == this) World::Current().Scheduler().Cancel(*state);
}

void Behaviour::StopAllRoutines() {
    // The list is taken out first, so changes to _routines during a cancel cannot disturb the
    // loop.
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& weak : routines)
        if (auto state = weak.lock()) World::Current().Scheduler().Cancel(*state);
}

}  // namespace engine
