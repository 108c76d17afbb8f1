#include "engine/content/resources.h"
#include "engine/core/world.h"
#include "framework/pool/pool.h"
#include "framework/pool/pooled_object.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kPoolSize = 100;
constexpr float kFrame = 1.0f / 60.0f;

// Each run builds its own world (one exists at a time) with a warm pool: every copy has been
// handed out through one frame, so its behaviour has started as in a running game.
class WarmPool {
public:
    WarmPool() {
        engine::Resources::RegisterTemplate("Bench/Shell", [](engine::GameObject& root, const nlohmann::json&) {
            root.AddComponent<Mosskit::PooledObject>();
        });
        pool = Mosskit::Pool::CreatePool(true, true, kPoolSize, engine::Resources::LoadTemplate("Bench/Shell"));
        for (int i = 0; i < kPoolSize; ++i) pool->GetPooledObject();
        world.Step(kFrame);
        pool->ReturnAllToPool();
        world.Step(kFrame);
    }

    // The world's per-frame lists are compacted at the end of a frame; a game ends one regularly.
    void EndFrameUntimed(benchmark::State& state) {
        state.PauseTiming();
        world.Step(kFrame);
        state.ResumeTiming();
    }

    engine::World world;
    Mosskit::Pool* pool = nullptr;
};

void GetAndReturnOne(benchmark::State& state) {
    WarmPool warm;
    int64_t sinceFrame = 0;
    for (auto _ : state) {
        Mosskit::PooledObject* copy = warm.pool->GetPooledObject();
        warm.pool->ReturnToPool(copy);
        if (++sinceFrame == 1024) {
            sinceFrame = 0;
            warm.EndFrameUntimed(state);
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GetAndReturnOne);

void GetAndReturnHundred(benchmark::State& state) {
    WarmPool warm;
    std::vector<Mosskit::PooledObject*> copies(kPoolSize);
    for (auto _ : state) {
        for (auto& copy : copies) copy = warm.pool->GetPooledObject();
        for (auto* copy : copies) warm.pool->ReturnToPool(copy);
        warm.EndFrameUntimed(state);
    }
    state.SetItemsProcessed(state.iterations() * kPoolSize);
}
BENCHMARK(GetAndReturnHundred);

}  // namespace
