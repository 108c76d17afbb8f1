#pragma once

namespace engine {
class Rigidbody;
}

namespace Mosskit {

// One-axis edits of a rigid body's pose. Positions go through the body's position (a teleport,
// not a physics move). Rotations are read as Euler angles in degrees, each in [0, 360), one angle
// is replaced and the rotation is rebuilt from the three: x = -10 comes back as 350.
class RigidbodyExtention final {
public:
    static void SetPosX(engine::Rigidbody& rigidbody, float x);
    static void SetPosY(engine::Rigidbody& rigidbody, float y);
    static void SetPosZ(engine::Rigidbody& rigidbody, float z);
    static void SetRotationX(engine::Rigidbody& rigidbody, float x);
    static void SetRotationY(engine::Rigidbody& rigidbody, float y);
    static void SetRotationZ(engine::Rigidbody& rigidbody, float z);
};

}  // namespace Mosskit
