/*
 * Gives each enemy an on-screen arrow that fades and turns with the enemy's place around the aim
 * centre. The radar waits for the Battle state, takes a pooled arrow for each enemy in the level's
 * list and passes the enemy to Init. From then on the arrow works alone in Update, using the aim
 * camera for both its opacity and its angle. Its subscription to the enemy's death lasts until
 * that death or until the arrow is disabled, whichever comes first.
 */
#include "game/screens/target_radar_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/math_utils.h"
#include "framework/core/tranform_extension.h"
#include "framework/pool/pool.h"
#include "game/enemies/base_enemy.h"
#include "game/player/camera_controller.h"
#include "game/screens/main_menu.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Corvane {
namespace {

constexpr float kMinDistanceFade = 375.0f;
// Kept in float: 375 * 1.2f is 450.00003, and a distance of exactly 450 is then not quite opaque.
constexpr float kMaxDistanceFade = 375.0f * 1.2f;
// World units from the camera's plane within which a point has no screen position.
constexpr float kPlaneDepth = 1e-5f;

engine::Camera* AimCamera() {
    const CameraController* controller = CameraController::I();
    return controller != nullptr ? controller->Camera() : nullptr;
}

}  // namespace

void TargetArrowUI::Awake() {
    _minDistanceFade = kMinDistanceFade;
    _maxDistanceFade = kMaxDistanceFade;
    if (const MainMenu* menu = MainMenu::I()) _centerAimScreenPos = menu->GetCenterAimScreenPos();
}

// Looked up on each enable, not once at wake, because a pooled arrow is used again and the aim
// camera may have changed since.
void TargetArrowUI::OnEnable() {
    engine::Camera* camera = AimCamera();
    _cameraTf = camera != nullptr ? engine::Ref<engine::Transform>(camera->transform()) : nullptr;
}

void TargetArrowUI::Init(BaseEnemy* enemy) {
    _enemy = enemy;
    if (enemy != nullptr) enemy->OnDied.Add(this, &TargetArrowUI::Enemy_OnDied);
}

// Covers an arrow that is put away while its enemy lives: a handler left behind would let that
// enemy's death return an arrow already serving another one.
void TargetArrowUI::OnDisable() {
    if (BaseEnemy* enemy = _enemy.Get()) enemy->OnDied.Remove(this, &TargetArrowUI::Enemy_OnDied);
    _enemy = nullptr;
}

void TargetArrowUI::Update() {
    const BaseEnemy* enemy = _enemy.Get();
    const engine::Camera* camera = AimCamera();
    if (enemy == nullptr || camera == nullptr || !_cameraTf) {
        SetAlpha(0.0f);
        return;
    }
    const engine::Vector3 target = enemy->CenterPosition();
    const engine::Vector3 screen = camera->WorldToScreenPoint(target);
    // In the camera's own plane the projection has no meaning: the divide by the depth would throw
    // the point arbitrarily far away.
    if (std::fabs(screen.z) <= kPlaneDepth) {
        SetAlpha(0.0f);
        return;
    }
    float alpha = 0.0f;
    // Equal limits would divide by zero; the arrow then stays invisible.
    if (_maxDistanceFade != _minDistanceFade) {
        const float d = glm::distance(engine::Vector2(screen.x, screen.y), _centerAimScreenPos);
        // With the limits at 375 and 450, a point 412.5 pixels out gives 37.5 / 75, about 0.5.
        alpha = std::clamp((d - _minDistanceFade) / (_maxDistanceFade - _minDistanceFade), 0.0f, 1.0f);
    }
    SetAlpha(alpha);
    if (alpha == 0.0f) return;
    // The direction comes from camera space, not from the screen point: for a target behind the
    // camera the perspective divide mirrors the point, while local x and y keep the true side.
    const engine::Vector3 local = _cameraTf->InverseTransformPoint(target);
    engine::Vector2 direction(local.x, local.y);
    const float length = glm::length(direction);
    // A target on the camera's own axis has no sideways direction, and normalizing it would divide
    // by nearly zero.
    direction = length > 1e-5f ? direction / length : engine::Vector2(0.0f);
    Mosskit::TranformExtension::SetLocalEulerAngleZ(*transform(),
                                                    Mosskit::MathUtils::GetAngle(direction, engine::Vector2(0.0f)));
}

void TargetArrowUI::Enemy_OnDied() {
    // Unsubscribed and cleared before the return, so that an OnDisable caused by it finds no enemy
    // left to handle.
    if (BaseEnemy* enemy = _enemy.Get()) enemy->OnDied.Remove(this, &TargetArrowUI::Enemy_OnDied);
    _enemy = nullptr;
    if (gameObject()->ActiveInHierarchy()) ReturnToPool();
}

void TargetArrowUI::SetAlpha(float alpha) {
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

void TargetRadarUI::OnEnable() {
    GameManager::OnGameStateChanged.Add(this, &TargetRadarUI::GameManager_OnGameStateChanged);
    // A battle already running raises no new event, so the current state goes through the same
    // handler.
    if (const GameManager* level = GameManager::I()) GameManager_OnGameStateChanged(level->GameState());
}

void TargetRadarUI::OnDisable() {
    GameManager::OnGameStateChanged.Remove(this, &TargetRadarUI::GameManager_OnGameStateChanged);
    if (_pool) _pool->ReturnAllToPool();
}

void TargetRadarUI::GameManager_OnGameStateChanged(EGameState state) {
    if (state != EGameState::Battle) return;
    // One handout per enable: if the state came back to Battle, each enemy would get a second
    // arrow. OnEnable subscribes before its direct call so that this removal also works from
    // there.
    GameManager::OnGameStateChanged.Remove(this, &TargetRadarUI::GameManager_OnGameStateChanged);
    const GameManager* level = GameManager::I();
    if (level == nullptr || !_pool) return;
    // A copy: an arrow's spawn may run code that changes the level's list.
    const std::vector<engine::Ref<BaseEnemy>> enemies = level->Enemies();
    for (const auto& enemy : enemies) {
        if (!enemy || !_pool) continue;
        if (TargetArrowUI* arrow = _pool->GetPooledObject<TargetArrowUI>()) arrow->Init(enemy.Get());
    }
}

}  // namespace Corvane
