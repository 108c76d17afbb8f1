/*
 * Combines the enabled groups on an object and its ancestors into one effective value. The queries
 * share a single upward walk and hand it a visitor that accumulates the result and can end the
 * walk by returning false. With no group found, alpha is 1, input is allowed and nothing blocks
 * raycasts.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Calls visit(group) for each enabled group from the object up, stopping after one that ignores
// its parents, or when visit returns false.
template <class F>
void WalkGroups(const GameObject* object, F&& visit) {
    for (; object != nullptr; object = object->Parent()) {
        bool stop = false;
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            auto* group = ComponentCast<CanvasGroup>(object->ComponentAt(i));
            if (group == nullptr || !group->Enabled()) continue;
            if (!visit(*group)) return;
            stop = stop || group->ignoreParentGroups;
        }
        // Checked after the component loop, so other groups on the same object still count.
        if (stop) return;
    }
}
}  // namespace

// NaN is tested first because std::clamp would let it through.
void CanvasGroup::SetAlpha(float alpha) { _alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    WalkGroups(object, [&](CanvasGroup& group) {
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* object) {
    bool interactable = true;
    WalkGroups(object, [&](CanvasGroup& group) {
        // Plain assignment acts as an AND, since the walk ends at the first false.
        interactable = group.interactable;
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* object) { return RaycastBlocker(object) == nullptr; }

CanvasGroup* CanvasGroup::RaycastBlocker(const GameObject* object) {
    CanvasGroup* blocker = nullptr;
    WalkGroups(object, [&](CanvasGroup& group) {
        if (!group.blocksRaycasts) blocker = &group;
        return blocker == nullptr;
    });
    return blocker;
}

}  // namespace engine
