#pragma once

#include "engine/core/object.h"
#include "framework/core/singleton_mono.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

// The shop's turntable stage in "Main": a root shown only while the shop is open and a pivot that
// holds one tank model at a time, "PlayerTankVisual/" + the tank row's visualPath. A model is
// loaded only when another tank is shown and survives hiding.
class PreviewManager final : public Mosskit::SingletonMono<PreviewManager> {
public:
    // Editor settings.
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Transform> _pivotTf;
    uint32_t _preivewLM = 0;  // the lowest layer set goes to the model and all its children; 0 keeps theirs

    // Shows the stage with the model of tank row `tankIndex`, turned back to its default direction.
    // A row without a model (no row, no template) shows the stage empty.
    void Show(int32_t tankIndex);
    void Hide();
    // Adds `rotate` degrees to the model's turn about the vertical axis; nothing without a model.
    void Rotate(float rotate);

    // What the stage's camera sees, as one line of text: "<model> scale <s> turn <degrees> paint
    // <material> decal <material>", "no model" for an empty stage, "" while hidden.
    std::string Picture() const;

    // The model on show; null for none.
    engine::Transform* CurrentVisual() const { return _curVisual.Get(); }
    int32_t CurrentTankIndex() const { return _curTankIndex; }

private:
    void LoadVisual(int32_t tankIndex);

    engine::Ref<engine::Transform> _curVisual;
    int32_t _curTankIndex = -1;  // -1: nothing shown yet
};

}  // namespace Corvane
