/*
 * Connects the shop's widgets to the PreviewManager: drags become turns of the model, and the
 * stage's description becomes the label's text. Both do without a manager.
 */
#include "game/preview/tank_preview_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "game/preview/preview_manager.h"

namespace Corvane {

void TankPreviewUI::OnDrag(engine::PointerEventData& eventData) {
    if (PreviewManager* preview = PreviewManager::I())
        preview->Rotate(eventData.delta.x * _speed * engine::Time::DeltaTime());
}

void PreviewPicture::LateUpdate() {
    auto* label = gameObject()->GetComponent<engine::Label>();
    if (label == nullptr) return;
    PreviewManager* preview = PreviewManager::I();
    // Without a manager the label is emptied, so no old picture stays on it.
    label->text = preview != nullptr ? preview->Picture() : std::string();
}

}  // namespace Corvane
