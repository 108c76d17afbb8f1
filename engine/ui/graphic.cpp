#include "engine/ui/graphic.h"

#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::Rect() const { return dynamic_cast<RectTransform*>(transform()); }

}  // namespace engine
