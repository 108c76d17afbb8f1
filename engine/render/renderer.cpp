/*
 * Works out where a renderer lies in the world and whether a camera could see it. Bounds poses the
 * local box through the virtual BoundsSpace, so a subclass can change the space alone, and
 * IsVisible tests that box against the cameras. Neither result is cached, so each call uses the
 * current pose.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/geometry_utility.h"
#include "engine/render/camera.h"

namespace engine {

engine::Bounds Renderer::Bounds() const {
    const glm::mat4 toWorld = BoundsSpace()->LocalToWorldMatrix();
    const Vector3 min = _localBounds.Min(), max = _localBounds.Max();
    engine::Bounds world(Vector3(toWorld * glm::vec4(min, 1.0f)), Vector3(0.0f));
    // Bits 0, 1 and 2 of corner choose max over min for x, y and z: corner 5 (binary 101) is
    // (max.x, min.y, max.z). Corner 0 already seeds the box above.
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 local(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z);
        world.Encapsulate(Vector3(toWorld * glm::vec4(local, 1.0f)));
    }
    return world;
}

bool Renderer::IsVisible() const {
    if (!_enabled || !gameObject()->ActiveInHierarchy() || !World::HasCurrent()) return false;
    const engine::Bounds box = Bounds();
    for (Camera* camera : World::Current().FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled() && GeometryUtility::TestPlanesAABB(camera->FrustumPlanes(), box)) return true;
    return false;
}

std::string Renderer::SharedMaterialName() const {
    return _sharedMaterialNames.empty() ? std::string() : _sharedMaterialNames.front();
}

void Renderer::SetSharedMaterialName(std::string name) {
    if (_sharedMaterialNames.empty())
        _sharedMaterialNames.push_back(std::move(name));
    else
        _sharedMaterialNames.front() = std::move(name);
}

const Transform* Renderer::BoundsSpace() const { return transform(); }

}  // namespace engine
