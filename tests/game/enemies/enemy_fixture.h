#pragma once

#include "engine/content/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "game/combat/base_bullet.h"
#include "game/combat/combat_templates.h"
#include "game/combat/explosion_source.h"
#include "game/combat/prop_templates.h"
#include "game/enemies/enemy_tank.h"
#include "game/enemies/enemy_tank_attack_handler.h"
#include "game/enemies/enemy_templates.h"
#include "game/level/game_info.h"
#include "game/level/game_layers.h"
#include "tests/game/player/player_tank_fixture.h"
#include "tests/support/scripted_random.h"

#include <memory>
#include <string>
#include <vector>

namespace enemy_testing {

// A blast of a fixed damage that does nothing itself.
class FixedBlast final : public Corvane::IExplosionSource {
public:
    explicit FixedBlast(float damage, engine::Vector3 position = engine::Vectors::zero)
        : _damage(damage), _position(position) {}
    engine::Vector3 Position() const override { return _position; }
    float Damage() const override { return _damage; }
    float Force() const override { return 0.0f; }
    float Radius() const override { return 1.0f; }
    bool IsExploded() const override { return false; }
    void Explode(Corvane::IExplosionInteractable*) override {}

private:
    float _damage;
    engine::Vector3 _position;
};

// A level with its rules (the game's blast and debris layers), the player tank of row 0 at
// (20, 0, 0) and its aim camera, the enemy and prop templates, and a scripted random source
// (float draws give the random fire delay, int draws the player tank's target point; both default
// to their minimum). Every enemy shell fired is recorded in `shots`.
class EnemyFixture : public player_testing::PlayerTankFixture {
protected:
    struct Shot {
        float time;  // scaled seconds
        engine::Vector3 position;
        engine::Vector3 forward;
        float damage;
        engine::Transform* owner;
    };

    EnemyFixture() {
        engine::Physics::SetGravity({0.0f, 0.0f, 0.0f});
        auto* rules = Spawn<Corvane::GameInfo>("GameInfo");
        rules->checkExplosionLM = Corvane::GameLayers::kCheckExplosionMask;
        rules->explosionPartLM = Corvane::GameLayers::kExplosionPartMask;
        Corvane::RegisterPropTemplates();
        Corvane::RegisterEnemyTemplates();
        RecordEnemyShells();
        auto source = std::make_unique<testing_support::ScriptedRandom>();
        random = source.get();
        engine::Random::SetSource(std::move(source));
    }

    // A copy of an enemy template at `position`, turned `yaw` degrees about up (180 faces the
    // player tank), before its first frame.
    template <class T = Corvane::EnemyTank>
    T* SpawnEnemy(const char* path, const engine::Vector3& position, float yaw = 180.0f,
                  const nlohmann::json& params = nlohmann::json::object()) {
        engine::GameObject* copy = engine::Instantiate(*engine::Resources::LoadTemplate(path), nullptr, params);
        copy->transform()->SetPositionAndRotation(position, engine::Euler({0.0f, yaw, 0.0f}));
        return copy->GetComponent<T>();
    }

    // The level in Neutral with the player tank, then Battle from the next frame on.
    void StartBattle() {
        StartLevel();
        level->Battle();
    }

    static float ScaledTime() { return engine::Time::ScaledTime(); }

    testing_support::ScriptedRandom* random = nullptr;
    std::vector<Shot> shots;

private:
    // Wraps the shell's builder so that every Init of a copy is recorded.
    void RecordEnemyShells() {
        const engine::Template* original = engine::Resources::LoadTemplate(Corvane::kEnemyBulletTemplatePath);
        engine::Template::Builder build = original->builder;
        engine::Resources::RegisterTemplate(
            Corvane::kEnemyBulletTemplatePath, [this, build](engine::GameObject& root, const nlohmann::json& params) {
                build(root, params);
                auto* shell = root.GetComponent<Corvane::BaseBullet>();
                shell->OnInit.Add([this, shell] {
                    const engine::Transform* pose = shell->transform();
                    shots.push_back({ScaledTime(), pose->Position(), pose->Forward(), shell->Damage(), shell->Owner()});
                });
            });
    }
};

}  // namespace enemy_testing
