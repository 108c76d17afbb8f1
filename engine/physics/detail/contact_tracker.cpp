/*
 * Turns the contact points of a step into enter, stay and exit events for pairs of colliders.
 * Collect gathers the pairs touching now from Bullet's manifolds, from hits queued by AddSweptHit
 * and from retested swept pairs, compares them with the previous set in _touching, and queues
 * events. Raise then delivers each event to both sides through Deliver. Proxies are held as raw
 * pointers between steps, so Forget has to drop a collider's pairs before its proxy goes away.
 */
#include "engine/physics/detail/contact_tracker.h"

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/core/safe_call.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/collider_proxy.h"
#include "engine/physics/detail/collision_filter.h"
#include "engine/physics/rigidbody.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace engine::detail {
namespace {

// Surfaces closer than this count as touching: the engine's default contact offset.
constexpr float kContactOffset = 0.01f;

Vector3 VelocityBeforeStep(const ColliderProxy& collider) {
    return collider.body != nullptr ? collider.body->velocityBeforeStep : Vector3(0.0f);
}

// Used for exits. A body that no longer exists, or a collider that never had one, counts as
// standing still.
Vector3 CurrentVelocity(const Ref<Rigidbody>& body) {
    const Rigidbody* rigidbody = body.Get();
    return rigidbody != nullptr ? rigidbody->Velocity() : Vector3(0.0f);
}

// Every component of the object that implements the listener, as Refs: a handler may destroy some.
template <class Listener>
std::vector<std::pair<Ref<Component>, Listener*>> ListenersOf(GameObject& object) {
    // The listener pointer is raw and is good only while the Ref beside it still holds, so callers
    // test the Ref before each call.
    std::vector<std::pair<Ref<Component>, Listener*>> listeners;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (auto* listener = ComponentCast<Listener>(component)) listeners.emplace_back(component, listener);
    }
    return listeners;
}

}  // namespace

size_t ContactTracker::PairKeyHash::operator()(const PairKey& key) const {
    return std::hash<int64_t>()(key.a) * 31u + std::hash<int64_t>()(key.b);
}

// Orders the two colliders by instance id so that a pair has one key whichever way round it is
// reported: ids 9 and 4 give key {4, 9} with swapped set. The caller needs swapped to turn its
// points and normal the same way. The returned reference points into `touching` and lasts only
// until another pair is added.
ContactTracker::Pair& ContactTracker::Entry(ColliderProxy& first, ColliderProxy& second, bool& swapped,
                                            std::vector<Pair>& touching,
                                            std::unordered_map<PairKey, size_t, PairKeyHash>& index) {
    swapped = first.owner.InstanceId() > second.owner.InstanceId();
    ColliderProxy& a = swapped ? second : first;
    ColliderProxy& b = swapped ? first : second;
    PairKey key{a.owner.InstanceId(), b.owner.InstanceId()};
    // The size before the push is the index the new pair will get. If the key is already there,
    // its index stays and the existing pair is returned, so many points and manifolds gather in
    // one pair.
    auto [slot, added] = index.try_emplace(key, touching.size());
    if (added) {
        Pair pair;
        pair.key = key;
        pair.a = &a.owner;
        pair.b = &b.owner;
        pair.proxyA = &a;
        pair.proxyB = &b;
        pair.bodyA = a.body != nullptr ? &a.body->owner : nullptr;
        pair.bodyB = b.body != nullptr ? &b.body->owner : nullptr;
        pair.velocityA = VelocityBeforeStep(a);
        pair.velocityB = VelocityBeforeStep(b);
        pair.trigger = a.owner.IsTrigger() || b.owner.IsTrigger();
        touching.push_back(std::move(pair));
    }
    return touching[slot->second];
}

void ContactTracker::AddTouch(Pair& pair, const btManifoldPoint& point, bool swapped) {
    // Trigger events carry no contact points, so none are stored.
    if (pair.trigger) return;
    // Bullet's normal points from its second object towards its first.
    Touch touch;
    Vector3 onFirst = FromBullet(point.getPositionWorldOnA()), onSecond = FromBullet(point.getPositionWorldOnB());
    Vector3 normal = FromBullet(point.m_normalWorldOnB);
    touch.onA = swapped ? onSecond : onFirst;
    touch.onB = swapped ? onFirst : onSecond;
    touch.normal = swapped ? -normal : normal;
    // Negative when the surfaces overlap, which is why an ascending sort in Collect puts the
    // deepest point first.
    touch.separation = point.getDistance();
    pair.touches.push_back(touch);
}

