#pragma once

#include "engine/math/vector.h"

namespace engine {

// Axis-aligned box: center and extents (half the size). Containment and intersection include the faces.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Bounds() = default;
    // Takes the full size, as the engine's constructor did (extents = size / 2).
    Bounds(const Vector3& boxCenter, const Vector3& size);

    Vector3 Size() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // Grows to include the point or box. A default box (zero at the origin) keeps the origin inside.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Adds amount to the size on every axis (half of it on each side).
    void Expand(float amount);
    void Expand(const Vector3& amount);
    // The point itself when inside, else the nearest point on the surface.
    Vector3 ClosestPoint(const Vector3& point) const;
    // Squared distance to ClosestPoint; 0 inside.
    float SqrDistance(const Vector3& point) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
