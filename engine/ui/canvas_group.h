#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class GameObject;

// Fades and gates a UI subtree. The effective values of an object come from the enabled groups
// on it and above it: alphas multiply, interactable and blocksRaycasts AND together, and the walk
// up stops after a group with ignoreParentGroups. Where the effective blocksRaycasts is false the
// pointer passes through the graphics (they are not hit at all); where interactable is false the
// selectables refuse input. A root canvas group with blocksRaycasts false therefore locks all UI
// input below it.
class CanvasGroup final : public Behaviour {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float Alpha() const { return _alpha; }
    // Clamped into [0, 1]; NaN gives 0.
    void SetAlpha(float alpha);

    static float EffectiveAlpha(const GameObject* object);
    static bool EffectiveInteractable(const GameObject* object);
    static bool EffectiveBlocksRaycasts(const GameObject* object);
    // The nearest group that makes the object's effective blocksRaycasts false, or null.
    static CanvasGroup* RaycastBlocker(const GameObject* object);

private:
    float _alpha = 1.0f;
};

}  // namespace engine
