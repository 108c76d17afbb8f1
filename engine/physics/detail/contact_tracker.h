#pragma once

// Private to engine/physics: contact events.

#include "engine/core/object.h"
#include "engine/physics/collision.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class btDispatcher;

namespace engine {

class Collider;
class Rigidbody;

namespace detail {

struct ColliderProxy;

// Turns the contacts Bullet holds after a step into enter, stay and exit events between pairs of
// colliders, and raises them once the step is over. Only values and Refs are kept, so a handler
// may destroy or deactivate anything.
class ContactTracker final {
public:
    // Reads the touching contact points of the step just taken and queues the events.
    void Collect(btDispatcher& dispatcher);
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
        Vector3 velocityA{0.0f}, velocityB{0.0f};  // before the step
        bool trigger = false;
        std::vector<Touch> touches;  // deepest first
    };
    struct Event {
        Phase phase;
        Pair pair;
    };

    static void Deliver(Phase phase, const Pair& pair, bool fromA);

    std::vector<Pair> _touching;                              // after the last step, in the order found
    std::unordered_map<PairKey, size_t, PairKeyHash> _index;  // into _touching
    std::vector<Event> _events;
};

}  // namespace detail
}  // namespace engine
