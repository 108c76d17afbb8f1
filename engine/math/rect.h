#pragma once

#include "engine/math/vector.h"

namespace engine {

// Axis-aligned 2D rectangle: (x, y) is the minimum corner, (x + width, y + height) the maximum.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax);

    float XMin() const { return x; }
    float XMax() const { return x + width; }
    float YMin() const { return y; }
    float YMax() const { return y + height; }
    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Half-open: XMin <= p.x < XMax and YMin <= p.y < YMax.
    bool Contains(const Vector2& point) const;
    // Strict: rectangles that only touch along an edge do not overlap.
    bool Overlaps(const Rect& other) const;
    // With allowInverse, a negative width or height counts as the same rectangle flipped.
    bool Overlaps(const Rect& other, bool allowInverse) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
