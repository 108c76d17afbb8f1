/*
 * Rectangle tests on edges, with overlap taken on the raw edges or on copies flipped to
 * non-negative size.
 */
#include "engine/math/rect.h"

namespace engine {
namespace {
Rect Uninverted(Rect rect) {
    if (rect.width < 0.0f) {
        // The corner moves while width is still negative: x = 5, width = -3 becomes x = 2, width =
        // 3.
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0.0f) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    return rect;
}
}  // namespace

Rect Rect::MinMaxRect(float xMin, float yMin, float xMax, float yMax) { return {xMin, yMin, xMax - xMin, yMax - yMin}; }

bool Rect::Contains(const Vector2& point) const {
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return Uninverted(*this).Overlaps(Uninverted(other));
}

}  // namespace engine
