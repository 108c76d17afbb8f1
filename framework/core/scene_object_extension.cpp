#include "framework/core/scene_object_extension.h"

#include "engine/core/game_object.h"

namespace Mosskit {

void SceneObjectExtension::SetLayerRecursively(engine::GameObject& obj, int newLayer) {
    obj.SetLayer(newLayer);
    for (size_t i = 0; i < obj.ChildCount(); ++i) SetLayerRecursively(*obj.ChildAt(i), newLayer);
}

void SceneObjectExtension::SetActiveChilds(engine::GameObject& obj, bool value) {
    const int count = obj.transform()->ChildCount();
    for (int i = 0; i < count; ++i) {
        // GetChild logs the out-of-range index, as the engine reports it.
        engine::Transform* child = obj.transform()->GetChild(i);
        if (child == nullptr) return;
        child->gameObject()->SetActive(value);
    }
}

bool SceneObjectExtension::IsTemplateAsset(const engine::GameObject&) {
    // A template here is a builder function, never an object: every GameObject that exists has
    // been placed in a scene.
    return false;
}

}  // namespace Mosskit
