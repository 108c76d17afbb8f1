#pragma once

// Private to engine/physics: continuous collision for fast bodies.

class btCollisionWorld;

namespace engine::detail {

struct BodyProxy;
class CollisionFilter;

// How far along the step just taken (0 to 1) the body may travel before one of its parts would
// move into a solid collider it may touch; 1 when nothing is in the way. Each part sweeps the largest
// sphere inside it from its pose before the step to its pose after, when it moved farther than that
// sphere's radius (a shorter move cannot skip over anything). Bullet's own continuous collision is
// not used: it filters whole objects, so it would stop a body on a collider it is told to ignore.
float ContinuousFraction(const btCollisionWorld& world, const CollisionFilter& filter, const BodyProxy& body);

}  // namespace engine::detail
