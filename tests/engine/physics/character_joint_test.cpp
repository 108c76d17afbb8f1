#include "engine/physics/character_joint.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/physics_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::CharacterJoint;
using engine::GameObject;
using engine::Rigidbody;
using engine::Transform;
using engine::Vector3;
using physics_testing::ContactRecorder;
using physics_testing::PhysicsFixture;

// How far the solver lets two anchor points drift apart under load: a few millimetres.
constexpr float kJoinedTolerance = 0.05f;
// Rounding of a pose carried between the transform and Bullet's centre-of-mass frame.
constexpr float kPoseTolerance = 1e-4f;

// A limb: a body with a capsule of `length` along its object's X axis, starting at the origin.
Rigidbody* AddLimb(GameObject& object, float length = 1.0f) {
    auto* capsule = object.AddComponent<engine::CapsuleCollider>();
    capsule->SetDirection(0);
    capsule->SetRadius(0.2f);
    capsule->SetHeight(length);
    capsule->SetCenter({0.5f * length, 0.0f, 0.0f});
    return object.AddComponent<Rigidbody>();
}

CharacterJoint* Join(GameObject& object, Rigidbody& connected) {
    auto* joint = object.AddComponent<CharacterJoint>();
    joint->connectedBody = &connected;
    return joint;
}

// A joint's anchor as seen from each of its two bodies, so a gap between them shows a joint that
// came apart.
class AnchorWatch {
public:
    explicit AnchorWatch(const CharacterJoint& joint)
        : _own(joint.transform()),
          _connected(joint.connectedBody->transform()),
          _anchor(joint.anchor),
          _inConnected(_connected->InverseTransformPoint(_own->TransformPoint(joint.anchor))) {}

    float Gap() const {
        return engine::Distance(_own->TransformPoint(_anchor), _connected->TransformPoint(_inConnected));
    }

private:
    const Transform* _own;
    const Transform* _connected;
    Vector3 _anchor;
    Vector3 _inConnected;
};

class CharacterJointTest : public PhysicsFixture {
protected:
    // A chain of limbs along +X from `start`, each a child of the one before, as a skeleton's bones
    // are; every limb but the first is joined to the one before at its own origin.
    std::vector<Rigidbody*> SpawnChain(const Vector3& start, int count) {
        std::vector<Rigidbody*> limbs;
        Transform* parent = nullptr;
        for (int i = 0; i < count; ++i) {
            auto* object = GameObject::Create("Limb" + std::to_string(i), parent);
            object->transform()->SetPosition(start + Vector3(static_cast<float>(i), 0.0f, 0.0f));
            limbs.push_back(AddLimb(*object));
            if (i > 0) {
                CharacterJoint* joint = Join(*object, *limbs[i - 1]);
                joint->swing1Limit = 89.0f;
                joint->swing2Limit = 89.0f;
            }
            parent = object->transform();
        }
        return limbs;
    }

    static std::vector<AnchorWatch> Watch(const std::vector<Rigidbody*>& limbs) {
        std::vector<AnchorWatch> watches;
        for (Rigidbody* limb : limbs)
            if (auto* joint = limb->GetComponent<CharacterJoint>()) watches.emplace_back(*joint);
        return watches;
    }

    static float WidestGap(const std::vector<AnchorWatch>& watches) {
        float widest = 0.0f;
        for (const AnchorWatch& watch : watches) widest = std::max(widest, watch.Gap());
        return widest;
    }
};

TEST_F(CharacterJointTest, ChainHangingFromAFixedBodyStaysJoinedUnderGravity) {
    auto* hook = GameObject::Create("Hook");
    hook->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    auto* hookBody = hook->AddComponent<Rigidbody>();
    hookBody->SetIsKinematic(true);
    std::vector<Rigidbody*> limbs = SpawnChain({0.0f, 5.0f, 0.0f}, 4);
    Join(*limbs[0]->gameObject(), *hookBody)->swing2Limit = 89.0f;
    const std::vector<AnchorWatch> watches = Watch(limbs);

    float widest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        StepPhysics();
        widest = std::max(widest, WidestGap(watches));
    }

    EXPECT_LT(widest, kJoinedTolerance);
    // It swung down rather than falling away or staying put.
    EXPECT_LT(limbs.back()->Position().y, 3.0f);
    EXPECT_NEAR(limbs[0]->Position().y, 5.0f, kJoinedTolerance);
}

