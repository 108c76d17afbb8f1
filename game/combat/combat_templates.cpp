#include "game/combat/combat_templates.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/combat/enemy_bullet.h"
#include "game/combat/player_bullet.h"
#include "game/combat/pooled_particle_effect.h"
#include "game/level/game_layers.h"

namespace Corvane {
namespace {

constexpr float kShellRadius = 0.15f;
// 120 m in the 3 s lifetime: past the far side of any level.
constexpr float kPlayerShellSpeed = 40.0f;
constexpr float kEnemyShellSpeed = 20.0f;

constexpr float kPlayerHitDuration = 1.0f;
constexpr float kEnemyHitDuration = 0.5f;
constexpr float kTankExplosionDuration = 2.0f;

// The shared body of both shells: aimed shots fly straight, so no gravity; swept each step, so a
// fast shell cannot pass through a thin wall between two steps.
template <class TBullet>
TBullet* BuildShell(engine::GameObject& root, float speed, const char* hitEffectPath) {
    root.SetLayer(GameLayers::kProjectile);
    root.AddComponent<engine::SphereCollider>()->SetRadius(kShellRadius);
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    engine::GameObject::Create("Mesh", root.transform())->AddComponent<engine::MeshRenderer>();
    auto* shell = root.AddComponent<TBullet>();
    shell->_speed = speed;
    shell->_hitVFXPf = engine::Resources::LoadTemplate(hitEffectPath);
    return shell;
}

void BuildPlayerBullet(engine::GameObject& root, const nlohmann::json&) {
    BuildShell<PlayerBullet>(root, kPlayerShellSpeed, kPlayerBulletHitTemplatePath);
}

void BuildEnemyBullet(engine::GameObject& root, const nlohmann::json&) {
    BuildShell<EnemyBullet>(root, kEnemyShellSpeed, kEnemyBulletHitTemplatePath)->_hitShakeType =
        EShakeType::EnemyCannonBulletHit;
}

void RegisterEffect(const char* path, float duration) {
    engine::Resources::RegisterTemplate(path, [duration](engine::GameObject& root, const nlohmann::json&) {
        root.AddComponent<engine::ParticleSystem>()->duration = duration;
        root.AddComponent<PooledParticleEffect>();
    });
}

}  // namespace

void RegisterCombatTemplates() {
    engine::Resources::RegisterTemplate(kPlayerBulletTemplatePath, &BuildPlayerBullet);
    engine::Resources::RegisterTemplate(kEnemyBulletTemplatePath, &BuildEnemyBullet);
    RegisterEffect(kPlayerBulletHitTemplatePath, kPlayerHitDuration);
    RegisterEffect(kEnemyBulletHitTemplatePath, kEnemyHitDuration);
    RegisterEffect(kTankExplosionTemplatePath, kTankExplosionDuration);
}

}  // namespace Corvane
