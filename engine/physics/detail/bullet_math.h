#pragma once

// Private to engine/physics: conversions between the engine's math and Bullet's (both float, both
// rotate by q * v * q^-1, so the numbers carry over unchanged).

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

#include <LinearMath/btTransform.h>

namespace engine::detail {

inline btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(Normalize(rotation)), ToBullet(position));
}

}  // namespace engine::detail
