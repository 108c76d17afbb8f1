#include "engine/physics/detail/joint_proxy.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/bullet_math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// Bullet's XYZ angles keep the middle one within +-90 degrees; a little short of it stays stable.
constexpr float kMaxSwingDegrees = 89.0f;

// The joint's axes in world space: X twists, Y is the first swing axis, Z the second.
Quaternion JointRotation(const CharacterJoint& joint) {
    const Transform* transform = joint.transform();
    Vector3 twist = SafeNormalize(transform->TransformDirection(joint.axis));
    if (twist == Vector3(0.0f)) twist = transform->Right();
    Vector3 swing = transform->TransformDirection(joint.swingAxis);
    swing = SafeNormalize(swing - twist * Dot(swing, twist));
    if (swing == Vector3(0.0f)) {
        // Any axis across the twist will do; the one least along it is the safest start.
        Vector3 across = std::abs(twist.x) < 0.9f ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 1.0f, 0.0f);
        swing = SafeNormalize(across - twist * Dot(across, twist));
    }
    return Normalize(glm::quat_cast(glm::mat3(twist, swing, Cross(twist, swing))));
}

btTransform InBody(const BodyProxy& body, const btTransform& world) {
    return ToBullet(body.Position(), body.Rotation()).inverse() * world;
}

// Bullet's body frame sits on the centre of mass; the engine's on the body object.
btTransform AboutCenter(const btTransform& frame, const Vector3& centerOfMass) {
    return btTransform(frame.getRotation(), frame.getOrigin() - ToBullet(centerOfMass));
}

float SwingRadians(float degrees) { return std::clamp(degrees, 0.0f, kMaxSwingDegrees) * Mathf::kDeg2Rad; }

}  // namespace

JointProxy::JointProxy(CharacterJoint& joint) : owner(joint) {}

JointProxy::~JointProxy() = default;

void JointProxy::Form(BodyProxy& connectedBody, BodyProxy& ownBody) {
    connected = &connectedBody;
    own = &ownBody;
    const btTransform world = ToBullet(owner.transform()->TransformPoint(owner.anchor), JointRotation(owner));
    frameInConnected = InBody(connectedBody, world);
    frameInOwn = InBody(ownBody, world);
    connectedCenter = connectedBody.centerOfMass;
    ownCenter = ownBody.centerOfMass;
    // Bullet measures the turn of body A against body B in B's frame.
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        *ownBody.body, *connectedBody.body, AboutCenter(frameInOwn, ownCenter),
        AboutCenter(frameInConnected, connectedCenter), RO_XYZ);
    for (int axis = 0; axis < 3; ++axis) constraint->setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axis);
    constraint->setLinearLowerLimit(btVector3(0, 0, 0));
    constraint->setLinearUpperLimit(btVector3(0, 0, 0));
    const float swing1 = SwingRadians(owner.swing1Limit);
    const float swing2 = SwingRadians(owner.swing2Limit);
    constraint->setAngularLowerLimit(btVector3(owner.lowTwistLimit * Mathf::kDeg2Rad, -swing1, -swing2));
    constraint->setAngularUpperLimit(btVector3(owner.highTwistLimit * Mathf::kDeg2Rad, swing1, swing2));
    Update();
}

void JointProxy::Break() {
    constraint.reset();
    connected = nullptr;
    own = nullptr;
}

void JointProxy::Update() {
    if (connected->centerOfMass != connectedCenter || own->centerOfMass != ownCenter) {
        connectedCenter = connected->centerOfMass;
        ownCenter = own->centerOfMass;
        constraint->setFrames(AboutCenter(frameInOwn, ownCenter), AboutCenter(frameInConnected, connectedCenter));
    }
    constraint->setEnabled(connected->IsDynamic() || own->IsDynamic());
}

}  // namespace engine::detail
