#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "framework/pool/pooled_object.h"
#include "game/level/game_manager.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace Mosskit {
class Pool;
}

namespace Corvane {

class BaseEnemy;

// One radar arrow: it fades in for an enemy well away from the aim centre on screen and turns,
// about the aim centre, toward where the enemy stands relative to the aim camera (also behind it).
// It goes back to its pool when its enemy dies.
class TargetArrowUI final : public Mosskit::PooledObject {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;  // editor setting

    // Screen pixels from the aim centre at or below which the arrow is invisible, and at or above
    // which it is opaque; set on wake. The far one is the float just above 450 that 375 * 1.2f gives.
    float _minDistanceFade = 0.0f;
    float _maxDistanceFade = 0.0f;

    // Points the arrow at `enemy` until the enemy dies.
    void Init(BaseEnemy* enemy);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Enemy_OnDied();
    void SetAlpha(float alpha);

    engine::Ref<BaseEnemy> _enemy;  // a destroyed enemy reads as none
    engine::Ref<engine::Transform> _cameraTf;
    engine::Vector2 _centerAimScreenPos{0.0f};  // read once, at wake
};

// Points an arrow at each enemy of the level from the moment the battle starts; enemies that join
// later get none. The arrows come from a pool that grows as needed, and all go back to it when the
// radar is disabled.
class TargetRadarUI final : public engine::Behaviour {
public:
    engine::Ref<Mosskit::Pool> _pool;  // editor setting: its template carries a TargetArrowUI

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void GameManager_OnGameStateChanged(EGameState state);
};

}  // namespace Corvane
