// The physics of a level in battle: 100 shells in flight among 50 static colliders. Shells fly
// straight without gravity, sweep continuously, and are fired again from their muzzle when they hit
// something or leave the level, so every step has contacts, events and teleports.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using engine::Vector3;

constexpr int kShells = 100;
constexpr int kBoxesPerSide = 7;  // 49 boxes and the ground
constexpr float kShellSpeed = 30.0f;
constexpr float kLevelRadius = 40.0f;

class Shell final : public engine::Behaviour, public engine::ICollisionListener {
public:
    Vector3 muzzle{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    engine::Rigidbody* body = nullptr;
    int hits = 0;

    void Fire() {
        transform()->SetPosition(muzzle);
        body->SetVelocity(direction * kShellSpeed);
    }

protected:
    void FixedUpdate() override {
        if (engine::Magnitude(transform()->Position()) > kLevelRadius) Fire();
    }
    void OnCollisionEnter(const engine::Collision&) override {
        ++hits;
        Fire();
    }
};

struct BattleLevel {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();

    BattleLevel() {
        auto* ground = engine::GameObject::Create("Ground");
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
        for (int x = 0; x < kBoxesPerSide; ++x) {
            for (int z = 0; z < kBoxesPerSide; ++z) {
                auto* box = engine::GameObject::Create("Cover");
                box->transform()->SetPosition({(x - 3) * 8.0f, 1.0f, (z - 3) * 8.0f});
                box->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
            }
        }
        for (int i = 0; i < kShells; ++i) {
            // Muzzles on a circle between the boxes, aimed all around with a slight climb.
            float angle = static_cast<float>(i) * 2.39996f;
            auto* object = engine::GameObject::Create("Shell");
            auto* shell = object->AddComponent<Shell>();
            shell->muzzle = {4.0f + 3.0f * std::cos(angle), 1.0f, 4.0f + 3.0f * std::sin(angle)};
            shell->direction = engine::SafeNormalize(Vector3(std::cos(angle), 0.05f, std::sin(angle)));
            object->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
            shell->body = object->AddComponent<engine::Rigidbody>();
            shell->body->SetUseGravity(false);
            shell->body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
            shell->Fire();
        }
        // Let the shells spread out before measuring.
        for (int i = 0; i < 100; ++i) world->Step(0.02f);
    }
};

void BM_PhysicsFixedStep(benchmark::State& state) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    BattleLevel level;
    // A frame of exactly one fixed step.
    for (auto _ : state) level.world->Step(0.02f);
    engine::Log::SetSink({});
}
BENCHMARK(BM_PhysicsFixedStep)->Unit(benchmark::kMicrosecond);

void BM_PhysicsFrame(benchmark::State& state) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    BattleLevel level;
    // 60 frames a second: five fixed steps every six frames.
    for (auto _ : state) level.world->Step(1.0f / 60.0f);
    engine::Log::SetSink({});
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond);

void BM_BlastOverlapSphere(benchmark::State& state) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    BattleLevel level;
    size_t found = 0;
    for (auto _ : state) found += engine::Physics::OverlapSphere({0.0f, 1.0f, 0.0f}, 17.5f).size();
    benchmark::DoNotOptimize(found);
    engine::Log::SetSink({});
}
BENCHMARK(BM_BlastOverlapSphere)->Unit(benchmark::kMicrosecond);

}  // namespace
