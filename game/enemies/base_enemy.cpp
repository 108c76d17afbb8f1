#include "game/enemies/base_enemy.h"

#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/logger.h"
#include "game/combat/explosion_source.h"
#include "game/enemies/health_bar.h"
#include "game/level/game_info.h"
#include "game/level/game_manager.h"
#include "game/profile/user_data.h"

#include <fmt/format.h>

namespace Corvane {

engine::Vector3 BaseEnemy::Position() const { return transform()->Position(); }

engine::Vector3 BaseEnemy::CenterPosition() const {
    const engine::Rigidbody* body = MainRb();
    if (body != nullptr) return body->Position() + body->CenterOfMass();
    if (!_reportedNoMainBody) {
        _reportedNoMainBody = true;
        Mosskit::Logger::LogError("No main body: the enemy's own position is its centre", this);
    }
    return Position();
}

float BaseEnemy::CurrentLevelScale() {
    // Without a profile the level reads as the first one, as a fresh profile would.
    const UserData* profile = UserData::I();
    return GameInfo::GetEnemyLevelScale(profile != nullptr ? profile->LevelIndex() : 0);
}

void BaseEnemy::Awake() {
    if (!_mainRb) _mainRb = GetComponent<engine::Rigidbody>();
    // Until its first frame scales it, a blast meets the unscaled health instead of none.
    _curHealth = _health;
}

void BaseEnemy::Start() {
    _health *= CurrentLevelScale();
    if (_isDead) return;  // killed before its first frame: counting it would leave the level unwinnable
    _curHealth = _health;
    if (GameManager* level = GameManager::I()) level->RegisterEnemy(this);
}

void BaseEnemy::InteractExplosion(IExplosionSource& source, float damageRatio) {
    if (_isDead) return;
    const float remaining = _curHealth - source.Damage() * damageRatio;
    _curHealth = remaining > 0.0f ? remaining : 0.0f;
    // Held apart from this enemy: a kind's death may tear its object down.
    const engine::Ref<HealthBar> bar = _healthBar;
    if (_curHealth <= 0.0f) {
        Die();
        if (bar) bar->Hide();
        return;
    }
    if (bar) bar->SetHealthRatio(_curHealth / _health);
}

void BaseEnemy::Die() {
    if (_isDead) return;
    _isDead = true;
    OnDied.Invoke();
}

void BaseEnemy::LogCenterOfMass() const {
    const engine::Rigidbody* body = MainRb();
    if (body == nullptr) {
        Mosskit::Logger::LogWarning("No main body to read a centre of mass from", this);
        return;
    }
    const engine::Vector3 offset = body->CenterOfMass();
    Mosskit::Logger::Log(fmt::format("Center of mass: ({0:.2f}, {1:.2f}, {2:.2f})", offset.x, offset.y, offset.z),
                         this);
}

}  // namespace Corvane
