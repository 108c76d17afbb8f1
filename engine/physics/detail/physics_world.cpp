/*
 * Keeps a Bullet dynamics world in step with the engine's colliders, rigidbodies and joints. A
 * collider is placed as a static object, as a trigger following a body, or as a part of a body's
 * shape, and is placed anew when its hierarchy or scale changes. A fixed step syncs transforms
 * into Bullet, updates joints, prepares bodies, clears the way of kinematic ones, simulates,
 * sweeps bodies back to their first hit, writes poses out and then raises contacts. While Bullet
 * simulates, calls guarded by Locked log an error and do nothing. The lists hold raw proxy
 * pointers, and each proxy knows its own slot.
 */
#include "engine/physics/detail/physics_world.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/collider_proxy.h"
#include "engine/physics/detail/continuous_collision.h"
#include "engine/physics/detail/joint_proxy.h"
#include "engine/physics/rigidbody.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

using detail::BodyProxy;
using detail::ColliderProxy;
using detail::ColliderRole;
using detail::FromBullet;
using detail::JointProxy;
using detail::ToBullet;

namespace {

// The object itself comes first and its root last. Place stores this so that a change of parent at
// any level can be noticed later.
std::vector<const GameObject*> ChainOf(const GameObject* object) {
    std::vector<const GameObject*> chain;
    for (; object != nullptr; object = object->Parent()) chain.push_back(object);
    return chain;
}

// The stored links are only compared, never followed, so they may name objects that are gone.
bool ChainMatches(const std::vector<const GameObject*>& chain, const GameObject* object) {
    for (const GameObject* link : chain) {
        if (object != link) return false;
        object = object->Parent();
    }
    // Both walks have to end together: a new parent above the old root matches every link but
    // leaves an object over.
    return object == nullptr;
}

// The shape's pose in the body's frame from the local values down the hierarchy, so it stays the
// same to the bit while only the body moves.
void PoseInBody(const ColliderProxy& collider, const GameObject& bodyObject, Vector3& position, Quaternion& rotation) {
    // For a centre of (1, 0, 0) on an unrotated child at local (0, 2, 0) with scale 2, the loop
    // gives (2, 2, 0); a body scale of 3 then makes it (6, 6, 0).
    Vector3 point = collider.geometry.center;
    Quaternion turn = QuaternionIdentity();
    for (const GameObject* object = collider.owner.gameObject(); object != &bodyObject && object != nullptr;
         object = object->Parent()) {
        const Transform* transform = object->transform();
        point = transform->LocalPosition() + transform->LocalRotation() * (transform->LocalScale() * point);
        turn = transform->LocalRotation() * turn;
    }
    // The body object's position and rotation are the frame itself and stay out of the walk; only
    // its scale still has to be applied. A collider on the body object skips the loop and gets
    // just this scale.
    position = bodyObject.transform()->LossyScale() * point;
    rotation = Normalize(turn);
}

// The counterpart of PoseInBody for colliders that have no body.
void WorldPose(const ColliderProxy& collider, Vector3& position, Quaternion& rotation) {
    const Transform* transform = collider.owner.transform();
    position = transform->TransformPoint(collider.geometry.center);
    rotation = Normalize(transform->Rotation());
}

// A root object has depth 0; WriteBack sorts by this.
int Depth(const GameObject* object) {
    int depth = 0;
    while ((object = object->Parent()) != nullptr) ++depth;
    return depth;
}

// Fills the gap with the last entry and gives that entry its new slot, so the list's order is not
// kept. Removing slot 1 of a, b, c, d leaves a, d, c, with d now at slot 1. For the last entry it
// writes the item onto itself and then pops it. The item must be in the list, as its slot is not
// checked.
template <class T>
void SwapRemove(std::vector<T*>& list, T& item) {
    T* last = list.back();
    list[item.slot] = last;
    last->slot = item.slot;
    list.pop_back();
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : _world(world) {
    // Bullet keeps plain pointers to these parts, so they are built before the dynamics world and
    // have to outlive it.
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _dynamics = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                          _configuration.get());
    _dynamics->setGravity(ToBullet(_gravity));
    // Bullet asks this callback when two boxes begin to overlap and remembers only the pairs it
    // lets through. A later change of the rules therefore needs RefreshPairs to take effect on
    // boxes that already overlap.
    _dynamics->getPairCache()->setOverlapFilterCallback(&_filter);
    // Awake objects get fresh boxes after each step; resting and static ones when they are moved.
    _dynamics->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // The world destroys every object before its systems, so this is empty but for objects the
    // world never reached; they are let go cleanly, joints first, as they hold on to bodies.
    while (!_joints.empty()) RemoveJoint(_joints.back()->owner);
    while (!_colliders.empty()) RemoveCollider(_colliders.back()->owner);
    while (!_bodies.empty()) RemoveBody(_bodies.back()->owner);
}

PhysicsWorld& PhysicsWorld::Current() { return World::Current().System<PhysicsWorld>(); }

// Answers null when there is no current world, a case that Current does not check for.
PhysicsWorld* PhysicsWorld::Find() {
    return World::HasCurrent() ? World::Current().FindSystem<PhysicsWorld>() : nullptr;
}

// The warned flag belongs to the object: a pose that stays bad warns once, and a good pose clears
// the flag so that the next bad spell warns again.
bool PhysicsWorld::UsablePose(const Vector3& position, const Quaternion& rotation, bool& warned,
                              const Object& context) {
    bool finite = true;
    for (float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w})
        finite = finite && std::isfinite(value);
    if (finite) {
        warned = false;
        return true;
    }
    if (!warned) Log::Warning("Physics: the object's pose is not a finite number; it stays where it was.", &context);
    warned = true;
    return false;
}

