#pragma once

#include "game/enemies/enemy_tank.h"

#include <memory>

namespace Mosskit {
class SoundSO;
}

namespace Corvane {

// A heavy walker that hovers on leg rockets: an enemy tank in every respect (its death is the
// tank's explosion, thrown-off pieces and chain blast) but three. Its health is the editor value
// on every level, every blast that reaches it takes exactly one point whatever its damage, and
// its death plays a sound. Its attack and move handlers sit beside it on its object.
class EnemyRobot final : public EnemyTank {
public:
    // Editor setting: played once when the robot dies; none: silent.
    std::shared_ptr<Mosskit::SoundSO> _dieSoundSO;

    // One point of damage; the source and the ratio do not matter.
    void InteractExplosion(IExplosionSource& source, float damageRatio) override;
    // The tank's death, then the death sound. Only the first call does anything.
    void Die() override;

protected:
    // Takes the editor health as it is and registers with the level run; a robot that died before
    // it is not registered.
    void Start() override;
};

}  // namespace Corvane
