/*
 * Defines how the fixed objects of a level are put together and ties each builder to its resource
 * path. A builder receives a bare root object and JSON parameters and adds the components; the
 * ground, crate and bunker share AddBox for collider, layer and renderer. The layers given here
 * must agree with the masks BuildLevelManagers stores in GameInfo.
 */
#include "game/level/level_templates.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sdk/mesh_fracture.h"
#include "game/combat/fracture_target_object.h"
#include "game/combat/level_pool_manager.h"
#include "game/enemies/base_enemy.h"
#include "game/level/game_info.h"
#include "game/level/game_layers.h"
#include "game/level/game_manager.h"
#include "game/level/template_params.h"

#include <nlohmann/json.hpp>

namespace Corvane {
namespace {

// The layer decides whether a blast finds the box: the enemy and prop layers are in the explosion
// mask, layer 0 of the ground is not.
void AddBox(engine::GameObject& object, int layer, const engine::Vector3& size, const engine::Vector3& center) {
    object.SetLayer(layer);
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    object.AddComponent<engine::MeshRenderer>();
}

void BuildLevelManagers(engine::GameObject& root, const nlohmann::json&) {
    auto* rules = root.AddComponent<GameInfo>();
    // The masks start at 0, which selects no layer; without this line a blast would collect
    // nothing.
    rules->checkExplosionLM = GameLayers::kCheckExplosionMask;
    rules->checkCanShootPlayerLM = GameLayers::kCheckCanShootPlayerMask;
    rules->explosionPartLM = GameLayers::kExplosionPartMask;
    root.AddComponent<LevelPoolManager>();
    root.AddComponent<engine::MeshFracture>();
    root.AddComponent<GameManager>();
}

void BuildGround(engine::GameObject& root, const nlohmann::json& params) {
    const engine::Vector3 size = TemplateParams::ReadVector(params, "size", {100.0f, 1.0f, 100.0f});
    // The centre sits half the height below the origin: a height of 4 gives -2, so the box spans
    // -4 to 0.
    AddBox(root, 0, size, {0.0f, -0.5f * size.y, 0.0f});
}

void BuildCrate(engine::GameObject& root, const nlohmann::json&) {
    constexpr float kSide = 1.5f;
    // Raised by half its side, 0.75, the crate spans 0 to 1.5 and stands on its origin.
    AddBox(root, GameLayers::kProp, {kSide, kSide, kSide}, {0.0f, 0.5f * kSide, 0.0f});
    root.AddComponent<FractureTargetObject>();
}

void BuildBunker(engine::GameObject& root, const nlohmann::json& params) {
    constexpr float kSide = 2.0f;
    AddBox(root, GameLayers::kEnemy, {kSide, kSide, kSide}, {0.0f, 0.5f * kSide, 0.0f});
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Kinematic, so forces and collisions do not push the bunker away.
    body->SetIsKinematic(true);
    // At level index 7 the enemy multiplier is 1.5, which makes the default 40 count as 60.
    root.AddComponent<BaseEnemy>()->_health = TemplateParams::ReadFloat(params, "health", 40.0f);
}

}  // namespace

void RegisterLevelTemplates() {
    engine::Resources::RegisterTemplate(kLevelManagersTemplatePath, &BuildLevelManagers, "LevelManagers");
    engine::Resources::RegisterTemplate(kGroundTemplatePath, &BuildGround, "Ground");
    engine::Resources::RegisterTemplate(kCrateTemplatePath, &BuildCrate, "Crate");
    engine::Resources::RegisterTemplate(kBunkerTemplatePath, &BuildBunker, "Bunker");
}

}  // namespace Corvane
