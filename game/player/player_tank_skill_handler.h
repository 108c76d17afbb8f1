#pragma once

#include "engine/async/routine.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "framework/pool/pooled_object.h"
#include "game/player/shot_data.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
struct Template;
}

namespace Mosskit {
class Pool;
}

namespace Corvane {

// The skill volley a tank model fires as the last shot of its magazine; every model carries one
// component implementing it on the tank's own object.
class IPlayerTankSkillHandler {
public:
    virtual ~IPlayerTankSkillHandler() = default;

    // Fires the volley; `shootDuration` receives how many seconds of scaled time it lasts.
    virtual void Shoot(float& shootDuration) = 0;

protected:
    IPlayerTankSkillHandler() = default;
    IPlayerTankSkillHandler(const IPlayerTankSkillHandler&) = default;
    IPlayerTankSkillHandler& operator=(const IPlayerTankSkillHandler&) = default;
};

// Damage of every volley bullet, whatever the tank's attack.
inline constexpr float SKILL_DAMAGE = 4.0f;

// The plain volley: a timed series of straight shells. Each bullet is taken from the level's pool
// of `_bulletPf`, placed at the aim camera's world position plus its offset and pointed along the
// camera's forward axis, both read at its own moment, with the shot kick. The series belongs to
// the component and stops when the tank's object is destroyed or deactivated.
class PlayerTankSkillHandler : public engine::Behaviour, public IPlayerTankSkillHandler {
public:
    // Editor settings.
    const engine::Template* _bulletPf = nullptr;  // a PlayerBullet; none fires nothing
    std::vector<ShotData> _shotDatas;             // the volley, in firing order

    // Reports the sum of the delays; the last bullet leaves that long after the call.
    void Shoot(float& shootDuration) override;

protected:
    // Arms bullet `index` of a volley once it is placed and pointed.
    using Launcher = std::function<void(Mosskit::PooledObject& bullet, size_t index)>;

    // Takes the bullets' pool from the level's pool manager.
    void Start() override;

    // Starts the series and returns its duration.
    float StartVolley(Launcher launch);
    // The bullet's root component T; a copy without one is logged and goes back to its pool.
    template <class T>
    T* Armable(Mosskit::PooledObject& bullet);

private:
    engine::Routine CRShoot(std::vector<ShotData> shots, Launcher launch);
    void FireBullet(const ShotData& shot, size_t index, const Launcher& launch);
    void RefuseBullet(Mosskit::PooledObject& bullet);

    engine::Ref<Mosskit::Pool> _bulletPool;  // set on the first frame
};

template <class T>
T* PlayerTankSkillHandler::Armable(Mosskit::PooledObject& bullet) {
    T* typed = bullet.GetComponent<T>();
    if (typed == nullptr) RefuseBullet(bullet);
    return typed;
}

}  // namespace Corvane
