/*
 * Holds a sphere's centre and radius and announces each change through ShapeChanged.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

Collider::Shape SphereCollider::ScaledShape(const Vector3& lossyScale) const {
    Shape shape;
    shape.kind = Shape::Kind::Sphere;
    shape.center = _center;
    // Absolute values let mirrored axes count: radius 0.5 at scale (1, -3, 2) gives 1.5.
    shape.radius = _radius * std::max({std::abs(lossyScale.x), std::abs(lossyScale.y), std::abs(lossyScale.z)});
    return shape;
}

}  // namespace engine
