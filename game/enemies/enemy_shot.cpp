/*
 * Takes a bullet from a pool, turns it toward a target and launches it with the colliders it must
 * ignore. Placing comes before aiming, and Init comes last, once the bullet is in position.
 */
#include "game/enemies/enemy_shot.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "framework/pool/pool.h"
#include "game/combat/base_bullet.h"
#include "game/enemies/enemy_tank.h"

#include <vector>

namespace Corvane {

BaseBullet* EnemyShot::Fire(Mosskit::Pool* pool, const engine::Transform* firePoint, const engine::Vector3& target,
                            float damage, engine::Transform* owner, const EnemyTank* tank) {
    if (pool == nullptr || firePoint == nullptr) return nullptr;
    BaseBullet* bullet = pool->GetPooledObject<BaseBullet>();
    if (bullet == nullptr) return nullptr;
    // A pooled bullet may still have the pose of its last flight. The position must be set before
    // LookAt, which works out the direction from it.
    bullet->transform()->SetPositionAndRotation(firePoint->Position(), engine::QuaternionIdentity());
    bullet->transform()->LookAt(target);

    std::vector<engine::Collider*> ignored;
    if (tank != nullptr) {
        for (const engine::Ref<engine::Collider>& collider : tank->MainColliders()) ignored.push_back(collider.Get());
    }
    bullet->Init(damage, owner, ignored);
    return bullet;
}

}  // namespace Corvane
