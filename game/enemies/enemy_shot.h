#pragma once

#include "engine/math/vector.h"

namespace engine {
class Transform;
}

namespace Mosskit {
class Pool;
}

namespace Corvane {

class BaseBullet;
class EnemyTank;

// How every enemy gun (tank barrels, a robot's minigun and rocket tubes) puts one bullet in the
// air, so all of them aim and spare their own hull alike.
class EnemyShot final {
public:
    // Takes a bullet from `pool`, places it at `firePoint` with no rotation, turns it to look at
    // `target` and launches it with `damage` and `owner`, flying through `tank`'s main colliders
    // (none: nothing is spared). Null, firing nothing, without a pool, a muzzle or a bullet to give.
    static BaseBullet* Fire(Mosskit::Pool* pool, const engine::Transform* firePoint, const engine::Vector3& target,
                            float damage, engine::Transform* owner, const EnemyTank* tank);
};

}  // namespace Corvane
