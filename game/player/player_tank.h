#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "framework/core/singleton_mono.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Component;
class GameObject;
class ParticleSystem;
struct Template;
class Transform;
}  // namespace engine

namespace Mosskit {
class Pool;
}

namespace Corvane {

class CameraController;
class IPlayerTankSkillHandler;

// The player's tank in a level scene, one per scene: it waits in cover, rises into the zoomed aim
// view while the aim button is held, fires when the pointer is released and sinks back. Its
// magazine holds four shots: three plain shells that each charge one energy pip, then the skill
// volley of the component implementing IPlayerTankSkillHandler on its own object; an empty
// magazine reloads once the tank is back in cover. Enemy fire hurts it only while it is exposed
// in battle. What it shows on screen goes out through the static events, each raised on every
// write of its property (also when unchanged), after the value is stored.
//
// The tank reads its model's row of the tank table on its first frame; without that row it stays
// inert: input, the aim button and hits do nothing.
class PlayerTank final : public Mosskit::SingletonMono<PlayerTank> {
public:
    enum class EState : int32_t {
        None = 0,            // has not left cover yet in this scene
        Cover = 1,           // behind cover, zoomed out
        ChangeToAttack = 2,  // rising with the zoom-in
        Attack = 3,          // exposed and zoomed in; a release fires
        ChangeToCover = 4,   // sinking with the zoom-out
        Shoot = 5,           // just fired; waits before going back to cover
    };

    static constexpr std::string_view ANIM_ATTACK_TRIGGER = "Attack";
    static constexpr std::string_view ANIM_COVER_TRIGGER = "Cover";
    static constexpr int32_t MAX_BULLET_COUNT = 4;
    static constexpr int32_t MAX_ENERGY = 3;
    static constexpr float RELOAD_TIME = 2.0f;                 // seconds
    static constexpr float CHANGE_TO_ATTACK_DURATION = 0.33f;  // seconds of rising and of sinking
    static constexpr float DELAY_AFTER_SHOT = 0.5f;            // seconds from a shot's end to cover
    // Health ratio at or below which the low-health effect shows; compared in float, so exactly
    // 15 % counts.
    static constexpr float kLowHpRatio = 0.15f;

    static engine::Event<int32_t> OnBulletRemainChanged;
    static engine::Event<float> OnReloadProgressChanged;
    static engine::Event<EState> OnStateChanged;
    static engine::Event<float> OnCurHealthChanged;
    static engine::Event<int32_t> OnEnergyChanged;
    // Raised by an accepted hit, after health is lowered, with the attacker (may be null).
    static engine::Event<engine::Transform*> OnTakeHit;

    // Editor settings.
    int32_t _tankIndex = 0;  // this model's row in the tank table
    // Receives the "Attack" and "Cover" triggers; the first child of its object marks where the
    // death explosion goes.
    engine::Ref<engine::Animator> _tankAnimator;
    // The level's aim camera; empty: the scene's CameraController, taken on the first frame (a
    // tank made from a template at run time cannot be wired to the scene's camera).
    engine::Ref<CameraController> _cameraController;
    const engine::Template* _bulletPf = nullptr;                        // the plain shell, a PlayerBullet
    std::vector<engine::Ref<engine::ParticleSystem>> _barrelSmokeVFXs;  // played on the way back to cover
    engine::Ref<engine::GameObject> _lowHpVFX;                          // shown at kLowHpRatio of health or less
    engine::Ref<engine::GameObject> _dieVFX;            // shown at death; while active the tank takes no input
    const engine::Template* _explosionVFXPf = nullptr;  // pooled death explosion
    // Where enemies aim while the tank is out of cover, and while it is in cover. Neither may be
    // empty.
    std::vector<engine::Ref<engine::Transform>> _hitTargets;
    std::vector<engine::Ref<engine::Transform>> _missTargets;
    engine::Ref<engine::Transform> _aimTarget;  // what enemy turrets turn toward
    // Added to the camera's world position, in world axes, to place a plain shell.
    engine::Vector3 _shootOffset{0.0f};

    int32_t TankIndex() const { return _tankIndex; }
    EState State() const { return _state; }
    int32_t BulletRemain() const { return _bulletRemain; }
    // 0 to 1 while a reload runs, exactly 1 otherwise.
    float ReloadProgress() const { return _reloadProgress; }
    float MaxHealth() const { return _maxHealth; }
    // May go below 0.
    float CurHealth() const { return _curHealth; }
    int32_t Energy() const { return _energy; }

    // Rises: "Attack" trigger and zoom-in, then Attack when the zoom completes. The current state
    // is not looked at. Ignored while the tank is dead or inert.
    void ChangeToAttack();
    // Sinks: "Cover" trigger and zoom-out (which stops a zoom-in still running without its
    // completion), then Cover when the zoom completes.
    void ChangeToCover();
    // Fires a plain shell, or the skill volley as the last shot of the magazine, then goes back to
    // cover after the volley's duration plus DELAY_AFTER_SHOT, reloading when the magazine is
    // empty. The first shot of a level starts the battle. With an empty magazine nothing fires or
    // is counted; a tank in Attack still goes through Shoot back to cover after DELAY_AFTER_SHOT
    // (and reloads unless a reload runs), any other state ignores the call.
    void Shoot();
    // Starts the RELOAD_TIME refill: the progress runs from 0 to exactly 1, then the magazine is full.
    void Reload();
    // Lowers health by `damage` unless the tank is in or sinking into cover, or the level is not in
    // battle; may show the low-health effect and kill the tank.
    void TakeHit(float damage, engine::Transform* attacker);
    // Explosion, death effect, back to cover, and the level is lost.
    void Die();
    // Full health again and both effects hidden; state, magazine, energy and a running reload stay.
    void Revive();

    // Where an enemy firing now should aim: a random miss point in Cover, a random hit point in any
    // other state. Throws std::out_of_range ("Cannot select a random item from an empty list") when
    // that list is empty, so the enemy asking fires nothing.
    engine::Vector3 GetTargetPos() const;
    // The aim target's world position; the tank's own without one.
    engine::Vector3 AimTargetPos() const;

protected:
    void Start() override;
    void Update() override;

private:
    void SetState(EState value);
    void SetBulletRemain(int32_t value);
    void SetReloadProgress(float value);
    void SetCurHealth(float value);
    void SetEnergy(int32_t value);

    bool AcceptsInput() const;
    bool IsDead() const;
    IPlayerTankSkillHandler* SkillHandler() const;
    CameraController* Camera() const { return _cameraController.Get(); }
    // The volley's duration in seconds; 0 when it could not fire.
    float ShootSkill();
    void ShootShell();
    Mosskit::Pool* BulletPool();
    void AfterShot();

    EState _state = EState::None;
    engine::Ref<Mosskit::Pool> _bulletPool;  // made at the first shot
    int32_t _bulletRemain = 0;
    float _damgage = 0.0f;  // of a plain shell: the row's attack
    float _reloadProgress = 1.0f;
    // The component implementing IPlayerTankSkillHandler, found on the first frame.
    engine::Ref<engine::Component> _skillHandler;
    float _curHealth = 0.0f;
    int32_t _energy = 0;
    float _maxHealth = 0.0f;
    bool _hasRow = false;  // the row was found on the first frame
};

}  // namespace Corvane

ENGINE_ENUM_NAMES(Corvane::PlayerTank::EState, None, Cover, ChangeToAttack, Attack, ChangeToCover, Shoot);
