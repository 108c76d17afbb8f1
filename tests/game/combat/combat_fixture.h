#pragma once

#include "engine/content/resources.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/combat/explosion_blast.h"
#include "game/combat/explosion_interactable.h"
#include "game/combat/explosion_source.h"
#include "game/combat/homing_target.h"
#include "game/combat/level_pool_manager.h"
#include "game/combat/player_bullet.h"
#include "game/combat/player_homing_bullet.h"
#include "game/combat/pooled_particle_effect.h"
#include "game/level/game_info.h"
#include "tests/support/world_fixture.h"

#include <string>
#include <vector>

namespace combat_testing {

constexpr int kBlastLayer = 8;
constexpr uint32_t kBlastMask = 1u << kBlastLayer;

// A receiver that writes "<name>" into a shared trace for every blast it hears.
class RecordingReceiver : public engine::Behaviour, public Corvane::IExplosionInteractable {
public:
    std::vector<std::string>* trace = nullptr;
    std::vector<float> ratios;
    std::vector<const Corvane::IExplosionSource*> sources;

    engine::Vector3 Position() const override { return transform()->Position(); }
    void InteractExplosion(Corvane::IExplosionSource& source, float damageRatio) override {
        ratios.push_back(damageRatio);
        sources.push_back(&source);
        if (trace != nullptr) trace->push_back(gameObject()->Name());
    }
    int Count() const { return static_cast<int>(ratios.size()); }
};

// A barrel-like receiver that is a source too: the first blast makes it hide and blast in turn.
class ChainReceiver : public engine::Behaviour,
                      public Corvane::IExplosionInteractable,
                      public Corvane::IExplosionSource {
public:
    std::vector<std::string>* trace = nullptr;
    int heard = 0;
    bool exploded = false;
    float radius = 2.0f;

    engine::Vector3 Position() const override { return transform()->Position(); }
    float Damage() const override { return 1.0f; }
    float Force() const override { return 1.0f; }
    float Radius() const override { return radius; }
    bool IsExploded() const override { return exploded; }
    void InteractExplosion(Corvane::IExplosionSource&, float) override {
        ++heard;
        if (trace != nullptr) trace->push_back(gameObject()->Name());
        if (!exploded) Explode(nullptr);
    }
    void Explode(Corvane::IExplosionInteractable* direct) override {
        exploded = true;
        gameObject()->SetActive(false);  // before the query, so it is never its own target
        Corvane::ExplosionBlast::Explode(*this, Position(), radius, direct);
        if (trace != nullptr) trace->push_back("/" + gameObject()->Name());
    }
};

// A target the homing rocket can chase.
class TestHomingTarget : public engine::Behaviour, public Corvane::IHomingTarget {
public:
    engine::Vector3 CenterPosition() const override { return transform()->Position(); }
    engine::Rigidbody* MainRigidbody() const override { return GetComponent<engine::Rigidbody>(); }
};

// A level with GameInfo (blasts search layer 8) and a pool manager, stepped one physics step per
// frame, with builders for receivers and shells. Gravity is off so shells fly straight.
class CombatFixture : public testing_support::WorldFixture {
protected:
    static constexpr float kStep = 0.02f;

    CombatFixture() {
        engine::Physics::SetGravity({0.0f, 0.0f, 0.0f});
        auto* level = engine::GameObject::Create("Level");
        info = level->AddComponent<Corvane::GameInfo>();
        info->checkExplosionLM = kBlastMask;
        pools = engine::GameObject::Create("LevelPoolManager")->AddComponent<Corvane::LevelPoolManager>();
    }

    void StepPhysics(int steps = 1) { Step(steps, kStep); }

    // A receiver root at `position` with box colliders (on the blast layer) at the given local offsets.
    template <class T = RecordingReceiver>
    T* SpawnReceiver(std::string name, const engine::Vector3& position,
                     const std::vector<engine::Vector3>& colliderOffsets = {{0.0f, 0.0f, 0.0f}},
                     const engine::Vector3& size = {1.0f, 1.0f, 1.0f}) {
        auto* root = engine::GameObject::Create(name);
        root->transform()->SetPosition(position);
        auto* receiver = root->AddComponent<T>();
        receiver->trace = &trace;
        for (size_t i = 0; i < colliderOffsets.size(); ++i) {
            auto* part = engine::GameObject::Create(name + "_Collider" + std::to_string(i), root->transform());
            part->SetLayer(kBlastLayer);
            part->transform()->SetLocalPosition(colliderOffsets[i]);
            part->AddComponent<engine::BoxCollider>()->SetSize(size);
        }
        return receiver;
    }

    // Registers a shell template at `path`: a dynamic sphere with a PlayerBullet (or T) at speed 20.
    template <class T = Corvane::PlayerBullet>
    const engine::Template* RegisterShell(std::string path, bool withTrail = false,
                                          const engine::Template* hitEffect = nullptr) {
        engine::Resources::RegisterTemplate(
            path, [withTrail, hitEffect](engine::GameObject& root, const nlohmann::json&) {
                root.AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
                auto* body = root.AddComponent<engine::Rigidbody>();
                body->SetUseGravity(false);
                engine::GameObject::Create("Mesh", root.transform())->AddComponent<engine::MeshRenderer>();
                auto* shell = root.AddComponent<T>();
                shell->_speed = 20.0f;
                shell->_hitVFXPf = hitEffect;
                if (withTrail) {
                    auto* trail = engine::GameObject::Create("Trail", root.transform());
                    trail->transform()->SetLocalPosition({0.0f, 0.0f, -0.5f});
                    shell->_trail = trail;
                }
            });
        return engine::Resources::LoadTemplate(path);
    }

    // Registers a pooled effect at `path` whose particles last `duration` seconds.
    const engine::Template* RegisterEffect(std::string path, float duration) {
        engine::Resources::RegisterTemplate(path, [duration](engine::GameObject& root, const nlohmann::json&) {
            root.AddComponent<engine::ParticleSystem>()->duration = duration;
            root.AddComponent<Corvane::PooledParticleEffect>();
        });
        return engine::Resources::LoadTemplate(path);
    }

    // Takes a shell from the level pools, places it at `position` facing +Z and fires it.
    template <class T = Corvane::PlayerBullet>
    T* Fire(const engine::Template& shellTemplate, const engine::Vector3& position,
            std::span<engine::Collider* const> ignore = {}) {
        auto* shell = pools->GetPooledObject(shellTemplate)->GetComponent<T>();
        shell->transform()->SetPosition(position);
        shell->transform()->SetRotation(engine::QuaternionIdentity());
        shell->Init(3.0f, nullptr, ignore);
        return shell;
    }

    std::vector<std::string> trace;
    Corvane::GameInfo* info = nullptr;
    Corvane::LevelPoolManager* pools = nullptr;
};

}  // namespace combat_testing
