#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"

namespace Corvane {

// The drag area over the shop's preview: a horizontal drag turns the model on the stage.
class TankPreviewUI final : public engine::Behaviour, public engine::IDragHandler {
public:
    float _speed = 20.0f;  // degrees per pixel of horizontal drag per second of frame time

    void OnDrag(engine::PointerEventData& eventData) override;
};

// The stage's picture on the shop: a label that shows, each frame, what the preview camera sees
// (PreviewManager::Picture). Needs a Label on its object.
class PreviewPicture final : public engine::Behaviour {
protected:
    void LateUpdate() override;
};

}  // namespace Corvane
