/*
 * Turns a blast that reaches the barrel into a shake, a pooled effect and a blast of its own, so
 * one call can run through a whole chain of barrels before it returns.
 */
#include "game/combat/barrel.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "framework/core/logger.h"
#include "framework/pool/pooled_object.h"
#include "game/combat/explosion_blast.h"
#include "game/combat/level_pool_manager.h"
#include "game/player/camera_controller.h"

namespace Corvane {

engine::Vector3 Barrel::Position() const { return transform()->Position(); }

void Barrel::InteractExplosion(IExplosionSource&, float) {
    if (!_isExploded) Explode(nullptr);
}

void Barrel::Explode(IExplosionInteractable* direct) {
    // Raised before anything else, so a chained blast that comes back through InteractExplosion
    // during this call is turned away. Explode does not test the flag itself.
    _isExploded = true;
    if (CameraController* camera = CameraController::I()) camera->Shake(EShakeType::Explosion);

    const engine::Vector3 center = Position();
    if (_explosionVFXPf != nullptr) {
        if (LevelPoolManager* pools = LevelPoolManager::I()) {
            if (Mosskit::PooledObject* effect = pools->GetPooledObject(*_explosionVFXPf))
                effect->transform()->SetPositionAndRotation(center, engine::QuaternionIdentity());
        } else {
            Mosskit::Logger::LogError("No LevelPoolManager in the scene: no barrel explosion", this);
        }
    }

    // Hidden first: its colliders leave the physics, so its own blast cannot find it.
    gameObject()->SetActive(false);
    // A barrel set off by another blast passes a null direct target, which the blast ignores.
    ExplosionBlast::Explode(*this, center, _radius, direct);
}

}  // namespace Corvane
