#pragma once

namespace engine {
class GameObject;
}

namespace Mosskit {

// Layer and activation changes over a game object's hierarchy.
class SceneObjectExtension final {
public:
    // The object's layer, then each child's in child order, over the whole hierarchy (pre-order).
    static void SetLayerRecursively(engine::GameObject& obj, int newLayer);
    // The active flag of every direct child. Children added by the activation hooks meanwhile are
    // left alone; should a hook take children away, the loop stops at the first missing one.
    static void SetActiveChilds(engine::GameObject& obj, bool value);
    // Whether the object is a template asset rather than an object placed in a scene.
    static bool IsTemplateAsset(const engine::GameObject& obj);
};

}  // namespace Mosskit