TEST_F(CharacterJointTest, FreeChainThrownByABlastStaysJoined) {
    SpawnFloor();
    std::vector<Rigidbody*> limbs = SpawnChain({-1.5f, 1.0f, 0.0f}, 4);
    std::vector<AnchorWatch> watches = Watch(limbs);
    StepPhysics(25);  // lying on the floor

    for (Rigidbody* limb : limbs)
        limb->AddExplosionForce(8.0f, {0.0f, 0.0f, -1.0f}, 0.0f, 3.0f, engine::ForceMode::Impulse);
    float widest = 0.0f;
    float highest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        StepPhysics();
        widest = std::max(widest, WidestGap(watches));
        highest = std::max(highest, limbs[1]->Position().y);
    }

    EXPECT_LT(widest, kJoinedTolerance);
    EXPECT_GT(highest, 1.5f);
    EXPECT_GT(limbs[1]->Position().z, 1.0f);
}

TEST_F(CharacterJointTest, JoinedLimbsOverlappingAtTheJointNeverCollide) {
    std::vector<Rigidbody*> limbs = SpawnChain({0.0f, 0.0f, 0.0f}, 2);
    for (Rigidbody* limb : limbs) limb->SetUseGravity(false);
    ContactRecorder* events = Record(limbs[1]);
    const Vector3 start = limbs[1]->Position();

    StepPhysics(25);

    EXPECT_EQ(events->Count("CollisionEnter"), 0);
    EXPECT_NEAR(engine::Distance(limbs[1]->Position(), start), 0.0f, kPoseTolerance);
}

TEST_F(CharacterJointTest, KinematicLimbsFollowTheirAnimatedPoseAndFallFromIt) {
    auto* skeleton = GameObject::Create("Skeleton");
    std::vector<Rigidbody*> limbs = SpawnChain({0.0f, 3.0f, 0.0f}, 3);
    limbs[0]->transform()->SetParent(skeleton->transform(), true);
    // Animated limbs have their colliders off, so a body's centre of mass moves when it falls.
    for (Rigidbody* limb : limbs) {
        limb->SetIsKinematic(true);
        limb->SetUseGravity(false);
        limb->GetComponent<engine::Collider>()->SetEnabled(false);
    }
    StepPhysics();
    ASSERT_TRUE(limbs[1]->GetComponent<CharacterJoint>()->IsFormed());

    // What an animation does to the bones: the whole skeleton turns and walks, the middle limb bends.
    skeleton->transform()->SetPositionAndRotation({2.0f, 0.0f, 1.0f}, engine::Euler(0.0f, 90.0f, 0.0f));
    limbs[1]->transform()->SetLocalRotation(engine::Euler(0.0f, 0.0f, 20.0f));
    StepPhysics(3);

    std::vector<Vector3> animated;
    for (Rigidbody* limb : limbs) {
        SCOPED_TRACE(limb->gameObject()->Name());
        EXPECT_NEAR(engine::Distance(limb->Position(), limb->transform()->Position()), 0.0f, kPoseTolerance);
        // Where each limb's far end is: shows a turn as well as a shift.
        animated.push_back(limb->transform()->TransformPoint({1.0f, 0.0f, 0.0f}));
    }

    for (Rigidbody* limb : limbs) {
        limb->GetComponent<engine::Collider>()->SetEnabled(true);
        limb->SetIsKinematic(false);
    }
    StepPhysics(10);

    // Weightless and at rest, the limbs stay in the pose the animation left them in.
    for (size_t i = 0; i < limbs.size(); ++i) {
        SCOPED_TRACE(limbs[i]->gameObject()->Name());
        EXPECT_NEAR(engine::Distance(limbs[i]->transform()->TransformPoint({1.0f, 0.0f, 0.0f}), animated[i]), 0.0f,
                    kJoinedTolerance);
    }
    EXPECT_TRUE(limbs[1]->GetComponent<CharacterJoint>()->IsFormed());
}

