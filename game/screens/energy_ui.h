#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace Corvane {

// The tank's energy as pips, with a circle at full energy (the skill volley is next). Follows the
// tank's energy while enabled.
class EnergyUI final : public engine::Behaviour {
public:
    // Editor settings.
    std::vector<engine::Ref<engine::GameObject>> _elements;  // one per pip, in order
    engine::Ref<engine::GameObject> _circle;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayerTank_OnEnergyChanged(int32_t energy);
};

}  // namespace Corvane
