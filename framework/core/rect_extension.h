#pragma once

#include "engine/math/rect.h"

namespace Mosskit {

// Rectangle overlap with touching counted in, unlike engine::Rect::Overlaps.
class RectExtension final {
public:
    // False as soon as one side lies beyond the other rectangle, tested in the order: this bottom
    // above other top, this right left of other left, this left right of other right, this top
    // below other bottom. Rectangles sharing only an edge or a corner intersect.
    static bool Intersects(const engine::Rect& thisRectangle, const engine::Rect& otherRectangle);
};

}  // namespace Mosskit
