/*
 * Picks enemies near the aim centre on screen and gives each rocket of a volley its own target as
 * it is launched. Shoot gathers the targets up front and passes a callback to the base class's
 * StartVolley, whose routine calls it for each bullet it has placed, so the list has to cope with
 * enemies that vanish in between.
 */
#include "game/player/player_tank_homing_skill_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "framework/core/ilist_extension.h"
#include "game/combat/player_homing_bullet.h"
#include "game/enemies/base_enemy.h"
#include "game/level/game_manager.h"
#include "game/player/camera_controller.h"
#include "game/screens/main_menu.h"

#include <glm/geometric.hpp>

#include <utility>

namespace Corvane {
namespace {

// The main menu's aim-centre marker; the middle of the screen while no menu is up.
engine::Vector2 AimCentreScreenPos() {
    if (const MainMenu* menu = MainMenu::I()) return menu->GetCenterAimScreenPos();
    return {0.5f * static_cast<float>(engine::Screen::Width()), 0.5f * static_cast<float>(engine::Screen::Height())};
}

}  // namespace

void PlayerTankHomingSkillHandler::Shoot(float& shootDuration) {
    // The callback owns the list through its capture, since the routine runs on after Shoot has
    // returned.
    shootDuration = StartVolley([this, targets = FindTargets()](Mosskit::PooledObject& bullet, size_t index) {
        auto* rocket = Armable<PlayerHomingBullet>(bullet);
        // Armable has already logged the mismatch and returned the bullet to its pool.
        if (rocket == nullptr) return;
        BaseEnemy* target = index < targets.size() ? targets[index].Get() : nullptr;
        rocket->Init(SKILL_DAMAGE, transform(), {}, target);
    });
}

std::vector<engine::Ref<BaseEnemy>> PlayerTankHomingSkillHandler::FindTargets() const {
    std::vector<engine::Ref<BaseEnemy>> targets;
    const CameraController* aim = CameraController::I();
    const engine::Camera* camera = aim != nullptr ? aim->Camera() : nullptr;
    const GameManager* level = GameManager::I();
    if (camera != nullptr && level != nullptr) {
        const engine::Vector2 centre = AimCentreScreenPos();
        // In float, as the editor value is: 1.7 x 375 is exactly 637.5 there.
        const float radius = _findTargetRadiusScale * AIM_RADIUS;
        for (const engine::Ref<BaseEnemy>& enemy : level->Enemies()) {
            if (!enemy) continue;
            const engine::Vector3 screen = camera->WorldToScreenPoint(enemy->CenterPosition());
            // The limit is inclusive: with a radius of 637.5, an enemy 600 across and 200 up is
            // about 632.5 away and counts.
            if (glm::distance(engine::Vector2(screen.x, screen.y), centre) <= radius) targets.push_back(enemy);
        }
        // Shuffled before the padding, so empty entries stay last and the first rockets get the
        // real targets.
        Mosskit::IListExtension::Shuffle(targets);
    }
    if (targets.size() < _shotDatas.size()) targets.resize(_shotDatas.size());
    return targets;
}

void PlayerTankHomingSkillHandler::TestFindTargets() const {
    for (const engine::Ref<BaseEnemy>& target : FindTargets())
        if (target) engine::Log::Info(target->gameObject()->Name());
}

}  // namespace Corvane
