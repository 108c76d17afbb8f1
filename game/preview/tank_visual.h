#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

#include <cstdint>
#include <vector>

namespace engine {
class MeshRenderer;
}

namespace Corvane {

// On every tank model, in the level and in the shop preview: wears the equipped paint on the body's
// renderers and the equipped decal on the decal renderer, and follows the profile while enabled,
// so every model on show changes at once when another paint or decal is equipped. Materials come
// from the paint and decal tables held by MainManager; without them, or for an index outside a
// table, the renderers keep what they show.
class TankVisual final : public engine::Behaviour {
public:
    // Editor settings.
    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;  // the body
    engine::Ref<engine::MeshRenderer> _decalRenderer;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyColor(int32_t index);
    void ApplyDecal(int32_t index);
};

}  // namespace Corvane
