/*
 * Changes one position or Euler component of a rigidbody by reading the whole value, replacing one
 * entry and writing everything back. Axis 0, 1 and 2 stand for x, y and z.
 */
#include "framework/core/rigidbody_extention.h"

#include "engine/physics/rigidbody.h"

namespace Mosskit {
namespace {

void SetPositionAxis(engine::Rigidbody& rigidbody, int axis, float value) {
    engine::Vector3 position = rigidbody.Position();
    position[axis] = value;
    rigidbody.SetPosition(position);
}

void SetRotationAxis(engine::Rigidbody& rigidbody, int axis, float degrees) {
    // The angles are derived from the stored rotation, and several triples describe the same one.
    // The two angles kept here may therefore differ from the numbers set earlier, though they
    // describe the same orientation until the third is replaced.
    engine::Vector3 angles = engine::EulerAngles(rigidbody.Rotation());
    angles[axis] = degrees;
    rigidbody.SetRotation(engine::Euler(angles));
}

}  // namespace

void RigidbodyExtention::SetPosX(engine::Rigidbody& rigidbody, float x) { SetPositionAxis(rigidbody, 0, x); }
void RigidbodyExtention::SetPosY(engine::Rigidbody& rigidbody, float y) { SetPositionAxis(rigidbody, 1, y); }
void RigidbodyExtention::SetPosZ(engine::Rigidbody& rigidbody, float z) { SetPositionAxis(rigidbody, 2, z); }
void RigidbodyExtention::SetRotationX(engine::Rigidbody& rigidbody, float x) { SetRotationAxis(rigidbody, 0, x); }
void RigidbodyExtention::SetRotationY(engine::Rigidbody& rigidbody, float y) { SetRotationAxis(rigidbody, 1, y); }
void RigidbodyExtention::SetRotationZ(engine::Rigidbody& rigidbody, float z) { SetRotationAxis(rigidbody, 2, z); }

}  // namespace Mosskit
