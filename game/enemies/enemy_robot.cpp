#include "game/enemies/enemy_robot.h"

#include "framework/audio/sound_so.h"
#include "game/enemies/health_bar.h"
#include "game/level/game_manager.h"

namespace Corvane {

void EnemyRobot::Start() {
    if (IsDead()) return;  // killed before its first frame: counting it would leave the level unwinnable
    SetCurHealth(_health);
    if (GameManager* level = GameManager::I()) level->RegisterEnemy(this);
}

void EnemyRobot::InteractExplosion(IExplosionSource&, float) {
    if (IsDead()) return;
    SetCurHealth(CurHealth() - 1.0f);
    // Held apart from this robot: its death hides its object and blasts its surroundings.
    const engine::Ref<HealthBar> bar = _healthBar;
    if (CurHealth() <= 0.0f) {
        Die();
        if (bar) bar->Hide();
        return;
    }
    if (bar) bar->SetHealthRatio(CurHealth() / _health);
}

void EnemyRobot::Die() {
    if (IsDead()) return;
    EnemyTank::Die();
    if (_dieSoundSO) _dieSoundSO->PlaySFX();
}

}  // namespace Corvane
