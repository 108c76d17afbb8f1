#pragma once

#include "engine/math/vector.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {
class BoxCollider;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Corvane {

class HealthBar;

// The pieces the enemy templates are built from, so every enemy kind is put together alike.
namespace EnemyTemplateParts {

// A box collider standing on the object's origin (its base at local height 0), with a renderer.
engine::BoxCollider* AddBox(engine::GameObject& object, int layer, const engine::Vector3& size);
// An empty child marking a place: a muzzle, an explosion centre, a path point.
engine::Transform* MakePoint(const std::string& name, engine::Transform* parent, const engine::Vector3& localPosition);
// A short flash on the muzzle's own object, played by each shot.
engine::ParticleSystem* MakeMuzzleFlash(engine::Transform& muzzle);
// A loose piece thrown off at death, with the burnt look; its collider waits switched off until then.
void MakePart(const char* name, engine::Transform* parent, const engine::Vector3& localPosition,
              const engine::Vector3& size, float mass);
// The enemy's bar, `height` above its origin, hidden until the first hit.
HealthBar* MakeHealthBar(engine::Transform* parent, float height);
// The number under `key` when it is above 0, else `fallback`.
float ReadPositive(const nlohmann::json& params, const char* key, float fallback);

}  // namespace EnemyTemplateParts

}  // namespace Corvane
