/*
 * Switches pip objects on and off to match the tank's energy, sending the current value through
 * the change handler on enable so the display is right before the first event.
 */
#include "game/screens/energy_ui.h"

#include "engine/core/game_object.h"
#include "game/player/player_tank.h"

namespace Corvane {

void EnergyUI::OnEnable() {
    PlayerTank::OnEnergyChanged.Add(this, &EnergyUI::PlayerTank_OnEnergyChanged);
    if (const PlayerTank* tank = PlayerTank::I()) PlayerTank_OnEnergyChanged(tank->Energy());
}

void EnergyUI::OnDisable() { PlayerTank::OnEnergyChanged.Remove(this, &EnergyUI::PlayerTank_OnEnergyChanged); }

void EnergyUI::PlayerTank_OnEnergyChanged(int32_t energy) {
    // Energy 3 lights pips 0, 1 and 2; zero lights none, and energy beyond the last pip lights
    // them all.
    for (size_t i = 0; i < _elements.size(); ++i)
        if (_elements[i]) _elements[i]->SetActive(static_cast<int64_t>(i) < energy);
    // Full energy whatever the number of pips.
    if (_circle) _circle->SetActive(energy == PlayerTank::MAX_ENERGY);
}

}  // namespace Corvane
