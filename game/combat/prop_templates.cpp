/*
 * Assembles an explosive barrel in code and registers that builder under the barrel's template
 * path. BuildBarrel gets a root object and JSON params, adds the collider, body, renderer and
 * Barrel component, then applies the blast radius from the params. The component's own default
 * serves as the fallback, so the number is not repeated here.
 */
#include "game/combat/prop_templates.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/barrel.h"
#include "game/combat/combat_templates.h"
#include "game/level/game_layers.h"
#include "game/level/template_params.h"

namespace Corvane {
namespace {

constexpr float kBarrelHeight = 1.2f;
constexpr float kBarrelRadius = 0.4f;

void BuildBarrel(engine::GameObject& root, const nlohmann::json& params) {
    root.SetLayer(GameLayers::kProp);
    auto* drum = root.AddComponent<engine::CapsuleCollider>();
    drum->SetRadius(kBarrelRadius);
    drum->SetHeight(kBarrelHeight);
    // Raised by half the height, 0.6, so the drum stands on the object's origin instead of being
    // centred on it.
    drum->SetCenter({0.0f, 0.5f * kBarrelHeight, 0.0f});
    root.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    root.AddComponent<engine::MeshRenderer>();
    auto* barrel = root.AddComponent<Barrel>();
    // A negative radius would make the blast query refuse its sphere.
    const float radius = TemplateParams::ReadFloat(params, "radius", barrel->_radius);
    // Zero is accepted; a value such as -1 leaves the component's default in place.
    if (radius >= 0.0f) barrel->_radius = radius;
    barrel->_explosionVFXPf = engine::Resources::LoadTemplate(kBarrelExplosionTemplatePath);
}

}  // namespace

void RegisterPropTemplates() { engine::Resources::RegisterTemplate(kBarrelTemplatePath, &BuildBarrel, "Barrel"); }

}  // namespace Corvane
