/*
 * Normalises the normal on construction, so GetDistanceToPoint's dot product measures in length
 * units.
 */
#include "engine/math/plane.h"

namespace engine {

Plane::Plane(const Vector3& inNormal, float inDistance) : normal(SafeNormalize(inNormal)), distance(inDistance) {}

float Plane::GetDistanceToPoint(const Vector3& point) const { return Dot(normal, point) + distance; }

}  // namespace engine
