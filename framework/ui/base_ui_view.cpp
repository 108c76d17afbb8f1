/*
 * Gives a view its canvas group, looked up or added on the first request and then kept, and passes
 * the view's close request on to UIManager.
 */
#include "framework/ui/base_ui_view.h"

#include "engine/ui/canvas_group.h"
#include "framework/ui/ui_manager.h"

namespace Mosskit {

engine::CanvasGroup* BaseUIView::CanvasGroup() {
    if (!_canvasGroup) {
        engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
        if (group == nullptr) group = gameObject()->AddComponent<engine::CanvasGroup>();
        _canvasGroup = group;
    }
    return _canvasGroup.Get();
}

void BaseUIView::CloseSelf(bool destroy) {
    if (UIManager* manager = UIManager::I()) manager->Close(this, destroy);
}

}  // namespace Mosskit