// Runs a fresh narrow-phase test between the two colliders' objects and keeps only the points that
// belong to this pair. An empty result tells Collect that the pair has ended, so every reason the
// two may no longer touch (turned trigger, no longer placed, filtered out) also returns empty.
std::vector<ContactTracker::Touch> ContactTracker::TouchesNow(btCollisionWorld& world, const CollisionFilter& filter,
                                                              const Pair& pair) {
    struct Callback final : btCollisionWorld::ContactResultCallback {
        const ColliderProxy* a = nullptr;
        const ColliderProxy* b = nullptr;
        Pair found;

        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int index0,
                                 const btCollisionObjectWrapper* second, int, int index1) override {
            // A part's object is its body's whole compound, so the test also reports points of
            // sibling parts; the child index tells them apart. Bullet may hand over the two
            // objects in either order, hence both comparisons.
            const ColliderProxy* one = ColliderOf(*first->getCollisionObject(), index0);
            const ColliderProxy* two = ColliderOf(*second->getCollisionObject(), index1);
            if (one == a && two == b) AddTouch(found, point, false);
            if (one == b && two == a) AddTouch(found, point, true);
            return 0.0f;
        }
    };
    ColliderProxy& proxyA = *pair.proxyA;
    ColliderProxy& proxyB = *pair.proxyB;
    if (proxyA.owner.IsTrigger() || proxyB.owner.IsTrigger()) return {};
    // A part has no object of its own in use and is tested through its body. Followers and
    // colliders that are not placed give null.
    auto objectOf = [](ColliderProxy& proxy) -> btCollisionObject* {
        if (proxy.role == ColliderRole::Part) return proxy.body->body.get();
        return proxy.role == ColliderRole::Static ? proxy.object.get() : nullptr;
    };
    btCollisionObject* objectA = objectOf(proxyA);
    btCollisionObject* objectB = objectOf(proxyB);
    if (objectA == nullptr || objectB == nullptr || !filter.ObjectsMayTouch(*objectA, *objectB) ||
        !filter.Allows(proxyA, proxyB))
        return {};
    Callback callback;
    callback.a = &proxyA;
    callback.b = &proxyB;
    // Lets the test report surfaces up to 0.01 apart as well as overlapping ones, the same limit
    // Collect applies to manifold points.
    callback.m_closestDistanceThreshold = kContactOffset;
    world.contactPairTest(objectA, objectB, callback);
    return std::move(callback.found.touches);
}

// The order matters: manifolds come first, so a sweep's hit adds a point only where Bullet has
// none, and retesting comes last, so it is spent only on pairs neither source reported.
void ContactTracker::Collect(btCollisionWorld& world, const CollisionFilter& filter) {
    std::vector<Pair> touching;
    std::unordered_map<PairKey, size_t, PairKeyHash> index;
    btDispatcher& dispatcher = *world.getDispatcher();
    int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet keeps points in a manifold while the surfaces are still slightly apart. A
            // distance of 0.03 is skipped here; 0.005 and -0.02 count as touching.
            if (point.getDistance() > kContactOffset) continue;
            ColliderProxy* first = ColliderOf(*manifold->getBody0(), point.m_index0);
            ColliderProxy* second = ColliderOf(*manifold->getBody1(), point.m_index1);
            if (first == nullptr || second == nullptr || first == second) continue;
            bool swapped = false;
            Pair& pair = Entry(*first, *second, swapped, touching, index);
            AddTouch(pair, point, swapped);
        }
    }
    for (const SweptTouch& hit : _swept) {
        bool swapped = false;
        Pair& pair = Entry(*hit.part, *hit.other, swapped, touching, index);
        if (!pair.touches.empty()) continue;  // Bullet has the contact itself
        pair.swept = true;
        // The part was passed as first, and the hit's normal points towards it, so it already runs
        // from b to a unless the two were swapped. The one hit point serves both surfaces, with a
        // separation of zero.
        pair.touches.push_back({hit.point, hit.point, swapped ? -hit.normal : hit.normal, 0.0f});
    }
    _swept.clear();
    // A swept pair still touching keeps going, though Bullet may have no contact for it.
    for (const Pair& before : _touching) {
        if (!before.swept || index.contains(before.key)) continue;
        std::vector<Touch> touches = TouchesNow(world, filter, before);
        if (touches.empty()) continue;
        // The index entry must be made before the push, while the size is still the new pair's
        // position.
        index.emplace(before.key, touching.size());
        Pair& pair = touching.emplace_back(before);
        // The copy brings along the velocities of an earlier step; they are read anew for this
        // one.
        pair.velocityA = VelocityBeforeStep(*pair.proxyA);
        pair.velocityB = VelocityBeforeStep(*pair.proxyB);
        pair.touches = std::move(touches);
    }
    for (Pair& pair : touching)
        std::stable_sort(pair.touches.begin(), pair.touches.end(),
                         [](const Touch& x, const Touch& y) { return x.separation < y.separation; });

    // A pair whose kind changed (a collider turned trigger) ends as the old kind and begins as the new.
    std::vector<bool> stays(touching.size(), false);
    for (Pair& before : _touching) {
        auto now = index.find(before.key);
        if (now != index.end() && touching[now->second].trigger == before.trigger) {
            stays[now->second] = true;
            continue;
        }
        before.touches.clear();
        // An exit has no contact points and reports the velocities after the step, unlike enter
        // and stay, which report those from before it.
        before.velocityA = CurrentVelocity(before.bodyA);
        before.velocityB = CurrentVelocity(before.bodyB);
        // The pair is moved out of _touching, which is replaced as a whole below, so the emptied
        // entries are not read again.
        _events.push_back({Phase::Exit, std::move(before)});
    }
    // Exits are already queued by now, so a pair that changed kind ends before it begins again.
    // Pairs are copied because `touching` lives on as the record for the next step.
    for (size_t i = 0; i < touching.size(); ++i)
        _events.push_back({stays[i] ? Phase::Stay : Phase::Enter, touching[i]});
    // The two move together, since the indices in _index are positions in this very vector.
    _touching = std::move(touching);
    _index = std::move(index);
}

