#pragma once

// Private to engine/physics: the world system that owns the Bullet world.

#include "engine/core/world_system.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/physics/detail/collision_filter.h"
#include "engine/physics/detail/contact_tracker.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class CharacterJoint;
class Collider;
class GameObject;
class Object;
class Rigidbody;
class World;

namespace detail {
struct BodyProxy;
struct ColliderProxy;
struct JointProxy;
struct SweptHit;
}  // namespace detail

// The physics of one World, created on first use. It places colliders and bodies in Bullet as they
// join and leave, and runs in each fixed step after the fixed updates: bring moved transforms in,
// form and update joints, apply moves and drag, push what moving kinematic bodies would run into
// out of their way, step Bullet, sweep fast bodies back, write poses out, then raise the contact
// events. Nothing may change the Bullet world while Bullet steps (the lock refuses it).
class PhysicsWorld final : public WorldSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    // The current world's physics, created when missing.
    static PhysicsWorld& Current();
    // The current world's physics when it exists (it does not while the world is torn down).
    static PhysicsWorld* Find();

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity);
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hitTriggers) { _queriesHitTriggers = hitTriggers; }
    detail::CollisionFilter& Filter() { return _filter; }
    btCollisionWorld& Bullet() { return *_dynamics; }

    // Joining and leaving, called by the components at once.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // The collider's size or trigger flag changed: it is placed anew.
    void ReplaceCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // A body's mass, gravity or axis locks changed.
    void RefreshBody(Rigidbody& body);
    // A body turned kinematic or dynamic: Bullet takes it in anew.
    void RejoinBody(Rigidbody& body);
    // Teleports the body to its transform's pose when that moved.
    void SyncBody(detail::BodyProxy& body);
    // A joint joins at once and forms in the next step in which both its bodies take part.
    void AddJoint(CharacterJoint& joint);
    void RemoveJoint(CharacterJoint& joint);

    void SetLayersCollide(int layer1, int layer2, bool collide);
    void SetIgnore(Collider& collider1, Collider& collider2, bool ignore);
    bool Ignores(const Collider& collider1, const Collider& collider2) const;

    // Brings every transform change since the last step into Bullet; queries call it first.
    void SyncTransforms();

    void OnFixedStep() override;

private:
    bool Locked(std::string_view action) const;
    // False, logged once until the pose is finite again, for a pose Bullet cannot take.
    static bool UsablePose(const Vector3& position, const Quaternion& rotation, bool& warned, const Object& context);
    detail::BodyProxy* FindBody(const Collider& collider) const;
    void Place(detail::ColliderProxy& collider);
    void Unplace(detail::ColliderProxy& collider);
    void SyncCollider(detail::ColliderProxy& collider);
    void MoveFollowers(detail::BodyProxy& body);
    void Refilter(detail::ColliderProxy& collider);
    void RefilterBody(detail::BodyProxy& body);
    void RefreshPairs(btCollisionObject& object);
    void WakeNeighbours(btCollisionObject& object);
    void SetActivation(detail::BodyProxy& body);
    void UpdateJoints();
    void BreakJoint(detail::JointProxy& joint);
    void BeforeStep(detail::BodyProxy& body, float step);
    void SweepBack(detail::BodyProxy& body);
    // Before Bullet steps: a kinematic body about to travel farther than its thin parts are thick
    // moves each dynamic body they would run into out of their way, so that Bullet's contact
    // pushes it on instead of the part stepping through it.
    void PushOutOfTheWay(detail::BodyProxy& body);
    // Ends the body's motion into what its sweep hit.
    static void StopAtHit(detail::BodyProxy& body, const detail::SweptHit& hit);
    void WriteBack();

    World& _world;
    Vector3 _gravity{0.0f, -9.81f, 0.0f};
    bool _queriesHitTriggers = true;
    bool _stepping = false;
    detail::CollisionFilter _filter;
    detail::ContactTracker _contacts;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _dynamics;
    std::vector<detail::ColliderProxy*> _colliders;  // in the physics, any role
    std::vector<detail::BodyProxy*> _bodies;         // in the physics
    std::vector<detail::JointProxy*> _joints;        // in the physics, formed or not
};

}  // namespace engine
