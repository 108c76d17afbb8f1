#pragma once

#include "engine/async/task.h"
#include "engine/core/object.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class Routine;

namespace detail {

struct Wait {
    enum class Kind : int32_t { None, Frame, ScaledTime, RealTime, Condition, EndOfFrame, Task };
    Kind kind = Kind::None;
    int64_t frame = 0;    // frame in which the wait began: it never ends in that same frame
    double target = 0.0;  // clock value at which a time wait ends
    uint64_t serial = 0;  // order of end-of-frame waits
    std::function<bool()> predicate;
    std::exception_ptr* error = nullptr;  // where a task's wait leaves the exception of its predicate
};

struct RoutineFrame;

// One running routine: a stack of coroutine frames (a routine awaiting another runs it nested),
// the wait of its top frame and its owner.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::vector<std::coroutine_handle<>> frames;  // bottom .. top
    Wait wait;
    Behaviour* owner = nullptr;
    std::shared_ptr<Life> ownerLife;
    bool running = false;
    bool cancelled = false;
    bool faulted = false;
    bool finished = false;
};

void SetRoutineWait(RoutineState& routine, Wait wait);
// A plain task coroutine waits on the world's scheduler, which owns its frame until then.
void SuspendTaskOnWait(std::coroutine_handle<> frame, Wait wait);
Wait MakeWait(Wait::Kind kind, double seconds = 0.0, std::function<bool()> predicate = {});

template <class Derived>
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        Wait wait = static_cast<const Derived*>(this)->MakeWait();
        if constexpr (std::is_base_of_v<RoutinePromiseBase, P>) {
            SetRoutineWait(*static_cast<RoutinePromiseBase&>(handle.promise()).state, std::move(wait));
        } else {
            wait.error = &_error;
            SuspendTaskOnWait(handle, std::move(wait));
        }
    }
    void await_resume() const {
        if (_error) std::rethrow_exception(_error);
    }

private:
    std::exception_ptr _error;
};

}  // namespace detail

// Waits, awaited with co_await inside a routine or a task. Every wait lasts at least until the
// next frame; then it ends on the first frame in which its condition holds (checked after the
// updates). Time waits end when their clock has advanced by the given seconds (to within 1 us).
struct NextFrame : detail::WaitAwaiter<NextFrame> {
    detail::Wait MakeWait() const { return detail::MakeWait(detail::Wait::Kind::Frame); }
};
// Scaled game time: never ends while the time scale is 0.
struct Seconds : detail::WaitAwaiter<Seconds> {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
    detail::Wait MakeWait() const { return detail::MakeWait(detail::Wait::Kind::ScaledTime, seconds); }
};
// Real time: unaffected by the time scale.
struct RealSeconds : detail::WaitAwaiter<RealSeconds> {
    explicit RealSeconds(float s) : seconds(s) {}
    float seconds;
    detail::Wait MakeWait() const { return detail::MakeWait(detail::Wait::Kind::RealTime, seconds); }
};
// Tested once per frame, from the next frame on.
// Our compiler (GCC 12) destroys a lambda or aggregate temporary that stands inside a co_await
// expression twice. A predicate temporary must therefore be trivially destructible (a lambda that
// captures references or plain values); name any other predicate before awaiting:
//   auto ready = [state = shared] { return state->done; };
//   co_await engine::Until(ready);
struct Until : detail::WaitAwaiter<Until> {
    template <class F>
    requires std::is_invocable_r_v<bool, F&>
    explicit Until(F&& p) : predicate(std::forward<F>(p)) {
        static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                      "name this predicate before co_await: GCC 12 destroys such temporaries twice");
    }
    std::function<bool()> predicate;
    detail::Wait MakeWait() const { return detail::MakeWait(detail::Wait::Kind::Condition, 0.0, predicate); }
};
// The end of the current frame, after late updates.
struct EndOfFrame : detail::WaitAwaiter<EndOfFrame> {
    detail::Wait MakeWait() const { return detail::MakeWait(detail::Wait::Kind::EndOfFrame); }
};

// A timed sequence: a coroutine started on a Behaviour with StartRoutine. It runs at once up to
// its first wait, then resumes once per frame as its wait allows. Awaiting another Routine runs it
// nested within the same sequence. It ends without finishing when its owner's object is
// deactivated or destroyed, or when stopped through its handle. An exception ends it and is logged.
class Routine {
public:
    struct promise_type : detail::RoutinePromiseBase {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> handle) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }

    struct NestedAwaiter {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{std::exchange(_handle, {})}; }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }
    std::coroutine_handle<promise_type> _handle;
};

// Refers to a started routine; empty when it could not start.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : _state(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    std::shared_ptr<detail::RoutineState> State() const { return _state.lock(); }

private:
    std::weak_ptr<detail::RoutineState> _state;
};

}  // namespace engine
