/*
 * Moves a kinematic body up and down in an endless tween cycle. OnEnable records the ground
 * height, subscribes to the robot's death and the level's state, then applies the current state;
 * the first Battle state calls StartMove, whose sequence calls StartMove again on completion. The
 * ground height must be recorded before that, since each descent ends at it. Death disables the
 * handler, which leads to the cleanup in OnDisable.
 */
#include "game/enemies/enemy_robot_move_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "game/enemies/enemy_robot.h"
#include "game/level/game_manager.h"

namespace Corvane {
namespace {

// A tween of the body's height through physics moves, so the kinematic body carries what stands
// on it instead of teleporting through it.
engine::TweenHandle MoveBodyY(const engine::Ref<engine::Rigidbody>& body, float y, float duration) {
    // Both lambdas test the body, which may be destroyed while the tween runs. The setter rereads
    // x and z at each step, so the tween drives the height alone.
    return engine::Tweens::To([body] { return body ? body->Position().y : 0.0f; },
                              [body](float value) {
                                  if (!body) return;
                                  const engine::Vector3 position = body->Position();
                                  body->MovePosition({position.x, value, position.z});
                              },
                              y, duration)
        .SetTarget(body);
}

}  // namespace

void EnemyRobotMoveHandler::Awake() {
    if (!_enemy) _enemy = GetComponent<EnemyRobot>();
}

void EnemyRobotMoveHandler::OnEnable() {
    _subscribedEnemy = _enemy;
    EnemyRobot* robot = _subscribedEnemy.Get();
    const engine::Rigidbody* body = robot != nullptr ? robot->MainRb() : nullptr;
    if (body != nullptr) {
        _defaultPosY = body->Position().y;
    } else {
        Mosskit::Logger::LogError("The robot has no main body: it never leaves the ground", this);
    }
    if (robot != nullptr) robot->OnDied.Add(this, &EnemyRobotMoveHandler::Enemy_OnDied);
    GameManager::OnGameStateChanged.Add(this, &EnemyRobotMoveHandler::GameManager_OnGameStateChanged);
    const GameManager* level = GameManager::I();
    // The event reports only later changes, so a robot enabled in the middle of a battle would
    // otherwise stay on the ground until the next one. Without a level the state counts as None
    // and nothing starts.
    ApplyState(level != nullptr ? level->GameState() : EGameState::None);
}

void EnemyRobotMoveHandler::OnDisable() {
    if (EnemyRobot* robot = _subscribedEnemy.Get()) robot->OnDied.Remove(this, &EnemyRobotMoveHandler::Enemy_OnDied);
    _subscribedEnemy.Reset();
    GameManager::OnGameStateChanged.Remove(this, &EnemyRobotMoveHandler::GameManager_OnGameStateChanged);
    _moveSeq.Kill(false);
    // The callback that puts the flames out is dropped with the sequence, so a robot stopped in
    // the air needs this call.
    SetLegRocketsActive(false);
}

void EnemyRobotMoveHandler::ApplyState(EGameState state) {
    if (state != EGameState::Battle) return;
    // Once: a revive enters Battle again, and the cycle is already running.
    GameManager::OnGameStateChanged.Remove(this, &EnemyRobotMoveHandler::GameManager_OnGameStateChanged);
    StartMove();
}

void EnemyRobotMoveHandler::GameManager_OnGameStateChanged(EGameState state) { ApplyState(state); }

// Death takes the same path as any other disabling, so the cleanup is written once, in OnDisable.
void EnemyRobotMoveHandler::Enemy_OnDied() { SetEnabled(false); }

// Durations, heights and the body are read again on each call, so a changed setting takes effect
// from the next cycle.
void EnemyRobotMoveHandler::StartMove() {
    _moveSeq.Kill(false);
    const EnemyRobot* robot = _enemy.Get();
    const engine::Ref<engine::Rigidbody> body = robot != nullptr ? robot->MainRb() : nullptr;
    // Times measured from the start of the sequence, for the inserted callbacks. With the default
    // durations landing is 3 + 5 + 3 + 5 = 16 seconds and flamesOff is 11 + 0.85 * 5 = 15.25. The
    // descent eases with the fourth power of time, so at 85% of it only about 52% of the drop is
    // done: coming down from 20 to 0, the flames go out near height 9.6. A step added to the
    // sequence must be added to both sums.
    const float landing = _stayGroundTime + _moveUpDuration + _stayFlyTime + _moveDownDuration;
    const float flamesOff = _stayGroundTime + _moveUpDuration + _stayFlyTime + kLegRocketsOffShare * _moveDownDuration;
    // Tied to this handler, so destroying the robot ends its cycle with it.
    _moveSeq = engine::Tweens::Sequence()
                   .SetTarget(engine::Ref<engine::Object>(this))
                   .AppendInterval(_stayGroundTime)
                   .AppendCallback([this] { SetLegRocketsActive(true); })
                   .Append(MoveBodyY(body, _targetPosY, _moveUpDuration).SetEase(engine::Ease::Linear))
                   .AppendInterval(_stayFlyTime)
                   .Append(MoveBodyY(body, _defaultPosY, _moveDownDuration).SetEase(engine::Ease::InQuart))
                   .InsertCallback(flamesOff, [this] { SetLegRocketsActive(false); })
                   .InsertCallback(landing, [this] { PlayDust(); })
                   .OnComplete([this] { StartMove(); });
}

void EnemyRobotMoveHandler::SetLegRocketsActive(bool active) {
    for (const engine::Ref<engine::GameObject>& flame : _legRocketVFXs)
        if (flame) flame->SetActive(active);
}

void EnemyRobotMoveHandler::PlayDust() {
    for (const engine::Ref<engine::ParticleSystem>& dust : _dustVFXs)
        if (dust) dust->Play();
}

}  // namespace Corvane
