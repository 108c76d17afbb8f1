#include "engine/math/geometry_utility.h"

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

namespace engine {
namespace GeometryUtility {
namespace {
glm::vec4 Row(const glm::mat4& m, int i) { return {m[0][i], m[1][i], m[2][i], m[3][i]}; }

// The plane a * x + b * y + c * z + d >= 0 scaled to a unit normal; a degenerate one (a projection
// with a zero-sized view) keeps every point on its inner side.
Plane FromCoefficients(const glm::vec4& coefficients) {
    const float length = glm::length(Vector3(coefficients));
    if (length <= kNormalizeEpsilon) return Plane(Vectors::zero, 0.0f);
    return Plane(Vector3(coefficients) / length, coefficients.w / length);
}
}  // namespace

std::array<Plane, 6> CalculateFrustumPlanes(const glm::mat4& worldToClip) {
    // Each clip-space bound -w <= x, y, z <= w is a plane of the matrix's rows.
    const glm::vec4 x = Row(worldToClip, 0), y = Row(worldToClip, 1), z = Row(worldToClip, 2), w = Row(worldToClip, 3);
    return {FromCoefficients(w + x), FromCoefficients(w - x), FromCoefficients(w + y),
            FromCoefficients(w - y), FromCoefficients(w + z), FromCoefficients(w - z)};
}

bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        // The box corner farthest along the normal; if even it is outside, the whole box is.
        const Vector3 reach(plane.normal.x >= 0.0f ? bounds.extents.x : -bounds.extents.x,
                            plane.normal.y >= 0.0f ? bounds.extents.y : -bounds.extents.y,
                            plane.normal.z >= 0.0f ? bounds.extents.z : -bounds.extents.z);
        if (plane.GetDistanceToPoint(bounds.center + reach) < 0.0f) return false;
    }
    return true;
}

}  // namespace GeometryUtility
}  // namespace engine
