#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A sphere about `Center()`. Its world radius is Radius() times the largest axis of the lossy scale.
class SphereCollider final : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center);
    float Radius() const { return _radius; }
    // A negative radius counts as 0.
    void SetRadius(float radius);

protected:
    Shape ScaledShape(const Vector3& lossyScale) const override;

private:
    Vector3 _center{0.0f};
    float _radius = 0.5f;
};

}  // namespace engine
