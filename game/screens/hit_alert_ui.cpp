/*
 * Turns the attacker's position into one of four corners and flashes it. The hit event leads to
 * PlayerTank_OnTakeHit, which picks the corner in camera space, and then to Alert, which restarts
 * that corner's fade.
 */
#include "game/screens/hit_alert_ui.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/player/camera_controller.h"
#include "game/player/player_tank.h"

namespace Corvane {

void HitAlertUI::OnEnable() { PlayerTank::OnTakeHit.Add(this, &HitAlertUI::PlayerTank_OnTakeHit); }

void HitAlertUI::OnDisable() {
    PlayerTank::OnTakeHit.Remove(this, &HitAlertUI::PlayerTank_OnTakeHit);
    for (const auto& alert : _alerts) {
        if (!alert) continue;
        // The fade is killed before the alpha is reset, or its next step would make the corner
        // visible again.
        engine::Tweens::KillTweensOf(alert.Get(), false);
        alert->SetAlpha(0.0f);
    }
}

void HitAlertUI::PlayerTank_OnTakeHit(engine::Transform* attacker) {
    const CameraController* controller = CameraController::I();
    const engine::Camera* camera = controller != nullptr ? controller->Camera() : nullptr;
    if (attacker == nullptr || camera == nullptr) return;
    // In camera space the sign of y picks the row and the sign of x the column: (-1, -2, 5) gives
    // 2 + 0, BottomLeft.
    const engine::Vector3 p = camera->transform()->InverseTransformPoint(attacker->Position());
    // On the view axis counts as top and right.
    Alert(static_cast<EDirection>((p.y < 0.0f ? 2 : 0) + (p.x < 0.0f ? 0 : 1)));
}

void HitAlertUI::Alert(EDirection direction) {
    const auto index = static_cast<size_t>(direction);
    if (index >= _alerts.size() || !_alerts[index]) return;
    engine::CanvasGroup* alert = _alerts[index].Get();
    engine::Tweens::KillTweensOf(alert, false);
    alert->SetAlpha(1.0f);
    // InQuad starts slowly, so halfway through, at 0.25 s, the alpha is still 0.75. The target set
    // below is what KillTweensOf looks the fade up by.
    engine::Tweens::To([alert] { return alert->Alpha(); }, [alert](float alpha) { alert->SetAlpha(alpha); }, 0.0f,
                       kFadeDuration)
        .SetEase(engine::Ease::InQuad)
        .SetTarget(_alerts[index]);
}

}  // namespace Corvane
