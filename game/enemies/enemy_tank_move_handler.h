#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <vector>

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace Corvane {

class EnemyTank;
enum class EGameState : int32_t;

// When an enemy tank starts to drive along its path.
enum class EMoveType : int32_t {
    MoveBeforeBattle = 0,  // when the level reaches Neutral
    MoveAfterBattle = 1,   // when the level reaches Battle
    MoveAlways = 2,        // at once
};

// Drives an enemy tank's body from point to point of its path on every physics step, once its
// start condition holds: it turns on the spot toward a point far off its heading, drives while
// turning when within about 37 degrees, and drives straight within about 2.6 degrees. A point is
// reached 4 units away or nearer (horizontally); at the last point it goes back to the first on a
// looping path, or stops for good. Nothing else stops a started drive but death.
//
// The path is checked when the handler is enabled: without two usable first points it disables
// itself and never drives; a missing point further on ends the path at the point before it, with
// an error line.
class EnemyTankMoveHandler final : public engine::Behaviour {
public:
    // Horizontal distance at or within which a point counts as reached.
    static constexpr float kPointReachedDistance = 4.0f;
    // Cosines of the heading's angle off the point: straight at or above kStraightDot, driving
    // while turning at or above kDriveWhileTurningDot, else turning on the spot.
    static constexpr float kStraightDot = 0.999f;
    static constexpr float kDriveWhileTurningDot = 0.8f;

    // Editor settings. The tank and the body default to those on its own object, taken when it wakes.
    engine::Ref<EnemyTank> _enemyTank;
    engine::Ref<engine::Rigidbody> _rigidbody;
    EMoveType _moveType = EMoveType::MoveBeforeBattle;
    float _moveSpeed = 5.0f;                                  // units per second
    float _rotateSpeed = 30.0f;                               // degrees per second
    std::vector<engine::Ref<engine::Transform>> _pathPoints;  // at least two
    bool _isLoopPath = false;

    int32_t CurPointIndex() const { return _curPointIndex; }
    // World position of the point driven to; the body's own without one.
    engine::Vector3 CurPointPos() const;
    bool IsMoving() const { return _isMoving && Enabled(); }

    void StartMove() { _isMoving = true; }
    // Stops driving and disables the handler.
    void StopMove();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    // False when the path cannot be driven at all; otherwise sets the drivable length.
    bool CheckPath();
    void ApplyState(EGameState state);
    void ReachPoint();
    void GameManager_OnGameStateChanged(EGameState state);
    void EnemyTank_OnDied();

    int32_t _curPointIndex = 0;
    bool _isMoving = false;
    // Points before the first missing one; the drive ends at the last of them.
    size_t _drivablePoints = 0;
    // The tank subscribed to when enabled, so the same one is left when disabled.
    engine::Ref<EnemyTank> _subscribedTank;
};

}  // namespace Corvane

ENGINE_ENUM_NAMES(Corvane::EMoveType, MoveBeforeBattle, MoveAfterBattle, MoveAlways);
