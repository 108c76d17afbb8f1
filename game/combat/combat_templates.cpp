/*
 * Assembles a level's pooled bullets and effects from components and registers a builder for each
 * resource path. The bullet builders share BuildShell, which returns the finished bullet so that
 * each can then set its own sound, shake, lifetime or trail. Settings a builder leaves alone keep
 * the defaults of the bullet class. The effects differ only in duration, so RegisterEffect serves
 * them all.
 */
#include "game/combat/combat_templates.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "framework/audio/sound_so.h"
#include "game/app/game_assets.h"
#include "game/combat/enemy_bullet.h"
#include "game/combat/player_bullet.h"
#include "game/combat/pooled_particle_effect.h"
#include "game/level/game_layers.h"

namespace Corvane {
namespace {

constexpr float kShellRadius = 0.15f;
constexpr float kMiniGunRoundRadius = 0.08f;
constexpr float kRocketRadius = 0.2f;
constexpr float kRifleRoundRadius = 0.05f;
// 120 m in the 3 s lifetime: past the far side of any level.
constexpr float kPlayerShellSpeed = 40.0f;
// With the default lifetime of 3 s an unhit enemy shell covers 60 units, half the reach of the
// player's.
constexpr float kEnemyShellSpeed = 20.0f;
constexpr float kMiniGunRoundSpeed = 35.0f;
constexpr float kRifleRoundSpeed = 30.0f;
// Slow enough to be seen coming, fast enough to cross a level in its lifetime.
constexpr float kRocketSpeed = 15.0f;
// At 15 units per second this gives a reach of 75 units; the default 3 s would end the flight at
// 45.
constexpr float kRocketLifeTime = 5.0f;

constexpr float kPlayerHitDuration = 1.0f;
constexpr float kEnemyHitDuration = 0.5f;
constexpr float kRocketHitDuration = 1.0f;
constexpr float kRifleHitDuration = 0.3f;
constexpr float kTankExplosionDuration = 2.0f;
constexpr float kBarrelExplosionDuration = 1.5f;

// The shared body of both shells: aimed shots fly straight, so no gravity; swept each step, so a
// fast shell cannot pass through a thin wall between two steps.
template <class TBullet>
TBullet* BuildShell(engine::GameObject& root, float speed, const char* hitEffectPath, float radius = kShellRadius) {
    root.SetLayer(GameLayers::kProjectile);
    root.AddComponent<engine::SphereCollider>()->SetRadius(radius);
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    // The mesh sits on a child, where BaseBullet's Awake finds it through its search of the
    // children.
    engine::GameObject::Create("Mesh", root.transform())->AddComponent<engine::MeshRenderer>();
    // Added after the collider, body and mesh, because the bullet's Awake looks them up on this
    // object.
    auto* shell = root.AddComponent<TBullet>();
    shell->_speed = speed;
    shell->_hitVFXPf = engine::Resources::LoadTemplate(hitEffectPath);
    return shell;
}

void BuildPlayerBullet(engine::GameObject& root, const nlohmann::json&) {
    BuildShell<PlayerBullet>(root, kPlayerShellSpeed, kPlayerBulletHitTemplatePath)->_shootSoundSO =
        engine::Resources::Load<Mosskit::SoundSO>(kTankShotSoundPath);
}

void BuildEnemyBullet(engine::GameObject& root, const nlohmann::json&) {
    BuildShell<EnemyBullet>(root, kEnemyShellSpeed, kEnemyBulletHitTemplatePath)->_hitShakeType =
        EShakeType::EnemyCannonBulletHit;
}

void BuildEnemyMiniGunBullet(engine::GameObject& root, const nlohmann::json&) {
    // The hit shake stays at None, so rapid fire does not keep the camera shaking.
    BuildShell<EnemyBullet>(root, kMiniGunRoundSpeed, kEnemyBulletHitTemplatePath, kMiniGunRoundRadius);
}

void BuildEnemyRifleBullet(engine::GameObject& root, const nlohmann::json&) {
    BuildShell<EnemyBullet>(root, kRifleRoundSpeed, kEnemyRifleBulletHitTemplatePath, kRifleRoundRadius);
}

void BuildEnemyRocket(engine::GameObject& root, const nlohmann::json&) {
    auto* rocket = BuildShell<EnemyBullet>(root, kRocketSpeed, kEnemyRocketHitTemplatePath, kRocketRadius);
    rocket->_lifeTime = kRocketLifeTime;
    rocket->_hitShakeType = EShakeType::Explosion;
    engine::GameObject* trail = engine::GameObject::Create("Trail", root.transform());
    // Half a unit back on the local z axis. BaseBullet puts this offset back when it attaches the
    // trail again after a hit.
    trail->transform()->SetLocalPosition({0.0f, 0.0f, -0.5f});
    // Looping keeps the smoke going for the whole flight, however long it lasts.
    trail->AddComponent<engine::ParticleSystem>()->loop = true;
    // A set trail changes what a hit does: the mesh is hidden, the trail is detached and lingers
    // for the default 1 s, and only then does the rocket return to its pool.
    rocket->_trail = trail;
}

void RegisterEffect(const char* path, float duration) {
    // The duration is captured by value, since the stored builder outlives this call.
    engine::Resources::RegisterTemplate(path, [duration](engine::GameObject& root, const nlohmann::json&) {
        root.AddComponent<engine::ParticleSystem>()->duration = duration;
        root.AddComponent<PooledParticleEffect>();
    });
}

}  // namespace

void RegisterCombatTemplates() {
    engine::Resources::RegisterTemplate(kPlayerBulletTemplatePath, &BuildPlayerBullet);
    engine::Resources::RegisterTemplate(kEnemyBulletTemplatePath, &BuildEnemyBullet);
    engine::Resources::RegisterTemplate(kEnemyMiniGunBulletTemplatePath, &BuildEnemyMiniGunBullet);
    engine::Resources::RegisterTemplate(kEnemyRocketTemplatePath, &BuildEnemyRocket);
    engine::Resources::RegisterTemplate(kEnemyRifleBulletTemplatePath, &BuildEnemyRifleBullet);
    RegisterEffect(kPlayerBulletHitTemplatePath, kPlayerHitDuration);
    RegisterEffect(kEnemyBulletHitTemplatePath, kEnemyHitDuration);
    RegisterEffect(kEnemyRocketHitTemplatePath, kRocketHitDuration);
    RegisterEffect(kEnemyRifleBulletHitTemplatePath, kRifleHitDuration);
    RegisterEffect(kTankExplosionTemplatePath, kTankExplosionDuration);
    RegisterEffect(kBarrelExplosionTemplatePath, kBarrelExplosionDuration);
}

}  // namespace Corvane
