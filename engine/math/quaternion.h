#pragma once

#include "engine/math/vector.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

// Rotations are GLM's unit quaternions under the engine's conventions: left-handed axes, angles in degrees,
// a positive angle turns clockwise seen from the tip of its axis (Euler(0, 90, 0) turns forward to right).
using Quaternion = glm::quat;

Quaternion QuaternionIdentity();
// Components in x, y, z, w order; GLM's own constructor takes w first.
Quaternion Quat(float x, float y, float z, float w);

// Rotation by z degrees about Z, then x about X, then y about Y (q = qy * qx * qz).
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// The same convention read back, each angle in [0, 360): x = -10 reads 350. Pitch comes out in
// [0, 90] or [270, 360). At the poles (pitch +-90) roll is folded into yaw and reads 0.
Vector3 EulerAngles(const Quaternion& q);

// Identity for an (almost) zero axis.
Quaternion AngleAxis(float degrees, const Vector3& axis);
// degrees in [0, 360]; the identity gives 0 about (1, 0, 0).
void ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis);

// Turns +Z onto forward and +Y as near to up as it can. A zero forward gives the identity; a forward
// parallel to up (or a zero up) gives the shortest turn from +Z onto forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vectors::up);
// The shortest turn from one direction onto the other. Opposite directions turn 180 degrees about an
// axis perpendicular to `from` (about up for horizontal ones); a zero vector gives the identity.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Steps at most maxDegreesDelta from `from` towards `to`, landing on `to` without overshooting.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

// Angle in degrees between two rotations, [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);
float Dot(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);
// The identity for an (almost) zero quaternion.
Quaternion Normalize(const Quaternion& q);

// Spherical blend along the shorter arc; Slerp clamps t into [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear blend along the shorter arc; Lerp clamps t into [0, 1].
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);

// q * v.
Vector3 Rotate(const Quaternion& q, const Vector3& v);

}  // namespace engine