// True tells the caller to back out. Each refusal is logged, so callers such as AddCollider first
// rule out a call that would change nothing.
bool PhysicsWorld::Locked(std::string_view action) const {
    if (!_stepping) return false;
    Log::Error(fmt::format("Physics: cannot {0} while the physics steps.", action));
    return true;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _gravity = gravity;
    _dynamics->setGravity(ToBullet(gravity));
    // Sleeping bodies are woken as well, since what held them still under the old gravity may not
    // do so under the new one. Kinematic bodies and those that do not use gravity are passed over.
    for (BodyProxy* body : _bodies) {
        if (!body->IsDynamic() || !body->owner.UseGravity()) continue;
        body->body->setGravity(ToBullet(gravity));
        body->body->activate(true);
    }
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::AddCollider(Collider& collider) {
    ColliderProxy& proxy = collider.Proxy();
    if (proxy.role != ColliderRole::Out || Locked("add a collider")) return;
    // The slot has to equal the index the proxy is about to get; SwapRemove relies on it.
    proxy.slot = _colliders.size();
    _colliders.push_back(&proxy);
    // Set before Place, which may return early on an unusable pose; the role then tells
    // SyncCollider to try again.
    proxy.role = ColliderRole::Detached;
    Place(proxy);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderProxy& proxy = collider.Proxy();
    if (proxy.role == ColliderRole::Out) return;
    Unplace(proxy);
    // Ignoring is mutual, so each partner still points at this proxy and has to drop it before the
    // proxy goes away.
    for (ColliderProxy* other : proxy.ignored) std::erase(other->ignored, &proxy);
    proxy.ignored.clear();
    _contacts.Forget(proxy);
    SwapRemove(_colliders, proxy);
    proxy.role = ColliderRole::Out;
}

// Takes the collider out and places it again with a newly built shape. Unlike a removal and a new
// addition, this keeps its slot and its ignored pairs.
void PhysicsWorld::ReplaceCollider(Collider& collider) {
    ColliderProxy& proxy = collider.Proxy();
    if (proxy.role == ColliderRole::Out || Locked("change a collider")) return;
    Unplace(proxy);
    Place(proxy);
}

// The search starts at the collider's own object, so the nearest body wins. A Rigidbody that is
// not in the physics is passed over and the search goes on above it.
BodyProxy* PhysicsWorld::FindBody(const Collider& collider) const {
    for (const GameObject* object = collider.gameObject(); object != nullptr; object = object->Parent()) {
        auto* body = object->GetComponent<Rigidbody>();
        if (body != nullptr && body->Proxy().inPhysics) return &body->Proxy();
    }
    return nullptr;
}

// Expects a detached proxy, as it adds without removing anything first. It ends in the Static,
// Follower or Part role, or still Detached when the pose is unusable.
void PhysicsWorld::Place(ColliderProxy& proxy) {
    Collider& collider = proxy.owner;
    const GameObject* object = collider.gameObject();
    proxy.chain = ChainOf(object);
    proxy.layer = object->Layer();
    proxy.BuildShape();
    btCollisionObject& own = *proxy.object;
    BodyProxy* body = FindBody(collider);
    Vector3 position;
    Quaternion rotation;
    if (body == nullptr) {
        WorldPose(proxy, position, rotation);
    } else {
        PoseInBody(proxy, *body->owner.gameObject(), position, rotation);
    }
    // Left detached: the next sync tries again.
    if (!UsablePose(position, rotation, proxy.poseWarned, collider)) return;
    proxy.position = position;
    proxy.rotation = rotation;
    if (body == nullptr) {
        own.setCollisionShape(proxy.shape.get());
        own.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              (collider.IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        own.setWorldTransform(ToBullet(proxy.position, proxy.rotation));
        _dynamics->addCollisionObject(&own);
        // Resting: Bullet skips pairs of two resting objects and leaves their boxes alone.
        own.forceActivationState(ISLAND_SLEEPING);
        proxy.role = ColliderRole::Static;
        return;
    }
    proxy.body = body;
    // Bullet's no-contact flag applies to a whole collision object, so a trigger cannot share the
    // body's shape without making the entire body pass through things. It gets an object of its
    // own that is moved after the body.
    if (collider.IsTrigger()) {
        own.setCollisionShape(proxy.shape.get());
        own.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        own.setWorldTransform(body->FollowerTransform(proxy));
        _dynamics->addCollisionObject(&own);
        // Never asleep, so Bullet goes on testing it against resting objects too.
        own.forceActivationState(DISABLE_DEACTIVATION);
        body->followers.push_back(&proxy);
        proxy.role = ColliderRole::Follower;
        return;
    }
    // The collider's own collision object stays out of the Bullet world here: its shape joins the
    // body's, and the body's pairs are judged again with the new part counted.
    body->AddPart(proxy);
    body->Refresh(_gravity);
    RefilterBody(*body);
    proxy.role = ColliderRole::Part;
}

// Undoes Place according to the role. A proxy that is out or already detached is left alone, so
// calling this twice does no harm.
void PhysicsWorld::Unplace(ColliderProxy& proxy) {
    switch (proxy.role) {
        case ColliderRole::Static:
            // Bodies resting on it would sleep on in the air.
            WakeNeighbours(*proxy.object);
            _dynamics->removeCollisionObject(proxy.object.get());
            break;
        case ColliderRole::Follower:
            _dynamics->removeCollisionObject(proxy.object.get());
            std::erase(proxy.body->followers, &proxy);
            break;
        case ColliderRole::Part: {
            BodyProxy& body = *proxy.body;
            body.RemovePart(proxy);
            body.Refresh(_gravity);
            RefilterBody(body);
            break;
        }
        case ColliderRole::Out:
        case ColliderRole::Detached:
            return;
    }
    // Cleared only after the switch, whose branches still need the body.
    proxy.body = nullptr;
    proxy.role = ColliderRole::Detached;
}

// A collider whose hierarchy, scale, layer and pose are all unchanged leaves without touching
// Bullet, which keeps the sync before each step cheap.
void PhysicsWorld::SyncCollider(ColliderProxy& proxy) {
    Collider& collider = proxy.owner;
    const GameObject* object = collider.gameObject();
    // A new parent can mean another body, and a new scale another shape, so either calls for a
    // full new placing. Detached colliders get their next attempt here.
    if (proxy.role == ColliderRole::Detached || !ChainMatches(proxy.chain, object) ||
        collider.transform()->LossyScale() != proxy.scale) {
        Unplace(proxy);
        Place(proxy);
        return;
    }
    if (object->Layer() != proxy.layer) {
        proxy.layer = object->Layer();
        Refilter(proxy);
    }
    Vector3 position;
    Quaternion rotation;
    if (proxy.role == ColliderRole::Static) {
        WorldPose(proxy, position, rotation);
    } else {
        PoseInBody(proxy, *proxy.body->owner.gameObject(), position, rotation);
    }
    // The pose of a part or follower is relative to its body, so a body that merely moved compares
    // equal here; SyncBody deals with that move.
    if (position == proxy.position && rotation == proxy.rotation) return;
    if (!UsablePose(position, rotation, proxy.poseWarned, collider)) return;
    proxy.position = position;
    proxy.rotation = rotation;
    if (proxy.role == ColliderRole::Part) {
        proxy.body->Refresh(_gravity);
        _dynamics->updateSingleAabb(proxy.body->body.get());
        return;
    }
    // Woken before the move, while the pair list still names what was touching it at the old
    // place.
    if (proxy.role == ColliderRole::Static) WakeNeighbours(*proxy.object);
    proxy.object->setWorldTransform(proxy.role == ColliderRole::Static ? ToBullet(position, rotation)
                                                                       : proxy.body->FollowerTransform(proxy));
    _dynamics->updateSingleAabb(proxy.object.get());
}

// Bullet keeps pairs per collision object, so one part's change refreshes its whole body. A
// detached collider has no pairs; it is judged afresh when it is placed.
void PhysicsWorld::Refilter(ColliderProxy& proxy) {
    if (proxy.role == ColliderRole::Part) {
        RefilterBody(*proxy.body);
    } else if (proxy.role == ColliderRole::Static || proxy.role == ColliderRole::Follower) {
        RefreshPairs(*proxy.object);
    }
}

void PhysicsWorld::RefilterBody(BodyProxy& body) {
    if (!body.inPhysics) return;
    if (body.IsDynamic()) body.body->activate(true);
    RefreshPairs(*body.body);
}

void PhysicsWorld::RefreshPairs(btCollisionObject& object) {
    // A new broadphase entry drops the old pairs and asks the filter about every overlap again;
    // whatever rested on a dropped pair has to notice.
    WakeNeighbours(object);
    _dynamics->refreshBroadphaseProxy(&object);
}

// Goes through the pair list of the entire world, so the cost grows with all overlapping pairs and
// not just this object's.
void PhysicsWorld::WakeNeighbours(btCollisionObject& object) {
    btBroadphaseProxy* handle = object.getBroadphaseHandle();
    // Without a broadphase entry the object is not in the Bullet world and has no pairs.
    if (handle == nullptr) return;
    btBroadphasePairArray& pairs = _dynamics->getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        btBroadphaseProxy* other = pairs[i].m_pProxy0 == handle   ? pairs[i].m_pProxy1
                                   : pairs[i].m_pProxy1 == handle ? pairs[i].m_pProxy0
                                                                  : nullptr;
        // Bullet leaves static and kinematic objects alone here.
        if (other != nullptr) static_cast<btCollisionObject*>(other->m_clientObject)->activate();
    }
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    BodyProxy& body = rigidbody.Proxy();
    if (body.inPhysics || Locked("add a body")) return;
    body.inPhysics = true;
    body.slot = _bodies.size();
    _bodies.push_back(&body);
    Transform* transform = rigidbody.transform();
    // Recorded so that the next SyncBody does not take the starting pose for a teleport.
    body.syncedPosition = transform->Position();
    body.syncedRotation = transform->Rotation();
    if (UsablePose(body.syncedPosition, body.syncedRotation, body.poseWarned, rigidbody))
        body.Place(body.syncedPosition, body.syncedRotation, true);
    // Moves requested before the body joined are dropped; it starts from its transform.
    body.movePosition.reset();
    body.moveRotation.reset();
    body.Refresh(_gravity);
    _dynamics->addRigidBody(body.body.get());
    SetActivation(body);
    // Colliders at or below the body that have no nearer body now belong to it.
    for (Collider* collider : rigidbody.gameObject()->GetComponentsInChildren<Collider>()) {
        ColliderProxy& proxy = collider->Proxy();
        // FindBody gives the nearest body, so colliders under a nested body stay with that one.
        // Colliders that are out find their body when AddCollider places them.
        if (proxy.role == ColliderRole::Out || FindBody(*collider) != &body) continue;
        Unplace(proxy);
        Place(proxy);
    }
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyProxy& body = rigidbody.Proxy();
    if (!body.inPhysics) return;
    // Its colliders stay in the physics, detached: the next sync places them with another body or
    // as static ones, unless they leave first (their object is going inactive, say).
    std::vector<ColliderProxy*> colliders = body.parts;
    // Works on a copy, because Unplace erases entries from both of the body's lists as it goes.
    colliders.insert(colliders.end(), body.followers.begin(), body.followers.end());
    for (ColliderProxy* proxy : colliders) Unplace(*proxy);
    // Its joints let go: Bullet's constraints must never outlive a body they hold.
    for (JointProxy* joint : _joints)
        if (joint->IsFormed() && joint->Joins(body)) BreakJoint(*joint);
    // Comes after the Unplace calls, which still refresh the body's broadphase entry while it is
    // in the Bullet world.
    _dynamics->removeRigidBody(body.body.get());
    SwapRemove(_bodies, body);
    body.inPhysics = false;
}

// For settings that leave the body's kind as it is; a switch between kinematic and dynamic goes
// through RejoinBody.
void PhysicsWorld::RefreshBody(Rigidbody& rigidbody) {
    BodyProxy& body = rigidbody.Proxy();
    if (!body.inPhysics || Locked("change a body")) return;
    body.Refresh(_gravity);
    if (body.IsDynamic()) body.body->activate(true);
}

void PhysicsWorld::RejoinBody(Rigidbody& rigidbody) {
    BodyProxy& body = rigidbody.Proxy();
    if (!body.inPhysics || Locked("change a body")) return;
    // Bullet sorts bodies into static and moving when they are added, so a body that changes kind
    // is taken out and put back.
    _dynamics->removeRigidBody(body.body.get());
    body.Refresh(_gravity);
    // A body that stops being kinematic starts from rest; one that starts has no velocity of its own.
    body.body->setLinearVelocity(btVector3(0, 0, 0));
    body.body->setAngularVelocity(btVector3(0, 0, 0));
    _dynamics->addRigidBody(body.body.get());
    SetActivation(body);
}

void PhysicsWorld::SetActivation(BodyProxy& body) {
    // A kinematic body never sleeps, so Bullet derives its velocity every step.
    body.body->forceActivationState(body.IsDynamic() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    // Restarts the idle time, so a dynamic body has to be still for the full wait before it may
    // sleep.
    body.body->setDeactivationTime(0.0f);
}

void PhysicsWorld::SyncBody(BodyProxy& body) {
    if (!body.inPhysics) return;
    const Transform* transform = body.owner.transform();
    Vector3 position = transform->Position();
    Quaternion rotation = transform->Rotation();
    // WriteBack stores the pose it reads back from the transform, so a body that only the
    // simulation moved stops here; a pose set from elsewhere counts as a teleport.
    if (position == body.syncedPosition && rotation == body.syncedRotation) return;
    body.syncedPosition = position;
    body.syncedRotation = rotation;
    // A NaN never equals itself, so such a pose gets this far on every sync; poseWarned keeps that
    // to one warning.
    if (!UsablePose(position, rotation, body.poseWarned, body.owner)) return;
    body.Place(position, rotation, true);
    if (body.IsDynamic()) body.body->activate(true);
    _dynamics->updateSingleAabb(body.body.get());
    MoveFollowers(body);
}

// Parts move with the body's shape, but followers are separate objects in the Bullet world and
// have to be carried along by hand, boxes included.
void PhysicsWorld::MoveFollowers(BodyProxy& body) {
    for (ColliderProxy* follower : body.followers) {
        follower->object->setWorldTransform(body.FollowerTransform(*follower));
        _dynamics->updateSingleAabb(follower->object.get());
    }
}

// ---------------------------------------------------------------- joints

void PhysicsWorld::AddJoint(CharacterJoint& joint) {
    JointProxy& proxy = joint.Proxy();
    if (proxy.inPhysics || Locked("add a joint")) return;
    proxy.inPhysics = true;
    proxy.slot = _joints.size();
    // Only listed for now. UpdateJoints forms the constraint once both bodies are in the physics,
    // so joint and bodies may be added in any order.
    _joints.push_back(&proxy);
}

void PhysicsWorld::RemoveJoint(CharacterJoint& joint) {
    JointProxy& proxy = joint.Proxy();
    if (!proxy.inPhysics) return;
    if (proxy.IsFormed()) BreakJoint(proxy);
    SwapRemove(_joints, proxy);
    proxy.inPhysics = false;
}

void PhysicsWorld::BreakJoint(JointProxy& joint) {
    // Has to leave the Bullet world before Break destroys the constraint.
    _dynamics->removeConstraint(joint.constraint.get());
    // Bodies resting against each other through the joint would sleep on unsupported.
    for (BodyProxy* body : {joint.connected, joint.own})
        if (body->IsDynamic()) body->body->activate(true);
    // Comes last, as it clears the two body pointers used above.
    joint.Break();
}

void PhysicsWorld::UpdateJoints() {
    for (JointProxy* joint : _joints) {
        // Tried again at each step: a joint that let go when a body left forms anew once both are
        // back, from the poses they have then.
        if (!joint->IsFormed()) {
            const CharacterJoint& owner = joint->owner;
            Rigidbody* own = owner.gameObject()->GetComponent<Rigidbody>();
            Rigidbody* connected = owner.connectedBody.Get();
            // A joint needs two different bodies that are both in the physics; until then it stays
            // listed and unformed.
            if (own == nullptr || connected == nullptr || own == connected || !own->InPhysics() ||
                !connected->InPhysics())
                continue;
            joint->Form(connected->Proxy(), own->Proxy());
            // The two bodies pass through each other: limbs overlap at their joints.
            _dynamics->addConstraint(joint->constraint.get(), true);
        }
        joint->Update();
    }
}

// ---------------------------------------------------------------- filtering

void PhysicsWorld::SetLayersCollide(int layer1, int layer2, bool collide) {
    if (Locked("change the layer collision matrix")) return;
    if (_filter.LayersCollide(layer1, layer2) == collide) return;
    _filter.SetLayersCollide(layer1, layer2, collide);
    // Parts are left to the loop over bodies, which refreshes each body once and not once per
    // part.
    for (ColliderProxy* proxy : _colliders)
        if (proxy->role == ColliderRole::Static || proxy->role == ColliderRole::Follower) Refilter(*proxy);
    for (BodyProxy* body : _bodies) RefilterBody(*body);
}

void PhysicsWorld::SetIgnore(Collider& collider1, Collider& collider2, bool ignore) {
    ColliderProxy& a = collider1.Proxy();
    ColliderProxy& b = collider2.Proxy();
    if (a.role == ColliderRole::Out || b.role == ColliderRole::Out) {
        Log::Warning("Physics.IgnoreCollision: both colliders must be enabled and on active objects.");
        return;
    }
    if (&a == &b || a.Ignores(b) == ignore || Locked("change ignored pairs")) return;
    // Recorded on both sides, so either collider can be asked, and RemoveCollider can find every
    // partner from its own list.
    if (ignore) {
        a.ignored.push_back(&b);
        b.ignored.push_back(&a);
    } else {
        std::erase(a.ignored, &b);
        std::erase(b.ignored, &a);
    }
    // Boxes that overlap already were judged under the old rule, so both sides have to be asked
    // about again.
    Refilter(a);
    Refilter(b);
}

bool PhysicsWorld::Ignores(const Collider& collider1, const Collider& collider2) const {
    return collider1.Proxy().Ignores(collider2.Proxy());
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::SyncTransforms() {
    if (Locked("sync transforms")) return;
    // Colliders first (placing, hierarchy, scale, layer, pose), then bodies, whose teleports carry
    // their triggers along.
    for (size_t i = 0; i < _colliders.size(); ++i) SyncCollider(*_colliders[i]);
    for (BodyProxy* body : _bodies) SyncBody(*body);
}

void PhysicsWorld::OnFixedStep() {
    float step = _world.GetClock().fixedDeltaTime;
    // The negation refuses a NaN step as well as zero and negative ones; BeforeStep divides by
    // this value.
    if (!(step > 0.0f)) return;
    SyncTransforms();
    UpdateJoints();
    for (BodyProxy* body : _bodies) BeforeStep(*body, step);
    // Once every body has its pose for the step: kinematic bodies are already where they go.
    for (BodyProxy* body : _bodies) PushOutOfTheWay(*body);
    _stepping = true;
    // With zero substeps Bullet simulates exactly one step of the given length, without saving up
    // time or interpolating.
    _dynamics->stepSimulation(step, 0);
    _stepping = false;
    // Comes before WriteBack, so the transforms get the pose at the hit and not the one beyond it.
    for (BodyProxy* body : _bodies) SweepBack(*body);
    WriteBack();
    // SweepBack moves bodies without touching their boxes, so these are brought up to date before
    // contacts are collected.
    _dynamics->updateAabbs();
    _contacts.Collect(*_dynamics, _filter);
    // Runs after _stepping is cleared, so Locked does not refuse changes made in response to a
    // contact.
    _contacts.Raise();
}

void PhysicsWorld::BeforeStep(BodyProxy& body, float step) {
    btRigidBody& bullet = *body.body;
    const btTransform start = bullet.getWorldTransform();
    btVector3 centerBefore = start.getOrigin();
    body.movesThisStep = false;
    if (body.movePosition || body.moveRotation) {
        // A request for only a position or only a rotation keeps the body's present value for the
        // other. Both are used up here, so a move lasts one step.
        Vector3 position = body.movePosition.value_or(body.Position());
        Quaternion rotation = body.moveRotation.value_or(body.Rotation());
        body.movePosition.reset();
        body.moveRotation.reset();
        // A kinematic body keeps its last pose, so the step turns the move into its velocity.
        body.Place(position, rotation, body.IsDynamic());
        if (body.IsDynamic()) bullet.activate(true);
        body.movesThisStep = true;
    }
    if (body.IsDynamic()) {
        // A sleeping body gets no drag and is not marked as moving, so SweepBack and WriteBack
        // pass it over unless something else marks it.
        if (bullet.isActive()) {
            const Rigidbody& settings = body.owner;
            // Drag 2 with a step of 0.02 keeps 0.96 of the velocity. Drag 60 would give -0.2,
            // which is raised to 0 so that the body stops and does not turn back.
            bullet.setLinearVelocity(bullet.getLinearVelocity() * std::max(0.0f, 1.0f - settings.Drag() * step));
            bullet.setAngularVelocity(bullet.getAngularVelocity() *
                                      std::max(0.0f, 1.0f - settings.AngularDrag() * step));
            body.movesThisStep = true;
        }
        body.velocityBeforeStep = FromBullet(bullet.getLinearVelocity());
    } else {
        // The velocity that carries the centre of mass to its new place within the step: 0.1 units
        // in 0.02 seconds is 5 units per second. Without a move it is zero.
        body.velocityBeforeStep = FromBullet(bullet.getWorldTransform().getOrigin() - centerBefore) / step;
    }
    // A dynamic body's move is a teleport, so its sweep starts where it landed; a kinematic body
    // travels from where it was.
    body.transformBeforeStep = body.IsDynamic() ? bullet.getWorldTransform() : start;
}

// Shifts dynamic bodies ahead of a kinematic one that would otherwise pass them within a single
// step. Kinematic bodies without a move this step have nothing to sweep.
void PhysicsWorld::PushOutOfTheWay(BodyProxy& body) {
    if (body.IsDynamic() || !body.movesThisStep) return;
    for (const detail::SweptHit& hit : detail::ContinuousHitsOnDynamicBodies(*_dynamics, _filter, body)) {
        BodyProxy& pushed = *hit.other->body;
        btRigidBody& bullet = *pushed.body;
        // The part travels on past the touch: the body goes ahead of it by the rest of the travel
        // along the normal, where Bullet finds the two touching and its contact carries it on.
        btVector3 rest = hit.motion * (1.0f - hit.fraction);
        // With a motion of (2, 0, 0) and a fraction of 0.25, the rest is (1.5, 0, 0). Along the
        // normal (0.6, 0.8, 0) that is 0.9, a shift of (0.54, 0.72, 0). The linear factor then
        // cancels movement on axes the body is locked on.
        btVector3 shift = hit.normal * rest.dot(hit.normal) * bullet.getLinearFactor();
        btTransform transform = bullet.getWorldTransform();
        transform.setOrigin(transform.getOrigin() + shift);
        bullet.setWorldTransform(transform);
        bullet.setInterpolationWorldTransform(transform);
        bullet.activate(true);
        _dynamics->updateSingleAabb(&bullet);
        // A teleport: the body's own sweep starts where it landed.
        pushed.transformBeforeStep = transform;
        pushed.movesThisStep = true;
        _contacts.AddSweptHit(*hit.part, *hit.other, FromBullet(hit.point + shift), FromBullet(hit.normal));
    }
}

void PhysicsWorld::SweepBack(BodyProxy& body) {
    if (!body.IsDynamic() || !body.movesThisStep ||
        body.owner.CollisionDetectionMode() == CollisionDetectionMode::Discrete)
        return;
    detail::SweptHit hit = detail::ContinuousHit(*_dynamics, _filter, body);
    // A fraction of 1 means the way was clear, so the pose Bullet reached stands.
    if (hit.fraction >= 1.0f) return;
    btTransform transform = body.body->getWorldTransform();
    // Only the position goes back: from x = 0 to x = 10 with a fraction of 0.3, the centre ends at
    // 3. The rotation keeps its value from the end of the step.
    transform.setOrigin(body.transformBeforeStep.getOrigin().lerp(transform.getOrigin(), hit.fraction));
    body.body->setWorldTransform(transform);
    body.body->setInterpolationWorldTransform(transform);
    StopAtHit(body, hit);
    // Bullet holds no contact for surfaces that only touch, so the hit is reported from here.
    _contacts.AddSweptHit(*hit.part, *hit.other, FromBullet(hit.point), FromBullet(hit.normal));
}

void PhysicsWorld::StopAtHit(BodyProxy& body, const detail::SweptHit& hit) {
    // As the solver would with no bounce: the impulse along the normal that ends the approach,
    // shared by mass with a dynamic body on the other side.
    btRigidBody& self = *body.body;
    BodyProxy* other = hit.other->body;
    btRigidBody* otherBody = other != nullptr ? other->body.get() : nullptr;
    btVector3 otherVelocity = otherBody != nullptr ? otherBody->getLinearVelocity() : btVector3(0, 0, 0);
    // Negative while the two are closing in along the normal; at zero or above they already rest
    // or part, and nothing is changed.
    float approach = (self.getLinearVelocity() - otherVelocity).dot(hit.normal);
    // Static and kinematic bodies count as infinitely heavy: they take no share of the impulse,
    // though a kinematic one's velocity still enters the approach.
    float otherInverseMass = other != nullptr && other->IsDynamic() ? otherBody->getInvMass() : 0.0f;
    float inverseMasses = self.getInvMass() + otherInverseMass;
    if (approach >= 0.0f || !(inverseMasses > 0.0f)) return;
    // An approach of -4 between two bodies of inverse mass 1 gives an impulse of 4 / 2 = 2: one
    // gains 2 along the normal, the other loses 2, and the approach is 0. Against a static
    // collider the impulse is 4 and the body takes all of it. Spin is left alone.
    btVector3 impulse = hit.normal * (-approach / inverseMasses);
    self.setLinearVelocity(self.getLinearVelocity() + impulse * self.getInvMass() * self.getLinearFactor());
    if (otherInverseMass > 0.0f) {
        otherBody->setLinearVelocity(otherBody->getLinearVelocity() -
                                     impulse * otherInverseMass * otherBody->getLinearFactor());
        otherBody->activate(true);
    }
}

void PhysicsWorld::WriteBack() {
    // Parents before children: a child's world pose is written relative to its parent's new one.
    std::vector<std::pair<int, BodyProxy*>> moved;
    // Bodies that did not move this step, such as sleeping ones, keep their transforms untouched.
    for (BodyProxy* body : _bodies)
        if (body->movesThisStep) moved.emplace_back(Depth(body->owner.gameObject()), body);
    std::stable_sort(moved.begin(), moved.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, body] : moved) {
        Transform* transform = body->owner.transform();
        transform->SetPositionAndRotation(body->Position(), body->Rotation());
        // Read back from the transform and not copied from Bullet: going through the parent can
        // change the last bits, and SyncBody compares exactly, so it would see a teleport at the
        // next sync.
        body->syncedPosition = transform->Position();
        body->syncedRotation = transform->Rotation();
        MoveFollowers(*body);
    }
}

}  // namespace engine
