#include "game/enemies/health_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/core/tranform_extension.h"
#include "game/player/camera_controller.h"

#include <algorithm>

namespace Corvane {

void HealthBar::SetHealthRatio(float ratio) {
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    gameObject()->SetActive(true);
    if (engine::Transform* red = _redTf.Get()) Mosskit::TranformExtension::SetLocalScaleX(*red, ratio);

    // Killed without completing, so the orange fill stays where the old trail had brought it.
    _sequence.Kill(false);
    if (!_orangeTf) return;
    const engine::Ref<engine::Transform> orange = _orangeTf;
    // Both tied to the orange fill, so a level unload that destroys it also ends its trail.
    engine::TweenHandle trail = engine::Tweens::To([orange] { return orange ? orange->LocalScale().x : 0.0f; },
                                                   [orange](float x) {
                                                       if (orange)
                                                           Mosskit::TranformExtension::SetLocalScaleX(*orange, x);
                                                   },
                                                   ratio, kTrailDuration)
                                    .SetEase(engine::Ease::Linear)
                                    .SetTarget(orange);
    _sequence = engine::Tweens::Sequence().SetTarget(orange).AppendInterval(kTrailDelay).Append(trail);
}

void HealthBar::Hide() { gameObject()->SetActive(false); }

void HealthBar::LateUpdate() {
    const CameraController* rig = CameraController::I();
    const engine::Camera* camera = rig != nullptr ? rig->Camera() : nullptr;
    if (camera == nullptr) return;
    transform()->SetForward(camera->transform()->Forward());
}

}  // namespace Corvane