void ContactTracker::Raise() {
    // Handlers run arbitrary code. Working from a local list keeps the loop valid even if new
    // events are queued meanwhile; those wait for the next Raise.
    std::vector<Event> events = std::move(_events);
    _events.clear();
    for (const Event& event : events) {
        Deliver(event.phase, event.pair, true);
        Deliver(event.phase, event.pair, false);
    }
}

void ContactTracker::AddSweptHit(ColliderProxy& part, ColliderProxy& other, const Vector3& point,
                                 const Vector3& normal) {
    // Only raw pointers are stored, so both proxies must stay alive until the next Collect or be
    // passed to Forget.
    _swept.push_back({&part, &other, point, normal});
}

// Needs the owner still readable for its instance id. Events already queued are left alone:
// Deliver reads their Refs and values and does not touch the proxies.
void ContactTracker::Forget(const ColliderProxy& collider) {
    std::erase_if(_swept, [&](const SweptTouch& hit) { return hit.part == &collider || hit.other == &collider; });
    int64_t id = collider.owner.InstanceId();
    if (std::erase_if(_touching, [id](const Pair& pair) { return pair.key.a == id || pair.key.b == id; }) == 0) return;
    // Removing pairs shifts the ones behind them, so the old positions are void. If the pair at 1
    // of three goes, the one at 2 moves to 1.
    _index.clear();
    for (size_t i = 0; i < _touching.size(); ++i) _index.emplace(_touching[i].key, i);
}

// Tells one side of the pair about the other; Raise calls it once for each side. If either
// collider has been destroyed since the event was queued, that side hears nothing.
void ContactTracker::Deliver(Phase phase, const Pair& pair, bool fromA) {
    const Ref<Collider>& self = fromA ? pair.a : pair.b;
    const Ref<Collider>& other = fromA ? pair.b : pair.a;
    const Ref<Rigidbody>& selfBody = fromA ? pair.bodyA : pair.bodyB;
    if (!self || !other) return;

    std::vector<Ref<GameObject>> receivers{self->gameObject()};
    // The body's object hears of it too, but only if it is another object than the collider's, or
    // its listeners would be called twice.
    if (Rigidbody* body = selfBody.Get(); body != nullptr && body->gameObject() != self->gameObject())
        receivers.emplace_back(body->gameObject());

    Collision collision;
    if (!pair.trigger) {
        collision.collider = other;
        collision.rigidbody = fromA ? pair.bodyB : pair.bodyA;
        // The other side's velocity as seen from this one. With A moving at 3 and B at -1 along an
        // axis, A is told -4 and B is told 4.
        collision.relativeVelocity = fromA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
        collision.contacts.reserve(pair.touches.size());
        for (const Touch& touch : pair.touches) {
            ContactPoint contact;
            contact.point = fromA ? touch.onB : touch.onA;
            // Stored from b towards a; flipped for B so that each side gets a normal pointing from
            // the other collider towards itself.
            contact.normal = fromA ? touch.normal : -touch.normal;
            contact.separation = touch.separation;
            contact.thisCollider = self;
            contact.otherCollider = other;
            collision.contacts.push_back(contact);
        }
    }

    for (const Ref<GameObject>& receiver : receivers) {
        GameObject* object = receiver.Get();
        // Checked for each receiver in turn, because a handler called for the one before may have
        // destroyed or deactivated this one.
        if (object == nullptr || !object->ActiveInHierarchy()) continue;
        if (pair.trigger) {
            for (auto& [component, listener] : ListenersOf<ITriggerListener>(*object)) {
                // Fetched again for every listener, since the previous handler may have destroyed
                // the other collider; the remaining listeners are then skipped.
                Collider* far = other.Get();
                if (!component || far == nullptr) continue;
                SafeCall(component.Get(), [&, listener = listener] {
                    if (phase == Phase::Enter) listener->OnTriggerEnter(*far);
                    if (phase == Phase::Stay) listener->OnTriggerStay(*far);
                    if (phase == Phase::Exit) listener->OnTriggerExit(*far);
                });
            }
        } else {
            for (auto& [component, listener] : ListenersOf<ICollisionListener>(*object)) {
                // An earlier handler may have destroyed this component, and its listener pointer
                // with it.
                if (!component) continue;
                SafeCall(component.Get(), [&, listener = listener] {
                    if (phase == Phase::Enter) listener->OnCollisionEnter(collision);
                    if (phase == Phase::Stay) listener->OnCollisionStay(collision);
                    if (phase == Phase::Exit) listener->OnCollisionExit(collision);
                });
            }
        }
    }
}

}  // namespace engine::detail
