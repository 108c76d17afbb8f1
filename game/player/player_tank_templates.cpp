/*
 * Builds the player's tank models in code and registers one template for each row of the tank
 * table. Registration makes a single animator controller and hands it, with the row index, to a
 * callback that BuildTank serves when a model is built. The index drives the rest: it scales the
 * hull, picks the skill volley and is stored on the tank. Parts are stacked upwards from the
 * root's origin, so most heights derive from the hull's, and a change to the hull size moves the
 * turret, effects and target points with it.
 */
#include "game/player/player_tank_templates.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/animator.h"
#include "engine/render/animator_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/combat/combat_templates.h"
#include "game/level/game_layers.h"
#include "game/player/player_tank.h"
#include "game/player/player_tank_homing_skill_handler.h"
#include "game/player/player_tank_skill_handler.h"
#include "game/player/shot_data.h"
#include "game/player/skill_templates.h"
#include "game/preview/tank_visual.h"
#include "game/profile/player_tank_config.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Corvane {
namespace {

constexpr const char* kPlayerTankTag = "PlayerTank";

// Row 0's hull; every later row adds kGrowth of it per row.
constexpr engine::Vector3 kHullSize{2.4f, 1.0f, 3.6f};
constexpr engine::Vector3 kGrowth{0.2f, 0.05f, 0.3f};
// Does not grow with the row, unlike the hull.
constexpr engine::Vector3 kTurretSize{1.4f, 0.6f, 1.6f};
// Just below the camera's line of sight, so the shell is seen leaving.
constexpr engine::Vector3 kShootOffset{0.0f, -0.3f, 0.0f};

// A model's skill volley: plain shells or homing rockets, fired around the camera, a little
// left, right and below its line of sight so that each bullet is seen leaving.
struct Volley {
    // Selects both the handler component and the bullet template in AddVolley; the two have to
    // agree, because a handler refuses a bullet that lacks its own bullet component.
    bool homing = false;
    // The delays add up to the duration the handler reports: the first volley's 0.1 + 0.15 + 0.15
    // gives 0.4 seconds.
    std::vector<ShotData> shots;
};

// By row; rows past the list take its last volley. Later models fire more bullets, alternating
// plain and homing from the plain first model on.
const std::vector<Volley>& Volleys() {
    // Built on the first call and shared afterwards; the order matters, since a volley's position
    // is the row it belongs to.
    static const std::vector<Volley> volleys = {
        {false, {{0.1f, {-0.6f, -0.3f, 0.0f}}, {0.15f, {0.6f, -0.3f, 0.0f}}, {0.15f, {0.0f, -0.1f, 0.0f}}}},
        {true, {{0.1f, {-0.8f, -0.2f, 0.0f}}, {0.2f, {0.8f, -0.2f, 0.0f}}, {0.2f, {0.0f, 0.2f, 0.0f}}}},
        {false,
         {{0.1f, {-0.8f, -0.3f, 0.0f}},
          {0.1f, {0.8f, -0.3f, 0.0f}},
          {0.1f, {-0.4f, -0.1f, 0.0f}},
          {0.1f, {0.4f, -0.1f, 0.0f}},
          {0.1f, {0.0f, 0.1f, 0.0f}}}},
        {true,
         {{0.1f, {-0.9f, -0.2f, 0.0f}},
          {0.15f, {0.9f, -0.2f, 0.0f}},
          {0.15f, {-0.45f, 0.2f, 0.0f}},
          {0.15f, {0.45f, 0.2f, 0.0f}}}},
        {false,
         {{0.08f, {-0.9f, -0.3f, 0.0f}},
          {0.1f, {0.9f, -0.3f, 0.0f}},
          {0.1f, {-0.6f, -0.1f, 0.0f}},
          {0.1f, {0.6f, -0.1f, 0.0f}},
          {0.1f, {-0.3f, 0.1f, 0.0f}},
          {0.1f, {0.3f, 0.1f, 0.0f}}}},
        {true,
         {{0.1f, {-1.0f, -0.2f, 0.0f}},
          {0.12f, {1.0f, -0.2f, 0.0f}},
          {0.12f, {-0.6f, 0.0f, 0.0f}},
          {0.12f, {0.6f, 0.0f, 0.0f}},
          {0.12f, {-0.3f, 0.2f, 0.0f}},
          {0.12f, {0.3f, 0.2f, 0.0f}}}},
    };
    return volleys;
}

void AddVolley(engine::GameObject& root, int32_t index) {
    const std::vector<Volley>& volleys = Volleys();
    // With six volleys, row 2 takes entry 2 and row 7 is clamped to entry 5. The list must not be
    // empty, or the size minus one would wrap around.
    const Volley& volley = volleys[std::min(static_cast<size_t>(index), volleys.size() - 1)];
    PlayerTankSkillHandler* skill = nullptr;
    if (volley.homing) {
        skill = root.AddComponent<PlayerTankHomingSkillHandler>();
        skill->_bulletPf = engine::Resources::LoadTemplate(kPlayerHomingBulletTemplatePath);
    } else {
        skill = root.AddComponent<PlayerTankSkillHandler>();
        skill->_bulletPf = engine::Resources::LoadTemplate(kPlayerBulletTemplatePath);
    }
    // A copy, so changing one component's shots leaves the shared table and the other tanks alone.
    skill->_shotDatas = volley.shots;
}

// Makes a controller with one trigger and one state per animation name. The trigger, the state,
// the condition and the transition's destination are tied together by that name alone, so all four
// have to use the same string.
std::shared_ptr<const engine::AnimatorController> MakeTankController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "PlayerTank";
    for (std::string_view state : {PlayerTank::ANIM_COVER_TRIGGER, PlayerTank::ANIM_ATTACK_TRIGGER}) {
        engine::AnimatorControllerParameter trigger;
        trigger.name = std::string(state);
        trigger.type = engine::AnimatorControllerParameterType::Trigger;
        controller->parameters.push_back(trigger);
        engine::AnimatorState entry;
        entry.name = std::string(state);
        controller->states.push_back(std::move(entry));
        // From any state, so a trigger never waits in a state that has no way out for it.
        engine::AnimatorCondition condition;
        condition.mode = engine::AnimatorConditionMode::If;
        condition.parameter = std::string(state);
        engine::AnimatorStateTransition transition;
        transition.destinationState = std::string(state);
        transition.conditions.push_back(std::move(condition));
        controller->anyStateTransitions.push_back(std::move(transition));
    }
    // Has to name one of the states added above; a new tank starts in cover.
    controller->defaultState = std::string(PlayerTank::ANIM_COVER_TRIGGER);
    return controller;
}

