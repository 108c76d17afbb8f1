/*
 * Holds a box's centre and edge lengths, reports changes through ShapeChanged, and scales the
 * lengths on request.
 */
#include "engine/physics/box_collider.h"

#include <glm/common.hpp>

namespace engine {

void BoxCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    _size = glm::max(size, Vector3(0.0f));
    ShapeChanged();
}

Collider::Shape BoxCollider::ScaledShape(const Vector3& lossyScale) const {
    Shape shape;
    shape.kind = Shape::Kind::Box;
    shape.center = _center;
    // Halving gives extents from the centre; a mirrored axis stays positive: edge 2 at scale -3
    // gives 3.
    shape.halfExtents = 0.5f * _size * glm::abs(lossyScale);
    return shape;
}

}  // namespace engine
