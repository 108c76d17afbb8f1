/*
 * Finds a graphic's rectangle by casting its object's transform to RectTransform.
 */
#include "engine/ui/graphic.h"

#include "engine/core/component_cast.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::Rect() const { return ComponentCast<RectTransform>(transform()); }

}  // namespace engine
