// One frame of the engine with the load of a busy level: 10,000 updating behaviours, 1,000 running
// routines and 1,000 tweens. Beside each, a plain loop does the same work with none of the world's
// bookkeeping: the same hooks called virtually on the same behaviours, as many bare coroutines
// bumping the same counter, as many setters writing the same eased values.
#include "engine/async/routine.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFixedStep = 0.02f;
constexpr float kTweenDuration = 1.0f;

// Lets the plain loop call the hooks the world calls, through the same virtual slots.
class HookCaller : public engine::Behaviour {
public:
    using Behaviour::FixedUpdate;
    using Behaviour::LateUpdate;
    using Behaviour::Update;
};

class Mover final : public HookCaller {
public:
    float speed = 1.0f;

protected:
    void Update() override {
        engine::Vector3 position = transform()->LocalPosition();
        position.x += speed * engine::Time::DeltaTime();
        transform()->SetLocalPosition(position);
    }
};

class Ticker final : public engine::Behaviour {};

engine::Routine Tick(int& counter) {
    while (true) {
        ++counter;
        co_await engine::NextFrame{};
    }
}

struct BusyWorld {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    int ticks = 0;
    std::vector<float> values = std::vector<float>(1000, 0.0f);
    std::vector<HookCaller*> movers;

    BusyWorld(int behaviours, int routines, int tweens) {
        for (int i = 0; i < behaviours; ++i)
            movers.push_back(engine::GameObject::Create("Mover")->AddComponent<Mover>());
        auto* host = engine::GameObject::Create("Host")->AddComponent<Ticker>();
        for (int i = 0; i < routines; ++i) host->StartRoutine(Tick(ticks));
        for (int i = 0; i < tweens; ++i) {
            float* value = &values[static_cast<size_t>(i)];
            engine::Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, kTweenDuration)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
        world->Step(kFrame);  // first frame: starts
    }
};

// A coroutine with nothing around it: resumed by hand, it runs to its next suspension.
class BareRoutine {
public:
    struct promise_type {
        BareRoutine get_return_object() { return BareRoutine(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit BareRoutine(Handle handle) : _handle(handle) {}
    BareRoutine(BareRoutine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    BareRoutine& operator=(BareRoutine&&) = delete;
    ~BareRoutine() {
        if (_handle) _handle.destroy();
    }
    void Resume() { _handle.resume(); }

private:
    Handle _handle;
};

BareRoutine BareTick(int& counter) {
    while (true) {
        ++counter;
        co_await std::suspend_always{};
    }
}

// A yoyo tween from 0 to 1 without a timeline: the position in its cycle, eased, sent to the setter.
struct BareTween {
    std::function<void(float)> setter;
    double elapsed = 0.0;

    void Advance(float delta) {
        elapsed += delta;
        double cycle = std::floor(elapsed / kTweenDuration);
        double progress = (elapsed - cycle * kTweenDuration) / kTweenDuration;
        if (std::fmod(cycle, 2.0) != 0.0) progress = 1.0 - progress;
        setter(engine::EvaluateEase(engine::Ease::OutQuad, static_cast<float>(progress)));
    }
};

// The plain loop of one frame, on a world that holds only the behaviours and is never stepped.
struct PlainFrame {
    BusyWorld busy;
    std::vector<BareRoutine> routines;
    std::vector<BareTween> tweens;
    double fixedAccumulator = 0.0;

    PlainFrame(int behaviours, int routineCount, int tweenCount) : busy(behaviours, 0, 0) {
        routines.reserve(static_cast<size_t>(routineCount));
        for (int i = 0; i < routineCount; ++i) routines.push_back(BareTick(busy.ticks));
        for (int i = 0; i < tweenCount; ++i) {
            float* value = &busy.values[static_cast<size_t>(i)];
            tweens.push_back({[value](float v) { *value = v; }});
        }
    }

    void Step(float delta) {
        // Fixed steps as the world counts them, within its margin.
        fixedAccumulator += delta;
        while (fixedAccumulator + 1e-7 >= kFixedStep) {
            fixedAccumulator -= kFixedStep;
            for (HookCaller* mover : busy.movers) mover->FixedUpdate();
        }
        for (HookCaller* mover : busy.movers) mover->Update();
        for (BareRoutine& routine : routines) routine.Resume();
        for (BareTween& tween : tweens) tween.Advance(delta);
        for (HookCaller* mover : busy.movers) mover->LateUpdate();
    }
};

void BM_Frame(benchmark::State& state) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    BusyWorld busy(10000, 1000, 1000);
    for (auto _ : state) busy.world->Step(kFrame);
    benchmark::DoNotOptimize(busy.ticks);
    engine::Log::SetSink({});
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

void BM_FrameBehavioursOnly(benchmark::State& state) {
    BusyWorld busy(10000, 0, 0);
    for (auto _ : state) busy.world->Step(kFrame);
}
BENCHMARK(BM_FrameBehavioursOnly)->Unit(benchmark::kMicrosecond);

void BM_FrameRoutinesOnly(benchmark::State& state) {
    BusyWorld busy(0, 1000, 0);
    for (auto _ : state) busy.world->Step(kFrame);
    benchmark::DoNotOptimize(busy.ticks);
}
BENCHMARK(BM_FrameRoutinesOnly)->Unit(benchmark::kMicrosecond);

void BM_FrameTweensOnly(benchmark::State& state) {
    BusyWorld busy(0, 0, 1000);
    for (auto _ : state) busy.world->Step(kFrame);
}
BENCHMARK(BM_FrameTweensOnly)->Unit(benchmark::kMicrosecond);

// The baseline of each frame above: behaviours, routines and tweens as its arguments say.
void BM_FramePlainLoop(benchmark::State& state) {
    PlainFrame plain(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     static_cast<int>(state.range(2)));
    for (auto _ : state) plain.Step(kFrame);
    benchmark::DoNotOptimize(plain.busy.ticks);
    benchmark::DoNotOptimize(plain.busy.values.data());
}
BENCHMARK(BM_FramePlainLoop)
    ->Args({10000, 1000, 1000})
    ->Args({10000, 0, 0})
    ->Args({0, 1000, 0})
    ->Args({0, 0, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
