#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/tween/sequence.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Corvane {

class EnemyRobot;
enum class EGameState : int32_t;

// The hover of an enemy robot: it stands on the ground until the first Battle, then repeats one
// cycle until it dies: a wait on the ground, the leg flames light, the main body rises to a world
// height, hovers, and comes down with a hard landing; the flames go out shortly before touchdown
// and the dust plays at it. The cycle does not stop when the battle ends, only when the handler is
// disabled (death included), which also puts the flames out.
class EnemyRobotMoveHandler final : public engine::Behaviour {
public:
    // Share of the descent after which the leg flames go out.
    static constexpr float kLegRocketsOffShare = 0.85f;

    // Editor settings. The robot defaults to the one on its own object, taken when it wakes.
    float _moveUpDuration = 5.0f;    // seconds of the rise
    float _moveDownDuration = 5.0f;  // seconds of the descent
    float _targetPosY = 20.0f;       // world height reached by the rise
    float _stayFlyTime = 3.0f;       // seconds hovering at the top
    float _stayGroundTime = 3.0f;    // seconds on the ground before each rise
    engine::Ref<EnemyRobot> _enemy;
    std::vector<engine::Ref<engine::GameObject>> _legRocketVFXs;  // shown while the robot flies
    std::vector<engine::Ref<engine::ParticleSystem>> _dustVFXs;   // played at each landing

    // Ground height: the main body's height when the handler was last enabled.
    float DefaultPosY() const { return _defaultPosY; }
    // True while a cycle runs.
    bool IsMoving() const { return _moveSeq.IsActive(); }

    // Starts one cycle, which starts the next when it completes. A cycle still running is dropped
    // first, so the robot never runs two.
    void StartMove();

protected:
    void Awake() override;
    // Takes the ground height, subscribes to the robot's death and the level's state, and applies
    // the current state at once.
    void OnEnable() override;
    // Unsubscribes, drops the cycle where it is and puts the flames out.
    void OnDisable() override;

private:
    void ApplyState(EGameState state);
    void GameManager_OnGameStateChanged(EGameState state);
    void Enemy_OnDied();
    void SetLegRocketsActive(bool active);
    void PlayDust();

    engine::SequenceHandle _moveSeq;
    float _defaultPosY = 0.0f;
    // The robot subscribed to when enabled, so the same one is left when disabled.
    engine::Ref<EnemyRobot> _subscribedEnemy;
};

}  // namespace Corvane
