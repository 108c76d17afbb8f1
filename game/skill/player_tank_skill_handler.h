#pragma once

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

}  // namespace Corvane
