#pragma once

#include "engine/core/log.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

template <class T>
class Task;

namespace detail {

struct RoutineState;
// Base of a routine's promise: every frame of a routine knows the routine it runs in.
struct RoutinePromiseBase {
    RoutineState* state = nullptr;
};
// Marks the routine as waiting on a task and returns the continuation that resumes it (when it
// still runs). If the continuation is dropped uncalled (nothing can complete the task), the
// routine ends.
std::function<void()> SuspendRoutineOnTask(RoutineState& routine);

// Owns a suspended coroutine frame until it is resumed; destroys it if it never is, so an
// abandoned await does not leak its frame.
struct FrameOwner {
    std::coroutine_handle<> handle;
    explicit FrameOwner(std::coroutine_handle<> h) : handle(h) {}
    FrameOwner(const FrameOwner&) = delete;
    FrameOwner& operator=(const FrameOwner&) = delete;
    ~FrameOwner() {
        if (handle) handle.destroy();
    }
    void Resume() {
        auto h = std::exchange(handle, {});
        if (h) h.resume();
    }
};

template <class T>
struct TaskState {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Value> value;
    std::exception_ptr error;
    bool done = false;
    std::vector<std::function<void()>> continuations;

    // Completing a task never throws: a continuation's exception is logged and the other
    // awaiters still resume.
    void Finish() {
        done = true;
        auto pending = std::move(continuations);
        continuations.clear();
        for (auto& continuation : pending) {
            try {
                continuation();
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
    }
    // Nobody can complete this task any more: drop the waiting continuations, which destroys the
    // coroutine frames they would have resumed (they would otherwise keep each other alive).
    void Abandon() {
        if (done) return;
        auto pending = std::move(continuations);
        continuations.clear();
    }
    void Then(std::function<void()> continuation) {
        if (done) {
            try {
                continuation();
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        } else {
            continuations.push_back(std::move(continuation));
        }
    }
};

// Held by everything that can still complete a task; the last one to go abandons it if unfinished.
template <class T>
struct Completer {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    Completer() = default;
    Completer(const Completer&) = delete;
    Completer& operator=(const Completer&) = delete;
    ~Completer() { state->Abandon(); }
};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() { state->Abandon(); }
    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        state->error = std::current_exception();
        state->Finish();
    }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    template <class U>
    void return_value(U&& value) {
        this->state->value.emplace(std::forward<U>(value));
        this->state->Finish();
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    void return_void() {
        state->value.emplace();
        state->Finish();
    }
};

}  // namespace detail

// An awaitable operation. A coroutine returning Task<T> starts at once and runs to its first
// suspension; it completes once, with a value or an exception. Awaiters resume inline at completion,
// on the main thread. An exception reaches whoever awaits the task; Forget() logs it instead.
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using State = detail::TaskState<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state && _state->done; }
    bool IsFaulted() const { return _state && _state->done && _state->error; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !_state->error; }
    std::exception_ptr Exception() const { return _state ? _state->error : nullptr; }

    // The value of a completed task; rethrows its exception.
    decltype(auto) Result() const {
        if (!IsCompleted()) throw std::logic_error("Task is not completed");
        if (_state->error) std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<T>) return (*_state->value);
    }

    // Runs `callback` when the task completes (at once when it already has).
    void OnCompleted(std::function<void()> callback) const {
        if (_state) _state->Then(std::move(callback));
    }

    // Nobody awaits this task: log its exception, if any, instead of losing it.
    void Forget() const {
        if (!_state) return;
        auto state = _state;
        _state->Then([state] {
            if (state->error) Log::Exception(state->error);
        });
    }

    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = std::make_shared<State>();
        state->value.emplace(std::move(value));
        state->done = true;
        return Task(state);
    }
    static Task CompletedTask() requires std::is_void_v<T> {
        auto state = std::make_shared<State>();
        state->value.emplace();
        state->done = true;
        return Task(state);
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<State>();
        state->error = error;
        state->done = true;
        return Task(state);
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return !state || state->done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) {
            if constexpr (std::is_base_of_v<detail::RoutinePromiseBase, P>) {
                // A routine owns its own frames; the continuation only resumes it if it still runs.
                auto& promise = static_cast<detail::RoutinePromiseBase&>(handle.promise());
                state->Then(detail::SuspendRoutineOnTask(*promise.state));
            } else {
                auto owner = std::make_shared<detail::FrameOwner>(handle);
                state->Then([owner] { owner->Resume(); });
            }
        }
        decltype(auto) await_resume() const {
            if (!state) throw std::logic_error("awaiting an empty Task");
            if (state->error) std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>) return T(*state->value);
        }
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }

private:
    std::shared_ptr<State> _state;
};

template <class T>
Task<T> detail::TaskPromiseBase<T>::get_return_object() {
    return Task<T>(state);
}

// Completes a Task from callbacks.
template <class T>
class TaskCompletionSource {
public:
    using State = detail::TaskState<T>;

    Task<T> GetTask() const { return Task<T>(_completer->state); }
    bool IsCompleted() const { return _completer->state->done; }

    template <class U = T>
    requires(!std::is_void_v<T>) bool TrySetResult(U&& value) {
        if (_completer->state->done) return false;
        _completer->state->value.emplace(std::forward<U>(value));
        _completer->state->Finish();
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (_completer->state->done) return false;
        _completer->state->value.emplace();
        _completer->state->Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (_completer->state->done) return false;
        _completer->state->error = error;
        _completer->state->Finish();
        return true;
    }
    template <class U = T>
    requires(!std::is_void_v<T>) void SetResult(U&& value) {
        if (!TrySetResult(std::forward<U>(value))) throw std::logic_error("Task already completed");
    }
    void SetResult() requires std::is_void_v<T> {
        if (!TrySetResult()) throw std::logic_error("Task already completed");
    }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(error)) throw std::logic_error("Task already completed");
    }

private:
    std::shared_ptr<detail::Completer<T>> _completer = std::make_shared<detail::Completer<T>>();
};

}  // namespace engine
