#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/enum_names.h"
#include "engine/core/object.h"

#include <cstdint>
#include <vector>

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace Corvane {

// Flashes the screen corner on the side an enemy hit came from, as seen by the aim camera.
// Listens to the tank's hits while enabled.
class HitAlertUI final : public engine::Behaviour {
public:
    enum class EDirection : int32_t {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
    };
    static constexpr float kFadeDuration = 0.5f;  // seconds from full alpha to none

    // Editor setting: the four corners, indexed by EDirection.
    std::vector<engine::Ref<engine::CanvasGroup>> _alerts;

    // The corner jumps to full alpha and fades out; a running fade of it starts over.
    void Alert(EDirection direction);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayerTank_OnTakeHit(engine::Transform* attacker);
};

}  // namespace Corvane

ENGINE_ENUM_NAMES(Corvane::HitAlertUI::EDirection, TopLeft, TopRight, BottomLeft, BottomRight);
