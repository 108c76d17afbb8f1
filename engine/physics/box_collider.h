#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A box about `Center()`, aligned with the object's axes; Size() is the full edge lengths.
class BoxCollider final : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center);
    Vector3 Size() const { return _size; }
    // Negative edge lengths count as 0.
    void SetSize(const Vector3& size);

protected:
    Shape ScaledShape(const Vector3& lossyScale) const override;

private:
    Vector3 _center{0.0f};
    Vector3 _size{1.0f};
};

}  // namespace engine
