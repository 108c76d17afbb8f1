/*
 * Replaces an object by a row of equal box-shaped slices. FractureObject refuses bad input before
 * changing anything, takes the box, materials and space from a renderer on or below the target,
 * and cuts along the axis that is longest in the world. It creates one object per slice, then
 * deactivates the target and stores a record of the fracture.
 */
#include "engine/sdk/mesh_fracture.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

#include <fmt/format.h>

namespace engine {
namespace {
// The axis (0, 1, 2) along which the box is longest in the world.
int LongestAxis(const Vector3& size, const Vector3& scale) {
    // The absolute value lets a mirrored (negative) scale count as length. Size (1, 2, 1) at scale
    // (3, 1, 1) becomes (3, 2, 1), so x is chosen; ties go to the lower axis.
    const Vector3 world = glm::abs(size * scale);
    if (world.x >= world.y && world.x >= world.z) return 0;
    return world.y >= world.z ? 1 : 2;
}

// The local scale under `parent` that gives the world scale `scale`; 0 on an axis the parent
// flattens to nothing.
Vector3 LocalScaleFor(const Vector3& scale, const Transform* parent) {
    if (parent == nullptr) return scale;
    const Vector3 parentScale = parent->LossyScale();
    Vector3 local(0.0f);
    // Dividing cancels the parent's scale: world scale 2 under a parent scaled by 4 needs a local
    // 0.5.
    for (int i = 0; i < 3; ++i)
        if (parentScale[i] != 0.0f) local[i] = scale[i] / parentScale[i];
    return local;
}
}  // namespace

MeshFracture* MeshFracture::Instance() {
    if (!World::HasCurrent()) return nullptr;
    for (MeshFracture* kit : World::Current().FindObjectsOfType<MeshFracture>())
        if (kit->IsActiveAndEnabled()) return kit;
    return nullptr;
}

bool MeshFracture::FractureObject(GameObject* target) {
    if (target == nullptr || !target->ActiveInHierarchy()) {
        Log::Warning("Mesh fracture needs an active object.", this);
        return false;
    }
    if (fragmentCount < 1) {
        Log::Warning(fmt::format("Mesh fracture cannot make {0} fragments.", fragmentCount), this);
        return false;
    }
    Record record{target->Name(), fragmentCount, forceVector, {}};
    const Renderer* source = target->GetComponentInChildren<Renderer>();
    const Bounds box = source != nullptr ? source->LocalBounds() : Bounds(Vector3(0.0f), Vector3(1.0f));
    const std::vector<std::string> materials =
        source != nullptr ? source->SharedMaterialNames() : std::vector<std::string>();
    // Slices are cut in the space of the renderer's object (the target's own when it has none).
    const Transform* space = source != nullptr ? source->transform() : target->transform();
    const int axis = LongestAxis(box.Size(), space->LossyScale());
    // Stays in unscaled local units; the scale given to each fragment brings the slice to its
    // world size.
    Vector3 sliceSize = box.Size();
    sliceSize[axis] /= static_cast<float>(fragmentCount);

    // Fragments become siblings of the target, since children would be hidden with it when it is
    // deactivated below.
    Transform* parent = target->transform()->Parent();
    for (int32_t i = 0; i < fragmentCount; ++i) {
        Vector3 centre = box.center;
        // The 0.5 moves from a slice's lower edge to its middle: a box from -0.5 to 0.5 cut in 4
        // has centres at -0.375, -0.125, 0.125 and 0.375.
        centre[axis] = box.Min()[axis] + sliceSize[axis] * (static_cast<float>(i) + 0.5f);
        GameObject* fragment = GameObject::Create(fmt::format("{0} Fragment {1}", target->Name(), i), parent);
        Transform* pose = fragment->transform();
        pose->SetPositionAndRotation(space->TransformPoint(centre), space->Rotation());
        pose->SetLocalScale(LocalScaleFor(space->LossyScale(), parent));
        auto* renderer = fragment->AddComponent<MeshRenderer>();
        // Centred on zero because the fragment's position already holds the slice's centre.
        renderer->SetLocalBounds(Bounds(Vector3(0.0f), sliceSize));
        renderer->SetSharedMaterialNames(materials);
        record.fragments.emplace_back(fragment);
    }
    // The target is kept, only inactive, so a second call on it stops at the active check above.
    target->SetActive(false);
    _fractures.push_back(std::move(record));
    return true;
}

}  // namespace engine
