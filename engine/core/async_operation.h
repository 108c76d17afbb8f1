#pragma once

#include "engine/async/task.h"

namespace engine {

// Progress of a scene load or unload. Done at the end of the frame in which it completes;
// `Done()` can be awaited by routines and tasks.
class AsyncOperation final {
public:
    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : 0.0f; }
    Task<void> Done() const { return _completion.GetTask(); }

private:
    friend class SceneManager;
    void Complete() {
        _done = true;
        _completion.TrySetResult();
    }
    bool _done = false;
    TaskCompletionSource<void> _completion;
};

}  // namespace engine
