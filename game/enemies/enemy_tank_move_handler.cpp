/*
 * Moves the tank's rigidbody along its path points, with the game state deciding when the drive
 * begins. OnEnable checks the path, subscribes to the tank's death and to state changes, then
 * applies the current state, so a state reached before enabling still starts the drive.
 * FixedUpdate steers toward the point at _curPointIndex and calls ReachPoint to choose the next
 * index or stop. CheckPath sets _drivablePoints, which bounds that index while driving.
 */
#include "game/enemies/enemy_tank_move_handler.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/logger.h"
#include "game/enemies/enemy_tank.h"
#include "game/level/game_manager.h"

#include <fmt/format.h>

namespace Corvane {

void EnemyTankMoveHandler::Awake() {
    if (!_enemyTank) _enemyTank = GetComponent<EnemyTank>();
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
}

engine::Vector3 EnemyTankMoveHandler::CurPointPos() const {
    // A negative index would become a huge size_t here and fail the size check. An empty path
    // takes the same way out, to the body's position, or the transform's without a body.
    const auto index = static_cast<size_t>(_curPointIndex);
    if (index < _pathPoints.size() && _pathPoints[index]) return _pathPoints[index]->Position();
    const engine::Rigidbody* body = _rigidbody.Get();
    return body != nullptr ? body->Position() : transform()->Position();
}

void EnemyTankMoveHandler::StopMove() {
    _isMoving = false;
    SetEnabled(false);
}

bool EnemyTankMoveHandler::CheckPath() {
    if (_pathPoints.size() < 2 || !_pathPoints[0] || !_pathPoints[1]) {
        Mosskit::Logger::LogError("The path needs its first two points: the tank does not move", this);
        return false;
    }
    // With 5 points and index 3 missing, the loop lowers this from 5 to 3: indices 0 to 2 stay
    // drivable and the error names point 2 as the stop.
    _drivablePoints = _pathPoints.size();
    for (size_t i = 2; i < _pathPoints.size(); ++i) {
        if (_pathPoints[i]) continue;
        _drivablePoints = i;
        Mosskit::Logger::LogError(fmt::format("Path point {0} is missing: the tank stops at point {1}", i, i - 1),
                                  this);
        break;
    }
    return true;
}

void EnemyTankMoveHandler::OnEnable() {
    if (!CheckPath()) {
        SetEnabled(false);
        return;
    }
    _subscribedTank = _enemyTank;
    if (EnemyTank* tank = _subscribedTank.Get()) tank->OnDied.Add(this, &EnemyTankMoveHandler::EnemyTank_OnDied);
    GameManager::OnGameStateChanged.Add(this, &EnemyTankMoveHandler::GameManager_OnGameStateChanged);
    const GameManager* level = GameManager::I();
    ApplyState(level != nullptr ? level->GameState() : EGameState::None);
}

void EnemyTankMoveHandler::OnDisable() {
    if (EnemyTank* tank = _subscribedTank.Get()) tank->OnDied.Remove(this, &EnemyTankMoveHandler::EnemyTank_OnDied);
    _subscribedTank.Reset();
    GameManager::OnGameStateChanged.Remove(this, &EnemyTankMoveHandler::GameManager_OnGameStateChanged);
}

void EnemyTankMoveHandler::ApplyState(EGameState state) {
    // No case below clears the flag, so leaving Neutral or Battle does not halt a tank that has
    // started.
    if (IsMoving()) return;
    switch (_moveType) {
        case EMoveType::MoveAlways:
            _isMoving = true;
            break;
        case EMoveType::MoveAfterBattle:
            if (state == EGameState::Battle) _isMoving = true;
            break;
        case EMoveType::MoveBeforeBattle:
            if (state == EGameState::Neutral) _isMoving = true;
            break;
    }
}

void EnemyTankMoveHandler::GameManager_OnGameStateChanged(EGameState state) { ApplyState(state); }

// Unlike StopMove this leaves _isMoving set; IsMoving() still turns false because it also asks for
// an enabled handler.
void EnemyTankMoveHandler::EnemyTank_OnDied() { SetEnabled(false); }

void EnemyTankMoveHandler::FixedUpdate() {
    engine::Rigidbody* body = _rigidbody.Get();
    if (!_isMoving || body == nullptr) return;
    const auto index = static_cast<size_t>(_curPointIndex);
    if (index >= _drivablePoints || !_pathPoints[index]) {
        // A point destroyed while the tank drives ends the path where the tank stands.
        Mosskit::Logger::LogError(fmt::format("Path point {0} is missing: the tank stops here", index), this);
        StopMove();
        return;
    }

    const float step = engine::Time::FixedDeltaTime();
    const engine::Vector3 p = body->Position();
    const engine::Vector3 q = _pathPoints[index]->Position();
    // Height is left out, so a point above or below the tank can still be reached and the heading
    // gets no pitch.
    const engine::Vector3 flat(q.x - p.x, 0.0f, q.z - p.z);
    // Past this check the offset is longer than 4 units, so normalizing it below gives a real
    // direction.
    if (engine::Magnitude(flat) <= kPointReachedDistance) {
        ReachPoint();
        return;
    }

    const engine::Vector3 dir = engine::SafeNormalize(flat);
    const engine::Vector3 forward = body->transform()->Forward();
    const float dot = engine::Dot(dir, forward);
    // Aims along the current heading, not at the point, so a tank that drives while turning
    // follows an arc. At 5 units per second and a step of 0.02 s it advances 0.1 units.
    const engine::Vector3 ahead = p + forward * (_moveSpeed * step);
    if (dot >= kStraightDot) {
        body->MovePosition(ahead);
        return;
    }
    const engine::Quaternion desired = engine::LookRotation(dir, engine::Vectors::up);
    // The turn is capped per step: 30 degrees per second over 0.02 s gives 0.6 degrees.
    const engine::Quaternion turned = engine::RotateTowards(body->Rotation(), desired, _rotateSpeed * step);
    if (dot >= kDriveWhileTurningDot) body->MovePosition(ahead);
    body->MoveRotation(turned);
}

void EnemyTankMoveHandler::ReachPoint() {
    // With 4 good points, index 2 moves on to 3; at index 3 next is 4, so a looping path returns
    // to 0 and a plain one stops.
    const size_t next = static_cast<size_t>(_curPointIndex) + 1;
    if (next < _drivablePoints) {
        _curPointIndex = static_cast<int32_t>(next);
        return;
    }
    // A path cut short by a missing point ends at its last good point, looping or not.
    if (_isLoopPath && _drivablePoints == _pathPoints.size()) {
        _curPointIndex = 0;
        return;
    }
    StopMove();
}

}  // namespace Corvane
