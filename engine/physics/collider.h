#pragma once

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

#include <memory>

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderProxy;
}

// Base of the shapes the physics knows. A collider takes part while it is enabled and its object is
// active in the hierarchy; it is then part of the nearest Rigidbody up its hierarchy (a trigger
// moves with that body without adding to its mass), or static when there is none. Enabling,
// disabling and deactivating take effect at once: a collider that leaves is gone from every query
// in the same call, and its contacts end without exit events, as the engine did. Sizes are in the
// object's local space and follow the transform's lossy scale.
class Collider : public Component {
public:
    // The shape in world units (sizes after the lossy scale), its centre in the object's own space.
    struct Shape {
        enum class Kind { Sphere, Box, Capsule };
        Kind kind = Kind::Sphere;
        Vector3 center{0.0f};
        float radius = 0.0f;        // sphere and capsule
        Vector3 halfExtents{0.0f};  // box
        float height = 0.0f;        // capsule, from end to end (at least twice the radius)
        int axis = 1;               // capsule: 0 X, 1 Y, 2 Z

        float Volume() const;
        // Radius of the largest sphere about the centre that fits inside.
        float InscribedRadius() const;
        // The point of the shape, placed with its centre at `worldCenter` and turned by `rotation`,
        // nearest to `position`; `position` itself when inside.
        Vector3 ClosestPoint(const Vector3& worldCenter, const Quaternion& rotation, const Vector3& position) const;
    };

    ~Collider() override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsTrigger() const { return _isTrigger; }
    // Changes the collider's role at once: a trigger gives no contact response and raises trigger
    // events instead of collision events.
    void SetIsTrigger(bool isTrigger);
    // The body this collider moves with: the nearest Rigidbody up its hierarchy; null when static.
    Rigidbody* AttachedRigidbody() const;
    // World-space box around the shape; all zero while the collider is out of the physics.
    engine::Bounds Bounds() const;
    // The point of the shape nearest to `position` (world space); `position` itself when inside.
    Vector3 ClosestPoint(const Vector3& position) const;
    // The shape for the transform's current lossy scale.
    Shape WorldShape() const;
    // True while the collider takes part in the physics (enabled, object active).
    bool IsInPhysics() const;

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

    // The shape for a lossy scale, sizes clamped to be non-negative.
    virtual Shape ScaledShape(const Vector3& lossyScale) const = 0;
    // Subclasses call this after a size changes, so the physics rebuilds the shape at once.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    detail::ColliderProxy& Proxy() const { return *_proxy; }
    void Join();
    void Leave();

    std::unique_ptr<detail::ColliderProxy> _proxy;
    bool _enabled = true;
    bool _isTrigger = false;
    bool _active = false;  // between OnEnable and OnDisable
};

}  // namespace engine
