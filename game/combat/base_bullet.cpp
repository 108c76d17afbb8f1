#include "game/combat/base_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/component_invoke_extension.h"
#include "game/combat/level_pool_manager.h"
#include "game/player/camera_controller.h"

#include <algorithm>

namespace Corvane {

void BaseBullet::Awake() {
    if (_rb == nullptr) _rb = GetComponent<engine::Rigidbody>();
    if (_collider == nullptr) {
        engine::Collider* own = GetComponent<engine::Collider>();
        _collider = own != nullptr ? own : gameObject()->GetComponentInChildren<engine::Collider>(true);
    }
    if (_meshRenderer == nullptr) _meshRenderer = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
}

void BaseBullet::Init(float damage, engine::Transform* owner, std::span<engine::Collider* const> ignoreColliders) {
    _ignoreColliders.clear();
    _alreadyHit = false;
    _owner = owner;
    _damage = damage;
    for (engine::Collider* collider : ignoreColliders)
        if (collider != nullptr) _ignoreColliders.emplace_back(collider);

    if (engine::MeshRenderer* mesh = _meshRenderer.Get()) mesh->SetEnabled(true);
    if (engine::Collider* own = _collider.Get()) {
        own->SetEnabled(true);
        // The pairs are forgotten by the physics when the collider leaves it (hit, back in the pool),
        // so each flight starts with only its own list.
        for (const auto& other : _ignoreColliders)
            if (other->IsInPhysics() && own->IsInPhysics()) engine::Physics::IgnoreCollision(own, other.Get());
    }
    if (engine::Rigidbody* body = _rb.Get()) {
        body->Sleep();
        body->SetVelocity(transform()->Forward() * _speed);
    }

    if (_shootSoundSO != nullptr) {
        if (Mosskit::SoundManager* sound = Mosskit::SoundManager::I()) sound->PlaySFX(*_shootSoundSO);
    }

    // Dies with the bullet's deactivation, so a copy reused from the pool carries only this one.
    Mosskit::ComponentInvokeExtension::InvokeDelay(this, _lifeTime, [this] {
        if (!_alreadyHit) ReturnToPool();
    });

    OnInit.Invoke();
}

bool BaseBullet::IsIgnored(const engine::Collider* collider) const {
    return std::any_of(_ignoreColliders.begin(), _ignoreColliders.end(),
                       [collider](const engine::Ref<engine::Collider>& c) { return c == collider; });
}

void BaseBullet::OnCollisionEnter(const engine::Collision& collision) {
    // The physics already filters the ignored pairs; this catches an ignored collider that joined
    // the physics only after Init (a weapon shown later), whose contact the filter never saw.
    if (_alreadyHit || IsIgnored(collision.collider.Get())) return;
    OnHit(collision);
}

void BaseBullet::OnHit(const engine::Collision& collision) {
    _alreadyHit = true;
    if (engine::Rigidbody* body = _rb.Get()) body->Sleep();
    if (engine::Collider* own = _collider.Get()) own->SetEnabled(false);

    if (CameraController* camera = CameraController::I()) camera->Shake(_hitShakeType);
    ShowHitEffect(collision);

    if (_trail == nullptr) {
        ReturnToPool();
        return;
    }
    LingerTrailThenReturn();
}

void BaseBullet::ShowHitEffect(const engine::Collision& collision) {
    if (_hitVFXPf == nullptr) return;
    LevelPoolManager* pools = LevelPoolManager::I();
    if (pools == nullptr) {
        Mosskit::Logger::LogError("No LevelPoolManager in the scene: no hit effect", this);
        return;
    }
    Mosskit::PooledObject* effect = pools->GetPooledObject(*_hitVFXPf);
    if (effect == nullptr) return;
    const bool hasContact = !collision.contacts.empty();
    const engine::Vector3 point = hasContact ? collision.contacts[0].point : transform()->Position();
    const engine::Vector3 up =
        _forceHitVFXUp || !hasContact ? engine::Vector3(0.0f, 1.0f, 0.0f) : collision.contacts[0].normal;
    // Turning the up axis onto a direction is the rotation from world up to it.
    effect->transform()->SetPositionAndRotation(point, engine::FromToRotation(engine::Vector3(0.0f, 1.0f, 0.0f), up));
}

void BaseBullet::LingerTrailThenReturn() {
    if (engine::MeshRenderer* mesh = _meshRenderer.Get()) mesh->SetEnabled(false);
    engine::Transform* trail = _trail->transform();
    const engine::Vector3 localPosition = trail->LocalPosition();
    trail->SetParent(nullptr, true);
    Mosskit::ComponentInvokeExtension::InvokeDelay(this, _trailRemainLifetime, [this, localPosition] {
        if (engine::GameObject* trailObject = _trail.Get()) {
            trailObject->transform()->SetParent(transform(), false);
            trailObject->transform()->SetLocalPosition(localPosition);
        }
        ReturnToPool();
    });
}

}  // namespace Corvane
