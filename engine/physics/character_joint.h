#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"

#include <memory>

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct JointProxy;
}

// A ball joint between the Rigidbody on its own object and `connectedBody`, the joint of a ragdoll's
// limbs: the two bodies keep the anchor point in common, and the own body may turn against the
// connected one only within the limits. The two never collide with each other.
//
// The joint forms in the first physics step in which it is on an active object and both bodies
// take part, and reads its settings and the two bodies' poses then: the pose they have at that
// moment is the rest pose the limits are measured from. It lets go when either body leaves the
// physics and forms anew when both are back. Between two kinematic bodies it does nothing, so an
// animated ragdoll follows its animation alone. Without a Rigidbody on its object or without a
// connected body it does nothing.
class CharacterJoint final : public Component {
public:
    CharacterJoint();
    ~CharacterJoint() override;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0.0f};  // in the own object's local space
    // The twist axis and the first swing axis, in the own object's local space; the second swing
    // axis is perpendicular to both. A swing axis along the twist axis is replaced by one across it.
    Vector3 axis{1.0f, 0.0f, 0.0f};
    Vector3 swingAxis{0.0f, 1.0f, 0.0f};
    // Degrees. A positive angle turns the own body as AngleAxis about the twist axis does; a low
    // limit above the high one leaves the twist free.
    float lowTwistLimit = -20.0f;
    float highTwistLimit = 70.0f;
    // Degrees either side, about the swing axis and about the second swing axis; 0 to 89.
    float swing1Limit = 40.0f;
    float swing2Limit = 40.0f;

    // True while the joint holds its bodies together (formed, whichever kind they are).
    bool IsFormed() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    detail::JointProxy& Proxy() const { return *_proxy; }

    std::unique_ptr<detail::JointProxy> _proxy;
};

}  // namespace engine
