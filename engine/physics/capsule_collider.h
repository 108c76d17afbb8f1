#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A capsule about `Center()` along one of the object's axes. Height() is from end to end; a height
// under twice the radius makes a sphere. The world radius takes the larger scale of the two other
// axes, the height the scale of its own axis.
class CapsuleCollider final : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);  // a negative radius counts as 0
    float Height() const { return _height; }
    void SetHeight(float height);  // a negative height counts as 0
    // 0 X, 1 Y (the default), 2 Z; another value is refused with an error.
    int Direction() const { return _direction; }
    void SetDirection(int direction);

protected:
    Shape ScaledShape(const Vector3& lossyScale) const override;

private:
    Vector3 _center{0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace engine
