/*
 * Builds the shop's preview from code: a simple box model per tank row, and the stage that shows
 * one of them. Registration stores a builder under each row's path, and the builder makes the
 * model when the template is instantiated. The stage builder creates the object hierarchy and
 * hands its root and pivot to the PreviewManager.
 */
#include "game/preview/preview_templates.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/game_layers.h"
#include "game/preview/preview_manager.h"
#include "game/preview/tank_visual.h"
#include "game/profile/player_tank_config.h"

#include <string>

namespace Corvane {
namespace {

// The level models' hull and its growth per row.
constexpr engine::Vector3 kHullSize{2.4f, 1.0f, 3.6f};
constexpr engine::Vector3 kGrowth{0.2f, 0.05f, 0.3f};
constexpr engine::Vector3 kTurretSize{1.4f, 0.6f, 1.6f};
// Out of sight of every level camera.
constexpr engine::Vector3 kStagePosition{0.0f, -500.0f, 0.0f};

// The bounds are centred on the part's own origin, so `position` is the middle of the box and not
// its base.
engine::MeshRenderer* AddPart(const char* name, engine::Transform* parent, const engine::Vector3& position,
                              const engine::Vector3& size) {
    engine::GameObject* part = engine::GameObject::Create(name, parent);
    part->transform()->SetLocalPosition(position);
    auto* renderer = part->AddComponent<engine::MeshRenderer>();
    renderer->SetLocalBounds(engine::Bounds(engine::Vector3(0.0f), size));
    return renderer;
}

void BuildVisual(engine::GameObject& root, int32_t index) {
    // Row 0 keeps the base size 2.4 x 1.0 x 3.6; row 2 gets 2.8 x 1.1 x 4.2.
    const engine::Vector3 hull = kHullSize + kGrowth * static_cast<float>(index);
    auto* visual = root.AddComponent<TankVisual>();
    // Half the hull's height as the centre puts its underside at y = 0, so models of every size
    // stand on the pivot's level.
    visual->_renderers.emplace_back(AddPart("Hull", root.transform(), {0.0f, 0.5f * hull.y, 0.0f}, hull));
    // The turret rests on the hull: for row 0 its centre is at 1.0 + 0.3 = 1.3. Its size does not
    // grow with the row.
    visual->_renderers.emplace_back(
        AddPart("Turret", root.transform(), {0.0f, hull.y + 0.5f * kTurretSize.y, 0.0f}, kTurretSize));
    // Kept out of _renderers, because ApplyColor would otherwise put the paint's material over the
    // decal.
    visual->_decalRenderer = engine::Ref<engine::MeshRenderer>(
        AddPart("Decal", root.transform(), {0.0f, hull.y + 0.01f, 0.0f}, {0.8f * hull.x, 0.01f, 0.6f * hull.z}));
}

}  // namespace

void RegisterPreviewTankTemplates(const PlayerTankConfig& table) {
    const auto& rows = table.Datas();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The builder runs after this loop has moved on, so it captures its own copy of the row
        // number.
        const auto index = static_cast<int32_t>(i);
        engine::Resources::RegisterTemplate(
            kPlayerTankVisualFolder + rows[i].visualPath,
            [index](engine::GameObject& root, const nlohmann::json&) { BuildVisual(root, index); });
    }
}

PreviewManager* BuildPreviewStage() {
    engine::GameObject* manager = engine::GameObject::Create("PreviewManager");
    engine::GameObject* stage = engine::GameObject::Create("PreviewStage", manager->transform());
    stage->transform()->SetPosition(kStagePosition);
    engine::GameObject* pivot = engine::GameObject::Create("Pivot", stage->transform());
    // The manager sits on the parent, so hiding the stage does not deactivate the manager with it.
    stage->SetActive(false);

    auto* preview = manager->AddComponent<PreviewManager>();
    preview->_root = engine::Ref<engine::GameObject>(stage);
    preview->_pivotTf = engine::Ref<engine::Transform>(pivot->transform());
    // The field is a set of layers, so it takes the layer's bit and not its number.
    preview->_preivewLM = GameLayers::Bit(kPreviewLayer);
    return preview;
}

}  // namespace Corvane
