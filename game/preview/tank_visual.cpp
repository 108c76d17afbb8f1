/*
 * Keeps a tank model's materials in step with the equipped paint and decal. Enabling subscribes to
 * the profile's events and applies the current choices; each later change arrives through the same
 * two Apply methods until the model is disabled.
 */
#include "game/preview/tank_visual.h"

#include "engine/render/mesh_renderer.h"
#include "game/app/main_manager.h"
#include "game/profile/player_tank_color_config.h"
#include "game/profile/player_tank_decal_config.h"
#include "game/profile/user_data.h"

namespace Corvane {

void TankVisual::OnEnable() {
    UserData* profile = UserData::I();
    UserData::OnTankColorIndexChanged.Add(this, &TankVisual::ApplyColor);
    // The event reports only changes, so a model enabled after the choice was made has to read it
    // here.
    if (profile != nullptr) ApplyColor(profile->TankColorIndex());
    UserData::OnTankDecalIndexChanged.Add(this, &TankVisual::ApplyDecal);
    if (profile != nullptr) ApplyDecal(profile->TankDecalIndex());
}

void TankVisual::OnDisable() {
    // The events are static and outlive the model; a subscription left behind would still point at
    // it.
    UserData::OnTankColorIndexChanged.Remove(this, &TankVisual::ApplyColor);
    UserData::OnTankDecalIndexChanged.Remove(this, &TankVisual::ApplyDecal);
}

void TankVisual::ApplyColor(int32_t index) {
    MainManager* main = MainManager::I();
    if (main == nullptr || main->PlayerTankColorConfig() == nullptr) return;
    const auto row = main->PlayerTankColorConfig()->GetDataByIndex(index);
    if (!row) return;
    for (const auto& renderer : _renderers)
        if (renderer) renderer->SetSharedMaterialName(row->material);
}

void TankVisual::ApplyDecal(int32_t index) {
    MainManager* main = MainManager::I();
    // The renderer is checked before the lookup, so a model without a decal part does not search
    // the table.
    if (main == nullptr || main->PlayerTankDecalConfig() == nullptr || !_decalRenderer) return;
    if (const auto row = main->PlayerTankDecalConfig()->GetDataByIndex(index))
        _decalRenderer->SetSharedMaterialName(row->material);
}

}  // namespace Corvane
