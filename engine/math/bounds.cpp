/*
 * Box arithmetic on a stored center and half size: the tests and growth functions derive the
 * corners through Min and Max, and growth by a point or box writes them back through SetMinMax.
 */
#include "engine/math/bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds::Bounds(const Vector3& boxCenter, const Vector3& size) : center(boxCenter), extents(size * 0.5f) {}

// From min 2 and max 6 on an axis, extents become 2 and center 4. A min above max gives negative
// extents, and Contains then rejects every point.
void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 min = Min(), max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 min = Min(), max = Max(), otherMin = other.Min(), otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(glm::min(Min(), point), glm::max(Max(), point)); }

// Including two opposite corners is enough to cover the whole axis-aligned box.
void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.Min());
    Encapsulate(other.Max());
}

void Bounds::Expand(float amount) { extents += Vector3(amount * 0.5f); }

void Bounds::Expand(const Vector3& amount) { extents += amount * 0.5f; }

Vector3 Bounds::ClosestPoint(const Vector3& point) const { return glm::clamp(point, Min(), Max()); }

float Bounds::SqrDistance(const Vector3& point) const { return SqrMagnitude(point - ClosestPoint(point)); }

}  // namespace engine
