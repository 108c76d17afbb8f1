#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Mosskit {

// Grows a target while its button is pressed: the target takes _scaleValue from a press on an
// interactable button until the release, back to its wake-up scale while the touch is off the
// button. A press on a non-interactable button does nothing, enter and exit included.
class HoldToScaleButton final : public engine::Behaviour,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler,
                                public engine::IPointerEnterHandler,
                                public engine::IPointerExitHandler {
public:
    engine::Vector3 _scaleValue{1.2f, 1.2f, 1.2f};
    // What grows; the component's own transform when not set before wake-up.
    engine::Ref<engine::Transform> _scaleTarget;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ScaleTo(const engine::Vector3& scale);
    void Release();

    engine::Vector3 _baseScale{1.0f, 1.0f, 1.0f};
    bool _onHold = false;
    engine::Ref<engine::Button> _button;
};

}  // namespace Mosskit
