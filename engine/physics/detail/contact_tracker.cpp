#include "engine/physics/detail/contact_tracker.h"

#include "engine/core/game_object.h"
#include "engine/core/safe_call.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/collider_proxy.h"
#include "engine/physics/rigidbody.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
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

Vector3 CurrentVelocity(const Ref<Rigidbody>& body) {
    const Rigidbody* rigidbody = body.Get();
    return rigidbody != nullptr ? rigidbody->Velocity() : Vector3(0.0f);
}

// Every component of the object that implements the listener, as Refs: a handler may destroy some.
template <class Listener>
std::vector<std::pair<Ref<Component>, Listener*>> ListenersOf(GameObject& object) {
    std::vector<std::pair<Ref<Component>, Listener*>> listeners;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (auto* listener = dynamic_cast<Listener*>(component)) listeners.emplace_back(component, listener);
    }
    return listeners;
}

}  // namespace

size_t ContactTracker::PairKeyHash::operator()(const PairKey& key) const {
    return std::hash<int64_t>()(key.a) * 31u + std::hash<int64_t>()(key.b);
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
    std::vector<Pair> touching;
    std::unordered_map<PairKey, size_t, PairKeyHash> index;
    int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > kContactOffset) continue;
            ColliderProxy* first = ColliderOf(*manifold->getBody0(), point.m_index0);
            ColliderProxy* second = ColliderOf(*manifold->getBody1(), point.m_index1);
            if (first == nullptr || second == nullptr || first == second) continue;
            bool swapped = first->owner.InstanceId() > second->owner.InstanceId();
            ColliderProxy& a = swapped ? *second : *first;
            ColliderProxy& b = swapped ? *first : *second;
            PairKey key{a.owner.InstanceId(), b.owner.InstanceId()};
            auto [slot, added] = index.try_emplace(key, touching.size());
            if (added) {
                Pair pair;
                pair.key = key;
                pair.a = &a.owner;
                pair.b = &b.owner;
                pair.bodyA = a.body != nullptr ? &a.body->owner : nullptr;
                pair.bodyB = b.body != nullptr ? &b.body->owner : nullptr;
                pair.velocityA = VelocityBeforeStep(a);
                pair.velocityB = VelocityBeforeStep(b);
                pair.trigger = a.owner.IsTrigger() || b.owner.IsTrigger();
                touching.push_back(std::move(pair));
            }
            Pair& pair = touching[slot->second];
            if (pair.trigger) continue;
            // Bullet's normal points from its second object towards its first.
            Touch touch;
            Vector3 onFirst = FromBullet(point.getPositionWorldOnA()),
                    onSecond = FromBullet(point.getPositionWorldOnB());
            Vector3 normal = FromBullet(point.m_normalWorldOnB);
            touch.onA = swapped ? onSecond : onFirst;
            touch.onB = swapped ? onFirst : onSecond;
            touch.normal = swapped ? -normal : normal;
            touch.separation = point.getDistance();
            pair.touches.push_back(touch);
        }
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
        before.velocityA = CurrentVelocity(before.bodyA);
        before.velocityB = CurrentVelocity(before.bodyB);
        _events.push_back({Phase::Exit, std::move(before)});
    }
    for (size_t i = 0; i < touching.size(); ++i)
        _events.push_back({stays[i] ? Phase::Stay : Phase::Enter, touching[i]});
    _touching = std::move(touching);
    _index = std::move(index);
}

void ContactTracker::Raise() {
    std::vector<Event> events = std::move(_events);
    _events.clear();
    for (const Event& event : events) {
        Deliver(event.phase, event.pair, true);
        Deliver(event.phase, event.pair, false);
    }
}

void ContactTracker::Forget(const ColliderProxy& collider) {
    int64_t id = collider.owner.InstanceId();
    if (std::erase_if(_touching, [id](const Pair& pair) { return pair.key.a == id || pair.key.b == id; }) == 0) return;
    _index.clear();
    for (size_t i = 0; i < _touching.size(); ++i) _index.emplace(_touching[i].key, i);
}

void ContactTracker::Deliver(Phase phase, const Pair& pair, bool fromA) {
    const Ref<Collider>& self = fromA ? pair.a : pair.b;
    const Ref<Collider>& other = fromA ? pair.b : pair.a;
    const Ref<Rigidbody>& selfBody = fromA ? pair.bodyA : pair.bodyB;
    if (!self || !other) return;

    std::vector<Ref<GameObject>> receivers{self->gameObject()};
    if (Rigidbody* body = selfBody.Get(); body != nullptr && body->gameObject() != self->gameObject())
        receivers.emplace_back(body->gameObject());

    Collision collision;
    if (!pair.trigger) {
        collision.collider = other;
        collision.rigidbody = fromA ? pair.bodyB : pair.bodyA;
        collision.relativeVelocity = fromA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
        collision.contacts.reserve(pair.touches.size());
        for (const Touch& touch : pair.touches) {
            ContactPoint contact;
            contact.point = fromA ? touch.onB : touch.onA;
            contact.normal = fromA ? touch.normal : -touch.normal;
            contact.separation = touch.separation;
            contact.thisCollider = self;
            contact.otherCollider = other;
            collision.contacts.push_back(contact);
        }
    }

    for (const Ref<GameObject>& receiver : receivers) {
        GameObject* object = receiver.Get();
        if (object == nullptr || !object->ActiveInHierarchy()) continue;
        if (pair.trigger) {
            for (auto& [component, listener] : ListenersOf<ITriggerListener>(*object)) {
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
