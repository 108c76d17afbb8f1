/*
 * Shows one tank model at a time on a preview stage and lets it be turned. Show swaps the model
 * when the index changes and switches the stage on, Hide switches it off but keeps the model, and
 * Rotate and Picture work on whatever model is loaded. An empty model reference is a normal state
 * that the methods check for.
 */
#include "game/preview/preview_manager.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/layer_mask_extension.h"
#include "framework/core/logger.h"
#include "framework/core/scene_object_extension.h"
#include "framework/core/tranform_extension.h"
#include "game/app/main_manager.h"
#include "game/preview/tank_visual.h"
#include "game/profile/player_tank_config.h"

#include <fmt/format.h>

namespace Corvane {
namespace {

constexpr const char* kVisualFolder = "PlayerTankVisual/";

std::string MaterialOf(const engine::MeshRenderer* renderer) {
    return renderer != nullptr ? renderer->SharedMaterialName() : std::string();
}

}  // namespace

void PreviewManager::Show(int32_t tankIndex) {
    // Showing the same index again reuses the model. The index is stored before loading, so a
    // failed load is not repeated until a different index has been shown.
    if (tankIndex != _curTankIndex) {
        if (_curVisual) engine::Destroy(_curVisual->gameObject());
        _curVisual.Reset();
        _curTankIndex = tankIndex;
        LoadVisual(tankIndex);
    }
    // A reused model also starts facing front again, whatever turn Rotate left it with.
    if (_curVisual) Mosskit::TranformExtension::SetLocalEulerAngleY(*_curVisual, 0.0f);
    if (_root) _root->SetActive(true);
}

// Relies on Show having cleared the old model: each early return leaves the stage without one.
void PreviewManager::LoadVisual(int32_t tankIndex) {
    MainManager* main = MainManager::I();
    if (main == nullptr || main->PlayerTankConfig() == nullptr) return;
    const auto row = main->PlayerTankConfig()->GetPlayerTankDataByIndex(tankIndex);
    if (!row) return;
    const std::string path = kVisualFolder + row->visualPath;
    const engine::Template* visual = engine::Resources::LoadTemplate(path);
    if (visual == nullptr) {
        Mosskit::Logger::LogWarning(fmt::format("no preview model at {0}", path));
        return;
    }
    engine::GameObject* model = engine::Instantiate(*visual, _pivotTf.Get());
    if (model == nullptr) return;
    _curVisual = engine::Ref<engine::Transform>(model->transform());
    model->transform()->SetLocalScale(engine::Vector3(row->previewScale));
    // An object has a single layer, so the first one in the mask is used; an empty mask leaves the
    // model's layers as they are.
    const std::vector<int> layers = Mosskit::LayerMaskExtension::MaskToNumbers(_preivewLM);
    if (!layers.empty()) Mosskit::SceneObjectExtension::SetLayerRecursively(*model, layers.front());
}

void PreviewManager::Hide() {
    if (_root) _root->SetActive(false);
}

void PreviewManager::Rotate(float rotate) {
    if (_curVisual) Mosskit::TranformExtension::AddLocalEulerAngleY(*_curVisual, rotate);
}

// Describes what is visible as text: empty while the stage is inactive, "no model" when it is on
// but bare, otherwise name, scale, turn, paint and decal.
std::string PreviewManager::Picture() const {
    if (!_root || !_root->ActiveInHierarchy()) return {};
    if (!_curVisual) return "no model";
    std::string paint;
    std::string decal;
    if (const auto* visual = _curVisual->gameObject()->GetComponent<TankVisual>()) {
        if (!visual->_renderers.empty()) paint = MaterialOf(visual->_renderers.front().Get());
        decal = MaterialOf(visual->_decalRenderer.Get());
    }
    return fmt::format("{0} scale {1:.2f} turn {2:.2f} paint {3} decal {4}", _curVisual->gameObject()->Name(),
                       _curVisual->LocalScale().x, _curVisual->LocalEulerAngles().y, paint, decal);
}

}  // namespace Corvane
