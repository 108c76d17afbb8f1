/*
 * Normalises the direction on construction, so GetPoint's distance is measured in length units.
 */
#include "engine/math/ray.h"

namespace engine {

Ray::Ray(const Vector3& rayOrigin, const Vector3& rayDirection)
    : origin(rayOrigin), direction(SafeNormalize(rayDirection)) {}

Vector3 Ray::GetPoint(float distance) const { return origin + direction * distance; }

}  // namespace engine
