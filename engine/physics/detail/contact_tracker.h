#pragma once

// Private to engine/physics: contact events.

#include "engine/core/object.h"
#include "engine/physics/collision.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class btCollisionWorld;
class btManifoldPoint;

namespace engine {

class Collider;
class Rigidbody;

namespace detail {

class CollisionFilter;
struct ColliderProxy;

// Turns the contacts Bullet holds after a step into enter, stay and exit events between pairs of
// colliders, and raises them once the step is over. Only values and Refs are kept, so a handler
// may destroy or deactivate anything.
class ContactTracker final {
public:
    // Reads the touching contact points of the step just taken, with the sweep's hits, and queues
    // the events.
    void Collect(btCollisionWorld& world, const CollisionFilter& filter);
    // The continuous sweep stopped `part`'s body touching `other` at `point` (on other's surface),
    // `normal` pointing from other towards part. Counts as a contact in the next Collect.
    void AddSweptHit(ColliderProxy& part, ColliderProxy& other, const Vector3& point, const Vector3& normal);
    // Raises the queued events in order: exits, then enters and stays in the order Bullet found them.
    void Raise();
    // The collider left the physics: its pairs end without events.
    void Forget(const ColliderProxy& collider);

private:
    enum class Phase { Enter, Stay, Exit };

    struct PairKey {
        int64_t a, b;  // instance ids, a < b
        bool operator==(const PairKey&) const = default;
    };
    struct PairKeyHash {
        size_t operator()(const PairKey& key) const;
    };
    // One touching point: where it lies on each surface, the normal from b towards a.
    struct Touch {
        Vector3 onA{0.0f}, onB{0.0f}, normal{0.0f};
        float separation = 0.0f;
    };
    // A touching pair, `a` the collider with the lower instance id.
    struct Pair {
        PairKey key;
        Ref<Collider> a, b;
        Ref<Rigidbody> bodyA, bodyB;
        ColliderProxy *proxyA = nullptr, *proxyB = nullptr;  // valid while the pair is tracked (see Forget)
        Vector3 velocityA{0.0f}, velocityB{0.0f};            // before the step
        bool trigger = false;
        // Begun by a sweep's hit: the surfaces may only touch, which Bullet keeps no contact for, so
        // the pair is tested anew while Bullet does not report it.
        bool swept = false;
        std::vector<Touch> touches;  // deepest first
    };
    struct SweptTouch {
        ColliderProxy* part;
        ColliderProxy* other;
        Vector3 point, normal;
    };
    struct Event {
        Phase phase;
        Pair pair;
    };

    // The pair of the two colliders in the step being collected, added when new.
    static Pair& Entry(ColliderProxy& first, ColliderProxy& second, bool& swapped, std::vector<Pair>& touching,
                       std::unordered_map<PairKey, size_t, PairKeyHash>& index);
    static void AddTouch(Pair& pair, const btManifoldPoint& point, bool swapped);
    // The points where a swept pair Bullet no longer reports still touches; empty once apart.
    static std::vector<Touch> TouchesNow(btCollisionWorld& world, const CollisionFilter& filter, const Pair& pair);
    static void Deliver(Phase phase, const Pair& pair, bool fromA);

    std::vector<Pair> _touching;                              // after the last step, in the order found
    std::unordered_map<PairKey, size_t, PairKeyHash> _index;  // into _touching
    std::vector<Event> _events;
    std::vector<SweptTouch> _swept;  // since the last Collect
};

}  // namespace detail
}  // namespace engine
