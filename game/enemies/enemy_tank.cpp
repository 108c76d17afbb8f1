/*
 * Carries a tank from its death through its explosion. Die records the death in the base class and
 * then calls Explode, which deals with the tank's own body first and its surroundings last, since
 * the blast may set off others.
 */
#include "game/enemies/enemy_tank.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "framework/core/logger.h"
#include "framework/pool/pooled_object.h"
#include "game/combat/explosion_blast.h"
#include "game/combat/explosion_part.h"
#include "game/combat/level_pool_manager.h"
#include "game/player/camera_controller.h"

namespace Corvane {

void EnemyTank::Awake() {
    BaseEnemy::Awake();
    // A list with even one entry is taken as complete. The search includes inactive children.
    if (_explosionParts.empty()) {
        for (ExplosionPart* part : gameObject()->GetComponentsInChildren<ExplosionPart>(true))
            _explosionParts.emplace_back(part);
    }
}

engine::Vector3 EnemyTank::Position() const { return BaseEnemy::Position(); }

void EnemyTank::Die() {
    // Must come before the base call, which marks the tank dead; checked after it, the explosion
    // would never run.
    if (IsDead()) return;
    BaseEnemy::Die();
    Explode(nullptr);
}

void EnemyTank::Explode(IExplosionInteractable* direct) {
    // Set first, so that whatever the steps below reach already sees this tank as exploded.
    _isExploded = true;
    for (const engine::Ref<engine::Collider>& collider : _mainColliders)
        if (collider) collider->SetEnabled(false);
    // Radius 0: every part gets the full push, however far it sits from the tank's centre.
    const engine::Vector3 position = Position();
    for (const engine::Ref<ExplosionPart>& part : _explosionParts)
        if (part) part->Explode(position, _explosionForce, 0.0f);
    if (CameraController* camera = CameraController::I()) camera->Shake(EShakeType::Explosion);

    // Only the effect and the blast use this point; the parts were pushed from the tank's own
    // position.
    const engine::Vector3 center = _explosionVFXPoint ? _explosionVFXPoint->Position() : position;
    if (_explosionVFXPf != nullptr) {
        if (LevelPoolManager* pools = LevelPoolManager::I()) {
            if (Mosskit::PooledObject* effect = pools->GetPooledObject(*_explosionVFXPf))
                effect->transform()->SetPositionAndRotation(center, engine::QuaternionIdentity());
        } else {
            Mosskit::Logger::LogError("No LevelPoolManager in the scene: no tank explosion", this);
        }
    }

    // Hidden before its blast: its handlers stop (a pending second shot with them) and no blast
    // finds it again.
    gameObject()->SetActive(false);
    ExplosionBlast::Explode(*this, center, _radius, direct);
}

}  // namespace Corvane
