#pragma once

#include "engine/content/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "game/combat/base_bullet.h"
#include "game/combat/combat_templates.h"
#include "game/combat/explosion_source.h"
#include "game/enemies/enemy_soldier.h"
#include "game/enemies/enemy_soldier_animation_handler.h"
#include "game/enemies/enemy_soldier_attack_handler.h"
#include "game/enemies/enemy_soldier_templates.h"
#include "tests/game/enemies/enemy_fixture.h"

#include <vector>

namespace soldier_testing {

// A blast that does nothing itself, from `position`.
class TestBlast final : public Corvane::IExplosionSource {
public:
    TestBlast(float damage, float force, float radius, engine::Vector3 position)
        : _damage(damage), _force(force), _radius(radius), _position(position) {}
    engine::Vector3 Position() const override { return _position; }
    float Damage() const override { return _damage; }
    float Force() const override { return _force; }
    float Radius() const override { return _radius; }
    bool IsExploded() const override { return false; }
    void Explode(Corvane::IExplosionInteractable*) override {}

private:
    float _damage;
    float _force;
    float _radius;
    engine::Vector3 _position;
};

// The enemy level (EnemyFixture) with the soldier template, gravity back on so ragdolls fall, and
// a ground whose top is at y = 0. Every rifle bullet fired is recorded in `rifleShots`.
class SoldierFixture : public enemy_testing::EnemyFixture {
protected:
    struct RifleShot {
        Shot shot;
        Corvane::BaseBullet* bullet;
    };

    static constexpr engine::Vector3 kSoldierPosition{0.0f, 0.0f, 10.0f};

    SoldierFixture() {
        engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
        auto* ground = Spawn<engine::BoxCollider>("Ground");
        ground->SetSize({60.0f, 1.0f, 60.0f});
        ground->SetCenter({0.0f, -0.5f, 0.0f});
        RecordRifleShots();
        Corvane::RegisterEnemySoldierTemplates();
    }

    // A copy of the soldier template at `position`, facing +Z, before its first frame.
    Corvane::EnemySoldier* SpawnSoldier(const engine::Vector3& position = kSoldierPosition,
                                        const nlohmann::json& params = nlohmann::json::object()) {
        return SpawnEnemy<Corvane::EnemySoldier>(Corvane::kEnemySoldierTemplatePath, position, 0.0f, params);
    }

    static Corvane::EnemySoldierAttackHandler& Gun(Corvane::EnemySoldier& soldier) {
        return *soldier.GetComponent<Corvane::EnemySoldierAttackHandler>();
    }
    static engine::Animator& SoldierAnimator(Corvane::EnemySoldier& soldier) {
        return *soldier.AnimationHandler()->Animator();
    }

    std::vector<RifleShot> rifleShots;

private:
    // Wraps the bullet's builder so that every Init of a copy is recorded.
    void RecordRifleShots() {
        const engine::Template* original = engine::Resources::LoadTemplate(Corvane::kEnemyRifleBulletTemplatePath);
        engine::Template::Builder build = original->builder;
        engine::Resources::RegisterTemplate(
            Corvane::kEnemyRifleBulletTemplatePath,
            [this, build](engine::GameObject& root, const nlohmann::json& params) {
                build(root, params);
                auto* bullet = root.GetComponent<Corvane::BaseBullet>();
                bullet->OnInit.Add([this, bullet] {
                    const engine::Transform* pose = bullet->transform();
                    rifleShots.push_back(
                        {{ScaledTime(), pose->Position(), pose->Forward(), bullet->Damage(), bullet->Owner()}, bullet});
                });
            });
    }
};

}  // namespace soldier_testing
