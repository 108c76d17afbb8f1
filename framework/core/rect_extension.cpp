/*
 * Looks for a side that separates the two rectangles, and reports an intersection when none does.
 */
#include "framework/core/rect_extension.h"

namespace Mosskit {

bool RectExtension::Intersects(const engine::Rect& thisRectangle, const engine::Rect& otherRectangle) {
    // Strict comparison: y 2 against a top of 0 + 2 does not separate them.
    if (thisRectangle.y > otherRectangle.y + otherRectangle.height) return false;
    if (thisRectangle.x + thisRectangle.width < otherRectangle.x) return false;
    if (thisRectangle.x > otherRectangle.x + otherRectangle.width) return false;
    if (thisRectangle.y + thisRectangle.height < otherRectangle.y) return false;
    return true;
}

}  // namespace Mosskit
