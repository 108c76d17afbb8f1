#pragma once

#include "engine/core/component.h"
#include "engine/math/bounds.h"

#include <string>
#include <vector>

namespace engine {

class Transform;

// What an object shows, without drawing it: the box it covers, whether it shows, and the
// materials it shows with. Materials are named by their resource path ("Materials/Paint_Desert").
// The concrete kinds are MeshRenderer, SkinnedMeshRenderer and SpriteRenderer.
class Renderer : public Component {
public:
    // A disabled renderer stays on its object but shows nothing.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    // The box the renderer covers in its own space (the mesh's or the sprite's); default a unit cube.
    engine::Bounds LocalBounds() const { return _localBounds; }
    void SetLocalBounds(const engine::Bounds& bounds) { _localBounds = bounds; }
    // The world box around the local box, as posed by the transform (rotation and scale
    // included): the smallest axis-aligned box holding all eight corners.
    engine::Bounds Bounds() const;
    // Enabled, on an active object, and inside the view volume of an enabled camera.
    bool IsVisible() const;

    // The first material slot; empty when there is no slot. Setting it fills slot 0 (adding it to
    // a renderer with no slots) and keeps the others.
    std::string SharedMaterialName() const;
    void SetSharedMaterialName(std::string name);
    // Every material slot, in order.
    const std::vector<std::string>& SharedMaterialNames() const { return _sharedMaterialNames; }
    void SetSharedMaterialNames(std::vector<std::string> names) { _sharedMaterialNames = std::move(names); }

protected:
    Renderer() = default;

private:
    // The transform whose space LocalBounds is in.
    virtual const Transform* BoundsSpace() const;

    bool _enabled = true;
    engine::Bounds _localBounds{Vector3(0.0f), Vector3(1.0f)};
    std::vector<std::string> _sharedMaterialNames;
};

}  // namespace engine
