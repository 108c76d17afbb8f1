#pragma once

#include "engine/math/bounds.h"
#include "engine/math/plane.h"

#include <glm/mat4x4.hpp>

#include <array>

namespace engine {

// View-volume tests: the planes of a projection and the plane-versus-box test.
namespace GeometryUtility {

// The six planes of the volume that `worldToClip` (projection * view) maps into the clip cube, in
// the order left, right, bottom, top, near, far, each normal pointing into the volume.
std::array<Plane, 6> CalculateFrustumPlanes(const glm::mat4& worldToClip);

// True when the box is inside the planes or crosses one of them; false when it lies wholly on the
// outer side of any plane. Conservative near the volume's edges, as the engine's test is.
bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);

}  // namespace GeometryUtility
}  // namespace engine
