/*
 * Assembles the boxes, marker points, muzzle flash, loose parts and health bar of an enemy
 * template, and reads its positive numbers. MakePart builds on AddBox, so loose pieces get their
 * layer, size and renderer the same way as the main boxes. Most builders return what they made,
 * for the caller to wire into its own components.
 */
#include "game/enemies/enemy_template_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/combat/explosion_part.h"
#include "game/enemies/health_bar.h"
#include "game/level/game_layers.h"
#include "game/level/template_params.h"

namespace Corvane::EnemyTemplateParts {
namespace {

constexpr float kMuzzleFlashDuration = 0.2f;

}  // namespace

engine::BoxCollider* AddBox(engine::GameObject& object, int layer, const engine::Vector3& size) {
    object.SetLayer(layer);
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    // Raised by half the height: a box 1.2 high is centred at 0.6 and spans 0 to 1.2.
    box->SetCenter({0.0f, 0.5f * size.y, 0.0f});
    object.AddComponent<engine::MeshRenderer>();
    return box;
}

engine::Transform* MakePoint(const std::string& name, engine::Transform* parent, const engine::Vector3& localPosition) {
    engine::Transform* point = engine::GameObject::Create(name, parent)->transform();
    point->SetLocalPosition(localPosition);
    return point;
}

engine::ParticleSystem* MakeMuzzleFlash(engine::Transform& muzzle) {
    auto* flash = muzzle.gameObject()->AddComponent<engine::ParticleSystem>();
    // The flash has to wait for a shot to play it, not start when the tank appears.
    flash->playOnAwake = false;
    flash->duration = kMuzzleFlashDuration;
    return flash;
}

void MakePart(const char* name, engine::Transform* parent, const engine::Vector3& localPosition,
              const engine::Vector3& size, float mass) {
    engine::GameObject* piece = engine::GameObject::Create(name, parent);
    piece->transform()->SetLocalPosition(localPosition);
    // Only the collider is switched off; the renderer added with it stays on, so the piece is seen
    // on the enemy.
    AddBox(*piece, GameLayers::kEnemy, size)->SetEnabled(false);
    auto* part = piece->AddComponent<ExplosionPart>();
    part->_mass = mass;
    part->_replaceMat = "Materials/Burnt";
}

HealthBar* MakeHealthBar(engine::Transform* parent, float height) {
    engine::GameObject* object = engine::GameObject::Create("HealthBar", parent);
    object->transform()->SetLocalPosition({0.0f, height, 0.0f});
    // SetHealthRatio activates this object again, which brings up the bar and both fills together.
    object->SetActive(false);  // shown by the first hit
    auto* bar = object->AddComponent<HealthBar>();
    bar->_redTf = engine::GameObject::Create("Red", object->transform())->transform();
    bar->_orangeTf = engine::GameObject::Create("Orange", object->transform())->transform();
    return bar;
}

float ReadPositive(const nlohmann::json& params, const char* key, float fallback) {
    const float value = TemplateParams::ReadFloat(params, key, fallback);
    // Zero, negative values and NaN all fail this test: a moveSpeed of -2 gives the fallback. The
    // fallback itself is not checked.
    return value > 0.0f ? value : fallback;
}

}  // namespace Corvane::EnemyTemplateParts
