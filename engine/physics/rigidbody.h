#pragma once

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <memory>

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyProxy;
}

enum class ForceMode : int32_t {
    Force = 0,           // newtons, spread over the next physics step
    Acceleration = 5,    // as Force, without the mass
    Impulse = 1,         // newton-seconds, changes the velocity at once
    VelocityChange = 2,  // as Impulse, without the mass
};

// Every continuous mode sweeps the body's motion against solid colliders each step; they differ
// only in the engine they came from. A kinematic body's moves are swept in every mode, so that it
// pushes the dynamic bodies in its way instead of passing through them.
enum class CollisionDetectionMode : int32_t {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3,
};

// Axes the solver may not move or turn the body along, in world space.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

// A body the physics moves. It takes part while its object is active; its colliders are those of
// its object and of its children that have no nearer body. After each physics step a dynamic body
// writes its pose to the transform; before each step (and before each query) a transform moved by
// other code teleports the body there, keeping its velocity. A kinematic body only moves where it
// is put: MovePosition and MoveRotation take effect in the next step, and its velocity is then the
// step's displacement divided by the step.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    // Kilograms; values under 1e-7 become 1e-7, as the engine clamped them.
    void SetMass(float mass);
    // Linear drag: each step the velocity loses drag * step of itself (never turning it round).
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float angularDrag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    engine::CollisionDetectionMode CollisionDetectionMode() const { return _collisionDetectionMode; }
    void SetCollisionDetectionMode(engine::CollisionDetectionMode mode);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    // Metres per second of the centre of mass. Setting it wakes the body.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);

    // The body's pose as the physics has it (the transform's until the body takes part).
    Vector3 Position() const;
    Quaternion Rotation() const;
    // Teleports the body and its transform at once.
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    // The centre of mass relative to the body's position, in its rotated frame: the volume-weighted
    // centre of its solid colliders (zero without any).
    Vector3 CenterOfMass() const;
    Vector3 WorldCenterOfMass() const;

    // Ignored for a kinematic body and while the body is out of the physics; wakes it otherwise.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A push away from an explosion at `position`. The direction runs from the explosion centre,
    // moved down by `upwardsModifier`, to the centre of mass. The distance is from `position` to
    // the nearest point of the body's solid colliders (its centre of mass when it has none): with a
    // radius of 0 the full force applies at any distance; otherwise the force falls off linearly to
    // nothing at the radius, and a body farther away gets none. A negative radius is refused with
    // an error.
    void AddExplosionForce(float explosionForce, const Vector3& position, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);
    // Where the body is to be after the next physics step. A kinematic body travels there (pushing
    // what is in the way); a dynamic one is teleported.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Stops a dynamic body and lets it rest until something touches, pushes or moves it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    detail::BodyProxy& Proxy() const { return *_proxy; }
    bool InPhysics() const;
    bool IsDynamicInPhysics() const;
    void Refresh();

    std::unique_ptr<detail::BodyProxy> _proxy;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    engine::CollisionDetectionMode _collisionDetectionMode = engine::CollisionDetectionMode::Discrete;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
};

}  // namespace engine
