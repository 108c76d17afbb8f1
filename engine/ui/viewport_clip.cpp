#include "engine/ui/viewport_clip.h"

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

#include <algorithm>

namespace engine {

ViewportClip ViewportClip::Of(const GameObject* object) {
    ViewportClip clip;
    const Transform* transform = object->transform();
    for (const GameObject* above = object->Parent(); above != nullptr; above = above->Parent()) {
        // By index rather than GetComponents: this runs for every graphic under the touch.
        for (size_t i = 0; i < above->ComponentCount(); ++i) {
            const auto* scroll = ComponentCast<ScrollRect>(above->ComponentAt(i));
            if (scroll == nullptr) continue;
            const RectTransform* content = scroll->content.Get();
            const RectTransform* viewport = scroll->ViewRect();
            if (content != nullptr && viewport != nullptr && transform->IsChildOf(content))
                clip.Narrow(viewport->WorldRect());
        }
    }
    return clip;
}

void ViewportClip::Narrow(const engine::Rect& viewport) {
    if (!_clipped) {
        _clipped = true;
        _area = viewport;
        return;
    }
    float xMin = std::max(_area.XMin(), viewport.XMin());
    float yMin = std::max(_area.YMin(), viewport.YMin());
    // Disjoint viewports leave an empty area rather than an inverted one.
    float xMax = std::max(xMin, std::min(_area.XMax(), viewport.XMax()));
    float yMax = std::max(yMin, std::min(_area.YMax(), viewport.YMax()));
    _area = engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

bool ViewportClip::Contains(Vector2 screenPoint) const { return !_clipped || _area.Contains(screenPoint); }

bool ViewportClip::Shows(const engine::Rect& screenRect) const {
    if (!_clipped) return true;
    // An empty area would otherwise "overlap" a rectangle lying across it.
    return _area.width > 0.0f && _area.height > 0.0f && _area.Overlaps(screenRect);
}

}  // namespace engine
