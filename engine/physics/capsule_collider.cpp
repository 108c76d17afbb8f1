/*
 * Keeps a capsule's settings clamped or checked as they are set, and works out its world size from
 * them on request.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::max(height, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // The stored direction later indexes the scale vector, so a value outside 0 to 2 must never
    // get past here.
    if (direction < 0 || direction > 2) {
        Log::Error("CapsuleCollider: the direction must be 0 (X), 1 (Y) or 2 (Z).", this);
        return;
    }
    _direction = direction;
    ShapeChanged();
}

Collider::Shape CapsuleCollider::ScaledShape(const Vector3& lossyScale) const {
    float along = std::abs(lossyScale[_direction]);
    float across = std::max(std::abs(lossyScale[(_direction + 1) % 3]), std::abs(lossyScale[(_direction + 2) % 3]));
    Shape shape;
    shape.kind = Shape::Kind::Capsule;
    shape.center = _center;
    shape.axis = _direction;
    shape.radius = _radius * across;
    // Radius 0.5 and height 2 along Y at scale (3, 1, 1): the radius becomes 1.5, and the height
    // rises from 2 to 3.
    shape.height = std::max(_height * along, 2.0f * shape.radius);
    return shape;
}

}  // namespace engine