// Gives an object its box and renderer along with the tank's tag and layer. The hull and the
// turret both go through here, so either box identifies itself as part of the player's tank.
void MakeCollider(engine::GameObject& object, const engine::Vector3& size, const engine::Vector3& center) {
    object.SetTag(kPlayerTankTag);
    object.SetLayer(GameLayers::kPlayerTank);
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    object.AddComponent<engine::MeshRenderer>();
}

engine::Transform* MakePoint(const char* name, engine::Transform* parent, const engine::Vector3& localPosition) {
    engine::Transform* point = engine::GameObject::Create(name, parent)->transform();
    point->SetLocalPosition(localPosition);
    return point;
}

// Creates a looping effect that stays switched off until its object is activated.
engine::GameObject* MakeHiddenEffect(const char* name, engine::Transform* parent) {
    engine::GameObject* effect = engine::GameObject::Create(name, parent);
    effect->AddComponent<engine::ParticleSystem>()->loop = true;
    effect->SetActive(false);
    return effect;
}

// Assembles one model under the given root. Order counts in places: MakeCollider has to run on the
// hull and the turret before the TankVisual collects their renderers.
void BuildTank(engine::GameObject& root, int32_t index,
               const std::shared_ptr<const engine::AnimatorController>& controller) {
    // Row 0 keeps the base size; row 2 adds twice the growth and gets 2.8 x 1.1 x 4.2.
    const engine::Vector3 hull = kHullSize + kGrowth * static_cast<float>(index);
    // Raising the centre by half the height puts the bottom of the box at the root's origin.
    MakeCollider(root, hull, {0.0f, 0.5f * hull.y, 0.0f});
    auto* tank = root.AddComponent<PlayerTank>();
    tank->_tankIndex = index;
    tank->_shootOffset = kShootOffset;
    tank->_bulletPf = engine::Resources::LoadTemplate(kPlayerBulletTemplatePath);
    tank->_explosionVFXPf = engine::Resources::LoadTemplate(kTankExplosionTemplatePath);
    AddVolley(root, index);

    engine::GameObject* model = engine::GameObject::Create("Model", root.transform());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetController(controller);
    tank->_tankAnimator = animator;
    // Made before the turret so that it is the model's first child, the place where the explosion
    // point is expected.
    MakePoint("ExplosionPoint", model->transform(), {0.0f, hull.y, 0.0f});

    engine::GameObject* turret = engine::GameObject::Create("Turret", model->transform());
    turret->transform()->SetLocalPosition({0.0f, hull.y, 0.0f});
    MakeCollider(*turret, kTurretSize, {0.0f, 0.5f * kTurretSize.y, 0.0f});
    auto* visual = root.AddComponent<TankVisual>();
    // The hull's renderer comes first; the preview reads the paint from the first entry of this
    // list.
    visual->_renderers = {root.GetComponent<engine::MeshRenderer>(), turret->GetComponent<engine::MeshRenderer>()};
    engine::GameObject* decal = engine::GameObject::Create("Decal", turret->transform());
    decal->transform()->SetLocalPosition({0.0f, kTurretSize.y, 0.0f});
    visual->_decalRenderer = decal->AddComponent<engine::MeshRenderer>();
    engine::GameObject* smoke = engine::GameObject::Create("BarrelSmoke", turret->transform());
    // Half way up the turret and 1 beyond its front face: 0.5 x 1.6 + 1 = 1.8 forward of its
    // centre.
    smoke->transform()->SetLocalPosition({0.0f, 0.5f * kTurretSize.y, 0.5f * kTurretSize.z + 1.0f});
    auto* smokeParticles = smoke->AddComponent<engine::ParticleSystem>();
    // Without this the barrel would smoke as soon as the tank appears rather than when the effect
    // is played.
    smokeParticles->playOnAwake = false;
    smokeParticles->duration = 1.0f;
    tank->_barrelSmokeVFXs.emplace_back(smokeParticles);

    // Hit points on the exposed turret and hull; miss points above the tank, so a shot fired at
    // the tank in cover flies over it.
    const float turretMiddle = hull.y + 0.5f * kTurretSize.y;
    // These points hang from the root, not the model, so movement of the model's own transform
    // does not carry them along. For row 0 the turret point is at height 1.3 and the hull points
    // are 0.72 to either side at height 0.6.
    tank->_hitTargets = {MakePoint("HitTarget0", root.transform(), {0.0f, turretMiddle, 0.0f}),
                         MakePoint("HitTarget1", root.transform(), {-0.3f * hull.x, 0.6f * hull.y, 0.0f}),
                         MakePoint("HitTarget2", root.transform(), {0.3f * hull.x, 0.6f * hull.y, 0.0f})};
    // Clears the turret's top by 1.5: for row 0 that is 1 + 0.6 + 1.5 = 3.1. The outer miss points
    // lie a full hull width from the middle, twice as far out as the hull's sides.
    const float overhead = hull.y + kTurretSize.y + 1.5f;
    tank->_missTargets = {MakePoint("MissTarget0", root.transform(), {0.0f, overhead, 0.0f}),
                          MakePoint("MissTarget1", root.transform(), {-hull.x, overhead, 0.0f}),
                          MakePoint("MissTarget2", root.transform(), {hull.x, overhead, 0.0f})};
    tank->_aimTarget = MakePoint("AimTarget", root.transform(), {0.0f, hull.y, 0.0f});

    tank->_lowHpVFX = MakeHiddenEffect("LowHpVFX", root.transform());
    tank->_dieVFX = MakeHiddenEffect("DieVFX", root.transform());
}

}  // namespace

void RegisterPlayerTankTemplates(const PlayerTankConfig& table) {
    // One controller serves all the rows; each callback holds a shared pointer to it, which keeps
    // it alive after this function returns.
    const std::shared_ptr<const engine::AnimatorController> controller = MakeTankController();
    const auto& rows = table.Datas();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        // The index is captured by value because the callback outlives the loop, and it does not
        // refer back to the table.
        engine::Resources::RegisterTemplate(kPlayerTankTemplateFolder + rows[i].resourcePath,
                                            [index, controller](engine::GameObject& root, const nlohmann::json&) {
                                                BuildTank(root, index, controller);
                                            });
    }
}

}  // namespace Corvane
