#pragma once

// Private to engine/physics: continuous collision for fast bodies.

#include <LinearMath/btVector3.h>
#include <vector>

class btCollisionWorld;

namespace engine::detail {

struct BodyProxy;
struct ColliderProxy;
class CollisionFilter;

// Where a body's sweep runs into a solid collider.
struct SweptHit {
    float fraction = 1.0f;               // of the step swept; 1 when nothing is in the way
    ColliderProxy* part = nullptr;       // the body's part that hits
    ColliderProxy* other = nullptr;      // the collider it hits
    btVector3 point{0.0f, 0.0f, 0.0f};   // world position on the other collider's surface
    btVector3 normal{0.0f, 0.0f, 0.0f};  // unit, from the other collider towards the part
    btVector3 motion{0.0f, 0.0f, 0.0f};  // the part's whole travel over the step
};

// How far along the step just taken (0 to 1) the body may travel before one of its parts would
// move into a solid collider it may touch, and what it touches there. Each part sweeps the largest
// sphere inside it from its pose before the step to its pose after, when it moved farther than that
// sphere's radius (a shorter move cannot skip over anything). Bullet's own continuous collision is
// not used: it filters whole objects, so it would stop a body on a collider it is told to ignore.
SweptHit ContinuousHit(const btCollisionWorld& world, const CollisionFilter& filter, const BodyProxy& body);

// The sweep of a kinematic body, made before the step it is about to take (from its transform
// before the step to the pose Bullet already holds), which nothing stops: every dynamic body its
// parts would run into on the way, each with its earliest hit, the earliest first. The parts sweep
// their whole shapes, since what a pusher passes over is what it pushes, whether or not its centre
// crosses it.
std::vector<SweptHit> ContinuousHitsOnDynamicBodies(const btCollisionWorld& world, const CollisionFilter& filter,
                                                    const BodyProxy& body);

}  // namespace engine::detail