TEST_F(CharacterJointTest, JointLetsGoOfABodyThatLeavesAndHoldsAgainWhenItIsBack) {
    auto* hook = GameObject::Create("Hook");
    auto* hookBody = hook->AddComponent<Rigidbody>();
    hookBody->SetIsKinematic(true);
    auto* limbObject = GameObject::Create("Limb");
    Rigidbody* limb = AddLimb(*limbObject);
    CharacterJoint* joint = Join(*limbObject, *hookBody);
    StepPhysics();
    ASSERT_TRUE(joint->IsFormed());

    hook->SetActive(false);
    StepPhysics(25);
    EXPECT_FALSE(joint->IsFormed());
    EXPECT_LT(limb->Position().y, -1.0f);  // falling freely

    hook->transform()->SetPosition(limb->Position());
    hook->SetActive(true);
    StepPhysics();
    EXPECT_TRUE(joint->IsFormed());
    const AnchorWatch watch(*joint);
    StepPhysics(25);
    EXPECT_LT(watch.Gap(), kJoinedTolerance);

    engine::DestroyImmediate(hook);
    StepPhysics(5);
    EXPECT_FALSE(joint->IsFormed());
}

struct LimitCase {
    const char* why;
    Vector3 axis;
    Vector3 swingAxis;
    float lowTwist, highTwist, swing1, swing2;
    bool held;  // the limb droops by 15 degrees at most; otherwise by 60 or more
};

TEST_F(CharacterJointTest, LimitsBoundTheTurnAboutEachAxis) {
    // A limb held out along +X from a fixed hook droops under gravity: a turn about +Z by a
    // negative angle (as AngleAxis counts it).
    const LimitCase cases[] = {
        {"twist about Z, low limit -10", {0, 0, 1}, {0, 1, 0}, -10, 70, 89, 89, true},
        {"twist about Z, high limit only", {0, 0, 1}, {0, 1, 0}, -80, 10, 89, 89, false},
        {"first swing about Z", {1, 0, 0}, {0, 0, 1}, -20, 20, 10, 89, true},
        {"first swing about Z, wide", {1, 0, 0}, {0, 0, 1}, -20, 20, 80, 10, false},
        {"second swing about X x Y = Z", {1, 0, 0}, {0, 1, 0}, -20, 20, 89, 10, true},
        {"second swing about Z, wide", {1, 0, 0}, {0, 1, 0}, -20, 20, 10, 80, false},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.why);
        auto* hook = GameObject::Create("Hook");
        auto* hookBody = hook->AddComponent<Rigidbody>();
        hookBody->SetIsKinematic(true);
        auto* limbObject = GameObject::Create("Limb");
        Rigidbody* limb = AddLimb(*limbObject, 2.0f);
        CharacterJoint* joint = Join(*limbObject, *hookBody);
        joint->axis = c.axis;
        joint->swingAxis = c.swingAxis;
        joint->lowTwistLimit = c.lowTwist;
        joint->highTwistLimit = c.highTwist;
        joint->swing1Limit = c.swing1;
        joint->swing2Limit = c.swing2;

        float droop = 0.0f;
        for (int i = 0; i < 100; ++i) {
            StepPhysics();
            droop = std::max(
                droop, std::asin(std::clamp(-limb->transform()->Right().y, -1.0f, 1.0f)) * engine::Mathf::kRad2Deg);
        }

        if (c.held) {
            EXPECT_LE(droop, 15.0f);
        } else {
            EXPECT_GE(droop, 60.0f);
        }
        engine::DestroyImmediate(limbObject);
        engine::DestroyImmediate(hook);
    }
}

}  // namespace
