// One frame of the engine with the load of a busy level: 10,000 updating behaviours, 1,000 running
// routines and 1,000 tweens.
#include "engine/async/routine.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

class Mover final : public engine::Behaviour {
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

    BusyWorld(int behaviours, int routines, int tweens) {
        for (int i = 0; i < behaviours; ++i) engine::GameObject::Create("Mover")->AddComponent<Mover>();
        auto* host = engine::GameObject::Create("Host")->AddComponent<Ticker>();
        for (int i = 0; i < routines; ++i) host->StartRoutine(Tick(ticks));
        for (int i = 0; i < tweens; ++i) {
            float* value = &values[static_cast<size_t>(i)];
            engine::Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0f)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
        world->Step(1.0f / 60.0f);  // first frame: starts
    }
};

void BM_Frame(benchmark::State& state) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    BusyWorld busy(10000, 1000, 1000);
    for (auto _ : state) busy.world->Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(busy.ticks);
    engine::Log::SetSink({});
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

void BM_FrameBehavioursOnly(benchmark::State& state) {
    BusyWorld busy(10000, 0, 0);
    for (auto _ : state) busy.world->Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameBehavioursOnly)->Unit(benchmark::kMicrosecond);

void BM_FrameRoutinesOnly(benchmark::State& state) {
    BusyWorld busy(0, 1000, 0);
    for (auto _ : state) busy.world->Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(busy.ticks);
}
BENCHMARK(BM_FrameRoutinesOnly)->Unit(benchmark::kMicrosecond);

void BM_FrameTweensOnly(benchmark::State& state) {
    BusyWorld busy(0, 0, 1000);
    for (auto _ : state) busy.world->Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameTweensOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
