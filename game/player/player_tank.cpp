#include "game/player/player_tank.h"

#include "engine/core/game_object.h"
#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "framework/core/component_invoke_extension.h"
#include "framework/core/ilist_extension.h"
#include "framework/core/logger.h"
#include "framework/pool/pool.h"
#include "framework/ui/ui_manager.h"
#include "game/app/main_manager.h"
#include "game/combat/level_pool_manager.h"
#include "game/combat/player_bullet.h"
#include "game/level/game_manager.h"
#include "game/player/camera_controller.h"
#include "game/player/player_tank_skill_handler.h"
#include "game/profile/player_tank_config.h"

#include <optional>

namespace Corvane {

engine::Event<int32_t> PlayerTank::OnBulletRemainChanged;
engine::Event<float> PlayerTank::OnReloadProgressChanged;
engine::Event<PlayerTank::EState> PlayerTank::OnStateChanged;
engine::Event<float> PlayerTank::OnCurHealthChanged;
engine::Event<int32_t> PlayerTank::OnEnergyChanged;
engine::Event<engine::Transform*> PlayerTank::OnTakeHit;

namespace {

constexpr int kPrimaryPointer = 0;
// The reload tween runs over this range so that each update writes half its value.
constexpr float kReloadTweenEnd = 2.0f;

const engine::StaticReset kEventsReset([] {
    PlayerTank::OnBulletRemainChanged.Clear();
    PlayerTank::OnReloadProgressChanged.Clear();
    PlayerTank::OnStateChanged.Clear();
    PlayerTank::OnCurHealthChanged.Clear();
    PlayerTank::OnEnergyChanged.Clear();
    PlayerTank::OnTakeHit.Clear();
});

EGameState LevelState() {
    const GameManager* level = GameManager::I();
    return level != nullptr ? level->GameState() : EGameState::None;
}

bool IsViewShown(const Mosskit::UIManager& ui, const char* identifier) {
    Mosskit::BaseUIView* view = nullptr;
    return ui.IsSpecificViewShown(identifier, view);
}

bool IsActive(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void PlayerTank::Start() {
    if (!_cameraController) _cameraController = CameraController::I();
    if (!_cameraController) Mosskit::Logger::LogError("The player tank has no aim camera", this);
    _skillHandler = dynamic_cast<engine::Component*>(GetComponent<IPlayerTankSkillHandler>());

    const MainManager* main = MainManager::I();
    const PlayerTankConfig* table = main != nullptr ? main->PlayerTankConfig() : nullptr;
    if (table == nullptr) {
        Mosskit::Logger::LogError("No tank table: the player tank takes no input", this);
        return;
    }
    // The table logs a missing row itself.
    const std::optional<PlayerTankData> row = table->GetPlayerTankDataByIndex(_tankIndex);
    if (!row) return;
    _hasRow = true;
    _maxHealth = static_cast<float>(row->hp);
    _damgage = row->attack;
    SetCurHealth(_maxHealth);
    SetBulletRemain(MAX_BULLET_COUNT);
}

bool PlayerTank::IsDead() const { return IsActive(_dieVFX); }

bool PlayerTank::AcceptsInput() const {
    if (!_hasRow || IsDead()) return false;
    const EGameState level = LevelState();
    if (level != EGameState::Neutral && level != EGameState::Battle) return false;
    if (const Mosskit::UIManager* ui = Mosskit::UIManager::I()) {
        if (IsViewShown(*ui, "ShopPopup") || IsViewShown(*ui, "LoadingCircleConnectionMenu") || ui->IsPopupShown())
            return false;
    }
    return true;
}

void PlayerTank::Update() {
    if (!AcceptsInput()) return;
    // Every state: the player may look around from cover too.
    if (CameraController* camera = Camera()) camera->HandleAiming();
    if (!engine::Input::GetMouseButtonUp(kPrimaryPointer)) return;
    if (_state == EState::Attack)
        Shoot();
    else if (_state == EState::ChangeToAttack)
        ChangeToCover();  // released before the zoom-in completed: no shot
}

void PlayerTank::ChangeToAttack() {
    // A dead tank back in cover must not be exposed again before it is revived: a second death
    // would lose the level twice.
    if (!_hasRow || IsDead()) return;
    SetState(EState::ChangeToAttack);
    if (engine::Animator* animator = _tankAnimator.Get()) animator->SetTrigger(ANIM_ATTACK_TRIGGER);
    if (CameraController* camera = Camera())
        camera->ZoomIn([self = engine::Ref<PlayerTank>(this)] {
            if (self) self->SetState(EState::Attack);
        });
}

void PlayerTank::ChangeToCover() {
    SetState(EState::ChangeToCover);
    if (engine::Animator* animator = _tankAnimator.Get()) animator->SetTrigger(ANIM_COVER_TRIGGER);
    if (CameraController* camera = Camera())
        camera->ZoomOut([self = engine::Ref<PlayerTank>(this)] {
            if (self) self->SetState(EState::Cover);
        });
}

void PlayerTank::Shoot() {
    // The HUD offers no aim button with an empty magazine; a shot anyway would count below zero.
    // Nothing fires then (no smoke either), but a raised tank must not stay exposed: it goes back to
    // cover as after a shot; the reload already under way brings the magazine back.
    if (_bulletRemain <= 0) {
        if (_state != EState::Attack) return;
        SetState(EState::Shoot);
        Mosskit::ComponentInvokeExtension::InvokeDelay(this, DELAY_AFTER_SHOT, [this] { ChangeToCover(); });
        return;
    }
    if (LevelState() == EGameState::Neutral) {
        // Before the shell leaves: enemies and the HUD see the battle start with the first shot.
        if (GameManager* level = GameManager::I()) level->Battle();
    }
    SetState(EState::Shoot);

    float shootDuration = 0.0f;
    if (_bulletRemain == 1) {
        shootDuration = ShootSkill();
        SetEnergy(0);
    } else {
        ShootShell();
        SetEnergy(_energy + 1);
    }
    SetBulletRemain(_bulletRemain - 1);

    Mosskit::ComponentInvokeExtension::InvokeDelay(this, shootDuration + DELAY_AFTER_SHOT, [this] { AfterShot(); });
}

float PlayerTank::ShootSkill() {
    IPlayerTankSkillHandler* skill = SkillHandler();
    if (skill == nullptr) {
        // The magazine still empties and reloads, so the tank keeps playing without a volley.
        Mosskit::Logger::LogError("The player tank has no skill volley: its last shot fires nothing", this);
        return 0.0f;
    }
    float shootDuration = 0.0f;
    skill->Shoot(shootDuration);
    return shootDuration;
}

void PlayerTank::ShootShell() {
    CameraController* camera = Camera();
    engine::Camera* view = camera != nullptr ? camera->Camera() : nullptr;
    if (view == nullptr) {
        Mosskit::Logger::LogError("The player tank has no aim camera to fire from", this);
        return;
    }
    camera->Shake(EShakeType::PlayerTankShoot);
    Mosskit::Pool* pool = BulletPool();
    PlayerBullet* shell = pool != nullptr ? pool->GetPooledObject<PlayerBullet>() : nullptr;
    if (shell == nullptr) return;
    // The offset is in world axes, not turned with the camera.
    engine::Transform* cameraTransform = view->transform();
    shell->transform()->SetPosition(cameraTransform->Position() + _shootOffset);
    shell->transform()->SetForward(cameraTransform->Forward());
    shell->Init(_damgage, transform());
}

Mosskit::Pool* PlayerTank::BulletPool() {
    // Made at the first shot whatever the level state: a tank that replaces another during a
    // battle has no pool yet either.
    if (_bulletPool) return _bulletPool.Get();
    if (_bulletPf == nullptr) {
        Mosskit::Logger::LogError("The player tank has no shell template", this);
        return nullptr;
    }
    LevelPoolManager* pools = LevelPoolManager::I();
    if (pools == nullptr) {
        Mosskit::Logger::LogError("No LevelPoolManager in the scene: the player tank fires no shell", this);
        return nullptr;
    }
    _bulletPool = pools->TryInitPool(*_bulletPf, 1);
    return _bulletPool.Get();
}

void PlayerTank::AfterShot() {
    ChangeToCover();
    for (const engine::Ref<engine::ParticleSystem>& smoke : _barrelSmokeVFXs)
        if (smoke) smoke->Play();
    if (_bulletRemain == 0) Reload();
}

void PlayerTank::Reload() {
    // The tween's last update writes its end value itself, so the progress ends on exactly 1: the
    // HUD offers the aim button again only then. Killed with the tank.
    engine::Ref<PlayerTank> self(this);
    engine::Tweens::To([] { return 0.0f; },
                       [self](float value) {
                           if (self) self->SetReloadProgress(value * 0.5f);
                       },
                       kReloadTweenEnd, RELOAD_TIME)
        .SetTarget(engine::Ref<engine::Object>(this))
        .OnComplete([self] {
            if (self) self->SetBulletRemain(MAX_BULLET_COUNT);
        });
}

void PlayerTank::TakeHit(float damage, engine::Transform* attacker) {
    if (!_hasRow) return;
    if (_state == EState::Cover || _state == EState::ChangeToCover || LevelState() != EGameState::Battle) return;
    SetCurHealth(_curHealth - damage);
    OnTakeHit.Invoke(attacker);
    // In float, as stored: 15 of 100 is exactly kLowHpRatio, where a double comparison would miss it.
    if (_curHealth / _maxHealth <= kLowHpRatio) SetActive(_lowHpVFX, true);
    if (_curHealth <= 0.0f) Die();
}

void PlayerTank::Die() {
    if (_explosionVFXPf != nullptr) {
        if (LevelPoolManager* pools = LevelPoolManager::I()) {
            if (Mosskit::PooledObject* explosion = pools->GetPooledObject(*_explosionVFXPf)) {
                const engine::Transform* model = _tankAnimator ? _tankAnimator->transform() : transform();
                const engine::Transform* point = model->ChildCount() > 0 ? model->GetChild(0) : model;
                explosion->transform()->SetPositionAndRotation(point->Position(), engine::QuaternionIdentity());
            }
        } else {
            Mosskit::Logger::LogError("No LevelPoolManager in the scene: no death explosion", this);
        }
    }
    SetActive(_dieVFX, true);
    ChangeToCover();  // hits are ignored from here on
    if (GameManager* level = GameManager::I()) level->Lose();
}

void PlayerTank::Revive() {
    SetCurHealth(_maxHealth);
    SetActive(_dieVFX, false);
    SetActive(_lowHpVFX, false);
}

engine::Vector3 PlayerTank::GetTargetPos() const {
    const auto& targets = _state == EState::Cover ? _missTargets : _hitTargets;
    const engine::Ref<engine::Transform> target = Mosskit::IListExtension::RandomItem(targets);
    // A point destroyed from outside counts as the tank itself.
    return target ? target->Position() : transform()->Position();
}

engine::Vector3 PlayerTank::AimTargetPos() const {
    return _aimTarget ? _aimTarget->Position() : transform()->Position();
}

IPlayerTankSkillHandler* PlayerTank::SkillHandler() const {
    return dynamic_cast<IPlayerTankSkillHandler*>(_skillHandler.Get());
}

void PlayerTank::SetState(EState value) {
    _state = value;
    OnStateChanged.Invoke(value);
}

void PlayerTank::SetBulletRemain(int32_t value) {
    _bulletRemain = value;
    OnBulletRemainChanged.Invoke(value);
}

void PlayerTank::SetReloadProgress(float value) {
    _reloadProgress = value;
    OnReloadProgressChanged.Invoke(value);
}

void PlayerTank::SetCurHealth(float value) {
    _curHealth = value;
    OnCurHealthChanged.Invoke(value);
}

void PlayerTank::SetEnergy(int32_t value) {
    _energy = value;
    OnEnergyChanged.Invoke(value);
}

}  // namespace Corvane
