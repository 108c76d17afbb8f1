#include "engine/async/routine_scheduler.h"

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {
// Time waits end within this margin of their target, so that a sum of frame deltas that is off by
// rounding (60 frames of 1/60 s) still ends a one-second wait on the 60th frame.
constexpr double kTimeMargin = 1e-6;

// The owner as a log context, or null once it is gone (destroyed at once from inside the routine).
Object* LiveOwner(const detail::RoutineState& routine) {
    return routine.ownerLife && routine.ownerLife->alive ? routine.owner : nullptr;
}
}  // namespace

namespace detail {

Wait MakeWait(Wait::Kind kind, double seconds, std::function<bool()> predicate) {
    return World::Current().Scheduler().MakeWait(kind, seconds, std::move(predicate));
}

void SetRoutineWait(RoutineState& routine, Wait wait) { routine.wait = std::move(wait); }

void SuspendTaskOnWait(std::coroutine_handle<> frame, Wait wait) {
    World::Current().Scheduler().AddTaskWait(frame, std::move(wait));
}

namespace {
// Resumes a routine that waits on a task; dropped uncalled, it ends the routine instead, since
// nothing can complete that task any more.
struct TaskResumer {
    std::weak_ptr<RoutineState> routine;
    bool called = false;
    ~TaskResumer() {
        if (called) return;
        auto state = routine.lock();
        if (state && !state->finished && World::HasCurrent()) World::Current().Scheduler().Cancel(*state);
    }
    void Resume() {
        called = true;
        auto state = routine.lock();
        if (!state || state->finished || state->cancelled || state->wait.kind != Wait::Kind::Task) return;
        if (World::HasCurrent()) World::Current().Scheduler().Resume(state);
    }
};
}  // namespace

std::function<void()> SuspendRoutineOnTask(RoutineState& routine) {
    routine.wait = Wait{};
    routine.wait.kind = Wait::Kind::Task;
    auto resumer = std::make_shared<TaskResumer>();
    resumer->routine = routine.weak_from_this();
    return [resumer] { resumer->Resume(); };
}

}  // namespace detail

void Routine::promise_type::unhandled_exception() {
    if (state != nullptr) {
        state->faulted = true;
        Log::Exception(std::current_exception(), LiveOwner(*state));
    }
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> handle) noexcept {
    detail::RoutineState* state = handle.promise().state;
    state->frames.pop_back();
    handle.destroy();
    if (!state->faulted && !state->cancelled && !state->frames.empty()) return state->frames.back();
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    detail::RoutineState* state = parent.promise().state;
    child.promise().state = state;
    state->frames.push_back(child);
    return std::exchange(child, {});
}

bool RoutineHandle::IsRunning() const {
    auto state = _state.lock();
    return state && !state->finished;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

detail::Wait RoutineScheduler::MakeWait(detail::Wait::Kind kind, double seconds, std::function<bool()> predicate) {
    const Clock& clock = _world.GetClock();
    detail::Wait wait;
    wait.kind = kind;
    wait.frame = clock.frameCount;
    wait.serial = ++_serial;
    // Most waits have none; moving an empty one still costs a swap and a release.
    if (predicate) wait.predicate = std::move(predicate);
    if (kind == detail::Wait::Kind::ScaledTime) wait.target = clock.scaledTime + seconds;
    if (kind == detail::Wait::Kind::RealTime) wait.target = clock.realTime + seconds;
    return wait;
}

std::shared_ptr<detail::RoutineState> RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return nullptr;
    auto state = std::make_shared<detail::RoutineState>();
    state->owner = owner;
    if (owner != nullptr) state->ownerLife = owner->LifeToken();
    handle.promise().state = state.get();
    state->frames.push_back(handle);
    _routines.push_back(state);
    // Registered with its owner before the first step, which may already deactivate the owner.
    if (owner != nullptr) owner->_routines.push_back(state);
    Resume(state);
    return state;
}

void RoutineScheduler::Resume(const std::shared_ptr<detail::RoutineState>& routine) {
    // A copy: the caller's reference may go with what the routine does.
    const std::shared_ptr<detail::RoutineState> keepAlive = routine;
    Resume(*keepAlive);
}

void RoutineScheduler::Resume(detail::RoutineState& routine) {
    if (routine.running || routine.finished || routine.frames.empty()) return;
    // A task may complete while the owner's object is being deactivated, before its routines
    // were stopped: such a routine ends instead of running on an inactive object.
    if (routine.owner != nullptr && (!routine.ownerLife->alive || !routine.owner->gameObject()->ActiveInHierarchy())) {
        Cancel(routine);
        return;
    }
    routine.wait = detail::Wait{};
    routine.running = true;
    // A copy: the routine pushes nested frames while it runs.
    const std::coroutine_handle<> top = routine.frames.back();
    top.resume();
    routine.running = false;
    if (routine.cancelled || routine.faulted) DestroyFrames(routine);
    if (routine.frames.empty()) routine.finished = true;
}

void RoutineScheduler::Cancel(detail::RoutineState& routine) {
    if (routine.finished) return;
    routine.cancelled = true;
    if (routine.running) return;  // Resume destroys the frames once the routine suspends
    DestroyFrames(routine);
    routine.finished = true;
}

