#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/physics/contact_listener.h"
#include "framework/pool/pooled_object.h"
#include "game/player/camera_controller.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {
class Collider;
class Collision;
class GameObject;
class MeshRenderer;
class Rigidbody;
struct Template;
class Transform;
}  // namespace engine

namespace Mosskit {
class SoundSO;
}

namespace Corvane {

// A pooled projectile: Init launches it along its forward axis; its first collision runs OnHit,
// which shows the hit effect and shake and sends it back to its pool (at once, or after its trail
// has lingered). An unhit bullet goes back after _lifeTime. Callers place and orient it first.
class BaseBullet : public Mosskit::PooledObject, public engine::ICollisionListener {
public:
    // Raised at the end of every Init.
    engine::Event<> OnInit;

    // Editor settings. The three references default to the bullet's own body, collider (else the
    // first in its children) and first mesh renderer in its children, filled when it wakes.
    float _speed = 10.0f;  // units per second
    engine::Ref<engine::Rigidbody> _rb;
    float _lifeTime = 3.0f;  // seconds of scaled time before an unhit bullet goes back
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::MeshRenderer> _meshRenderer;  // may be none
    std::shared_ptr<Mosskit::SoundSO> _shootSoundSO;  // none: silent
    engine::Ref<engine::GameObject> _trail;           // child trail effect; may be none
    float _trailRemainLifetime = 1.0f;                // seconds the trail lingers after a hit
    EShakeType _hitShakeType = EShakeType::None;
    const engine::Template* _hitVFXPf = nullptr;  // pooled hit effect; none shows nothing
    bool _forceHitVFXUp = false;                  // true: the effect points up, else along the normal

    virtual float Damage() const { return _damage; }
    engine::Transform* Owner() const { return _owner.Get(); }

    // Arms and launches a bullet taken from a pool. The collisions with `ignoreColliders` are
    // filtered out by the physics itself for this flight, so the bullet flies through them.
    void Init(float damage, engine::Transform* owner, std::span<engine::Collider* const> ignoreColliders = {});

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Awake() override;
    virtual void OnHit(const engine::Collision& collision);

    bool _alreadyHit = false;

private:
    bool IsIgnored(const engine::Collider* collider) const;
    void ShowHitEffect(const engine::Collision& collision);
    void LingerTrailThenReturn();

    std::vector<engine::Ref<engine::Collider>> _ignoreColliders;
    float _damage = 0.0f;
    engine::Ref<engine::Transform> _owner;
};

}  // namespace Corvane
