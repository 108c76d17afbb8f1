#pragma once

#include "engine/async/routine.h"

#include <memory>
#include <vector>

namespace engine {

class World;

// Runs the world's routines and the waits of plain task coroutines. Owned by the World; resumes
// waiting sequences after the updates (ResumeWaiting) and end-of-frame waits at the end of the
// frame (ResumeEndOfFrame).
class RoutineScheduler final {
public:
    explicit RoutineScheduler(World& world) : _world(world) {}
    ~RoutineScheduler();

    std::shared_ptr<detail::RoutineState> Start(Behaviour* owner, Routine routine);
    void Resume(const std::shared_ptr<detail::RoutineState>& routine);
    // Ends the routine without finishing it. Safe from inside the routine itself or its wait's
    // predicate: its frames are then destroyed as soon as it suspends or the predicate returns.
    void Cancel(detail::RoutineState& routine);
    void AddTaskWait(std::coroutine_handle<> frame, detail::Wait wait);

    void ResumeWaiting();
    void ResumeEndOfFrame();
    // Drops every routine and task wait (world teardown).
    void Clear();

    size_t RoutineCount() const;
    detail::Wait MakeWait(detail::Wait::Kind kind, double seconds, std::function<bool()> predicate);

private:
    struct TaskWait {
        detail::Wait wait;
        std::shared_ptr<detail::FrameOwner> frame;
    };
    void Resume(detail::RoutineState& routine);
    bool IsReady(const detail::Wait& wait) const;
    static void DestroyFrames(detail::RoutineState& routine);
    void Prune();

    World& _world;
    // Entries are shared so that user code run from one (a predicate, a resumed frame) keeps it
    // alive and in place while it may start routines or waits that grow these lists.
    std::vector<std::shared_ptr<detail::RoutineState>> _routines;
    std::vector<std::shared_ptr<TaskWait>> _taskWaits;
    uint64_t _serial = 0;
};

}  // namespace engine