void RoutineScheduler::DestroyFrames(detail::RoutineState& routine) {
    // Finished first: a frame going away may end the routine again (a task source among its
    // locals drops the routine's own wait), which must not destroy the frames below meanwhile.
    routine.finished = true;
    // Top first: a child frame's locals may refer to its parent's.
    while (!routine.frames.empty()) {
        auto frame = routine.frames.back();
        routine.frames.pop_back();
        frame.destroy();
    }
}

void RoutineScheduler::AddTaskWait(std::coroutine_handle<> frame, detail::Wait wait) {
    _taskWaits.push_back(
        std::make_shared<TaskWait>(TaskWait{std::move(wait), std::make_shared<detail::FrameOwner>(frame)}));
}

bool RoutineScheduler::IsReady(const detail::Wait& wait) const {
    const Clock& clock = _world.GetClock();
    if (wait.frame >= clock.frameCount) return false;
    switch (wait.kind) {
        case detail::Wait::Kind::Frame:
            return true;
        case detail::Wait::Kind::ScaledTime:
            return clock.scaledTime + kTimeMargin >= wait.target;
        case detail::Wait::Kind::RealTime:
            return clock.realTime + kTimeMargin >= wait.target;
        case detail::Wait::Kind::Condition:
            return !wait.predicate || wait.predicate();
        default:
            return false;
    }
}

void RoutineScheduler::ResumeWaiting() {
    // Index loops: resumed code may start routines or task waits; those began this frame and are
    // not ready until the next one anyway. The states themselves stay where they are until the
    // prune at the end, however the lists grow meanwhile, so they are used without a copy.
    size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        detail::RoutineState* routine = _routines[i].get();
        if (routine->finished || routine->running) continue;
        bool ready = false;
        // The predicate runs on captures in the routine's frame: while it runs the routine counts
        // as running, so ending it from there (deactivating or destroying the owner, stopping it)
        // only marks it, and its frames go once the predicate has returned.
        routine->running = true;
        try {
            ready = IsReady(routine->wait);
        } catch (...) {
            Log::Exception(std::current_exception(), LiveOwner(*routine));
            routine->cancelled = true;
        }
        routine->running = false;
        if (routine->cancelled) {
            DestroyFrames(*routine);
            continue;
        }
        if (ready) Resume(*routine);
    }
    size_t waits = _taskWaits.size();
    for (size_t i = 0; i < waits && i < _taskWaits.size(); ++i) {
        auto entry = _taskWaits[i];
        if (!entry->frame || !entry->frame->handle) continue;
        bool ready = false;
        try {
            ready = IsReady(entry->wait);
        } catch (...) {
            // The awaiting task gets the exception at its co_await, once.
            if (entry->wait.error != nullptr) *entry->wait.error = std::current_exception();
            ready = true;
        }
        if (ready) {
            auto frame = std::move(entry->frame);
            frame->Resume();
        }
    }
    Prune();
}

void RoutineScheduler::ResumeEndOfFrame() {
    uint64_t passStart = _serial;
    size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        detail::RoutineState* routine = _routines[i].get();
        if (routine->finished || routine->running) continue;
        if (routine->wait.kind == detail::Wait::Kind::EndOfFrame && routine->wait.serial <= passStart) {
            Resume(*routine);
        }
    }
    size_t waits = _taskWaits.size();
    for (size_t i = 0; i < waits && i < _taskWaits.size(); ++i) {
        auto entry = _taskWaits[i];
        if (entry->frame && entry->frame->handle && entry->wait.kind == detail::Wait::Kind::EndOfFrame &&
            entry->wait.serial <= passStart) {
            auto frame = std::move(entry->frame);
            frame->Resume();
        }
    }
    Prune();
}

void RoutineScheduler::Prune() {
    // Letting an entry go can run user code (the last reference to a predicate's captures) that
    // starts routines or waits: the entries are held here until the lists are whole again.
    const auto routineEnded = [](const auto& routine) { return routine->finished; };
    const auto waitEnded = [](const auto& wait) { return !wait->frame || !wait->frame->handle; };
    // Most frames end nothing.
    if (std::none_of(_routines.begin(), _routines.end(), routineEnded) &&
        std::none_of(_taskWaits.begin(), _taskWaits.end(), waitEnded))
        return;
    std::vector<std::shared_ptr<detail::RoutineState>> endedRoutines;
    std::vector<std::shared_ptr<TaskWait>> endedWaits;
    std::copy_if(_routines.begin(), _routines.end(), std::back_inserter(endedRoutines), routineEnded);
    std::copy_if(_taskWaits.begin(), _taskWaits.end(), std::back_inserter(endedWaits), waitEnded);
    std::erase_if(_routines, routineEnded);
    std::erase_if(_taskWaits, waitEnded);
}

void RoutineScheduler::Clear() {
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& routine : routines) {
        routine->cancelled = true;
        if (!routine->running) DestroyFrames(*routine);
    }
    auto waits = std::move(_taskWaits);
    _taskWaits.clear();
    waits.clear();
}

size_t RoutineScheduler::RoutineCount() const {
    return static_cast<size_t>(
        std::count_if(_routines.begin(), _routines.end(), [](const auto& routine) { return !routine->finished; }));
}

}  // namespace engine
