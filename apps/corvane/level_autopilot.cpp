#include "apps/corvane/level_autopilot.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/platform/screen.h"
#include "game/enemy/base_enemy.h"
#include "game/level/game_manager.h"
#include "game/player/camera_controller.h"
#include "game/player/player_tank.h"

#include <cmath>
#include <limits>

namespace corvane_app {
namespace {

using Corvane::EGameState;
using Corvane::PlayerTank;

// A shot that has not lined up in this many frames is released and tried again.
constexpr int kMaxAimFrames = 60 * 20;

bool InBattleOrNeutral() {
    const auto* level = Corvane::GameManager::I();
    return level != nullptr && (level->GameState() == EGameState::Neutral || level->GameState() == EGameState::Battle);
}

// Local pitch and yaw (signed degrees) that point the operator at `point`.
engine::Vector3 AnglesToward(const engine::Transform& op, const engine::Vector3& point) {
    engine::Vector3 direction = point - op.Position();
    if (const engine::Transform* parent = op.Parent()) direction = engine::Inverse(parent->Rotation()) * direction;
    const float horizontal = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    return {-std::atan2(direction.y, horizontal) * engine::Mathf::kRad2Deg,
            std::atan2(direction.x, direction.z) * engine::Mathf::kRad2Deg, 0.0f};
}

}  // namespace

LevelAutopilot* LevelAutopilot::Spawn() {
    engine::GameObject* pilot = engine::GameObject::Create("Autopilot");
    engine::DontDestroyOnLoad(pilot);
    return pilot->AddComponent<LevelAutopilot>();
}

void LevelAutopilot::Update() {
    if (_phase == Phase::Aiming) {
        ContinueShot();
        return;
    }
    PlayerTank* tank = PlayerTank::I();
    if (!InBattleOrNeutral() || tank == nullptr || Corvane::CameraController::I() == nullptr) return;
    const bool ready = (tank->State() == PlayerTank::EState::None || tank->State() == PlayerTank::EState::Cover) &&
                       tank->BulletRemain() > 0 && tank->ReloadProgress() == 1.0f;
    if (ready) BeginShot();
}

void LevelAutopilot::BeginShot() {
    Corvane::BaseEnemy* target = NearestEnemy();
    engine::Transform* op = Corvane::CameraController::I()->_operatorTf.Get();
    if (target == nullptr || op == nullptr) return;
    _target = target;
    _pressPosition = {0.5f * static_cast<float>(engine::Screen::Width()),
                      0.5f * static_cast<float>(engine::Screen::Height())};
    const engine::Vector3 euler = op->LocalEulerAngles();
    // In the signed form the drag is measured in (the operator reads back 0..360).
    _pressAngles = {engine::Mathf::DeltaAngle(0.0f, euler.x), engine::Mathf::DeltaAngle(0.0f, euler.y), 0.0f};
    // The aim button: its press starts the drag and raises the tank.
    engine::Input::QueuePointerDown(_pressPosition);
    PlayerTank::I()->ChangeToAttack();
    _framesAiming = 0;
    _phase = Phase::Aiming;
}

void LevelAutopilot::ContinueShot() {
    PlayerTank* tank = PlayerTank::I();
    Corvane::CameraController* camera = Corvane::CameraController::I();
    engine::Transform* op = camera != nullptr ? camera->_operatorTf.Get() : nullptr;
    if (tank == nullptr || op == nullptr || !InBattleOrNeutral() || !_target || _target->IsDead() ||
        ++_framesAiming > kMaxAimFrames) {
        engine::Input::QueuePointerUp(_pressPosition);
        _phase = Phase::Idle;
        return;
    }
    const engine::Vector3 wanted = AnglesToward(*op, _target->CenterPosition());
    const float dragScale = camera->_dragScale;
    const engine::Vector2 pointer = _pressPosition + engine::Vector2{(wanted.y - _pressAngles.y) / dragScale,
                                                                     -(wanted.x - _pressAngles.x) / dragScale};
    engine::Input::QueuePointerMove(pointer);

    const engine::Vector3 euler = op->LocalEulerAngles();
    const bool onTarget = std::fabs(engine::Mathf::DeltaAngle(euler.x, wanted.x)) <= aimTolerance &&
                          std::fabs(engine::Mathf::DeltaAngle(euler.y, wanted.y)) <= aimTolerance;
    if (tank->State() == PlayerTank::EState::Attack && onTarget) {
        engine::Input::QueuePointerUp(pointer);
        ++_shotsFired;
        _phase = Phase::Idle;
    }
}

Corvane::BaseEnemy* LevelAutopilot::NearestEnemy() const {
    const auto* level = Corvane::GameManager::I();
    if (level == nullptr) return nullptr;
    Corvane::BaseEnemy* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& enemy : level->Enemies()) {
        if (!enemy || enemy->IsDead()) continue;
        const engine::Vector3 offset = enemy->CenterPosition() - transform()->Position();
        const float distance = engine::Dot(offset, offset);
        if (distance < best) {
            best = distance;
            nearest = enemy.Get();
        }
    }
    return nearest;
}

}  // namespace corvane_app
