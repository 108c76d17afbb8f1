#pragma once

#include "engine/async/routine.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "framework/core/singleton_mono.h"

#include <cstdint>
#include <vector>

namespace Mosskit {
class BaseUIView;
}

namespace Corvane {

class BaseEnemy;
class PlayerTank;

enum class EGameState : int32_t { None = 0, Neutral = 1, Battle = 2, Win = 3, Lose = 4 };

// Runs one level, one per level scene: its state from None through Neutral and Battle to Win or
// Lose, the registry of living enemies, the player tank of the equipped model, and the win and
// lose sequences that report to the backend, advance the level and open the end screens.
class GameManager final : public Mosskit::SingletonMono<GameManager> {
public:
    // Raised after every real change of the state, with the new state.
    static engine::Event<EGameState> OnGameStateChanged;
    // Raised on every write of the remaining count, also when it is unchanged.
    static engine::Event<int32_t> OnEnemyRemainCountChanged;

    EGameState GameState() const { return _gameState; }
    // A write of the current state does nothing; any other raises the event, then logs
    // "GameState => <name>".
    void SetGameState(EGameState value);
    int32_t EnemyRemainCount() const { return _enemyRemainCount; }
    void SetEnemyRemainCount(int32_t value);
    // Enemies registered since the scene woke; never lowered.
    int32_t EnemyTotalCount() const { return _enemyTotalCount; }
    void SetEnemyTotalCount(int32_t value) { _enemyTotalCount = value; }
    // Living registered enemies in registration order.
    const std::vector<engine::Ref<BaseEnemy>>& Enemies() const { return _enemies; }
    PlayerTank* Tank() const { return _playerTank.Get(); }

    // Each enemy calls it once when it starts; its death lowers the count and may win the level.
    void RegisterEnemy(BaseEnemy* enemy);
    // The player's first shot: Neutral -> Battle, and the music fades out.
    void Battle();
    // Start the win or lose sequence; only in Battle.
    void Win();
    void Lose();
    // A second chance paid by a video: the tank gets its health back and the battle resumes. With
    // no enemy left the level is won at once.
    void Revive();
    // Makes the scene's tank the equipped model, replacing it one frame later when it differs.
    void CreatePlayerTank();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CRStart();
    engine::Routine CRWin();
    engine::Routine CRLose();
    void Enemy_OnDied(BaseEnemy* enemy);
    void UIManager_OnClosedView(Mosskit::BaseUIView* view);

    EGameState _gameState = EGameState::None;
    int32_t _enemyRemainCount = 0;
    int32_t _enemyTotalCount = 0;
    std::vector<engine::Ref<BaseEnemy>> _enemies;
    engine::Ref<PlayerTank> _playerTank;
    // The tank made one frame after the old one went, and where it goes.
    engine::RoutineHandle _tankReplacement;
    engine::Vector3 _replacementPosition{0.0f};
    engine::Quaternion _replacementRotation = engine::QuaternionIdentity();
};

}  // namespace Corvane

ENGINE_ENUM_NAMES(Corvane::EGameState, None, Neutral, Battle, Win, Lose);
