#include "game/enemies/enemy_tank_attack2_handler.h"

#include "engine/render/particle_system.h"
#include "framework/core/component_invoke_extension.h"

namespace Corvane {

void EnemyTankAttack2Handler::Shoot(const engine::Vector3& target) {
    EnemyTankAttackHandler::Shoot(target);
    _timer = _shootCooldown + _intervalBetweenShot;
    // A delayed call on the handler: it ends with the tank's object, so a dead tank fires no more.
    Mosskit::ComponentInvokeExtension::InvokeDelay(this, _intervalBetweenShot, [this, target] {
        if (engine::ParticleSystem* flash = _shoot2VFX.Get()) flash->Play();
        FireShell(_firePoint2Tf.Get(), target);
    });
}

}  // namespace Corvane
