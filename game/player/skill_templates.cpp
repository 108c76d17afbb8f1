#include "game/player/skill_templates.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/audio/sound_so.h"
#include "game/app/game_assets.h"
#include "game/combat/combat_templates.h"
#include "game/combat/player_homing_bullet.h"
#include "game/level/game_layers.h"

namespace Corvane {
namespace {

constexpr float kRocketRadius = 0.15f;
// 75 m in the 3 s lifetime: past the far side of any level, even on a curved path.
constexpr float kRocketSpeed = 25.0f;
// A level's enemies stand 30 m or so away: a quicker turn and a narrow weave, so the rocket closes
// on its target well within that distance.
constexpr float kRocketRotateSpeed = 180.0f;
constexpr float kRocketDeviation = 4.0f;

void BuildPlayerHomingBullet(engine::GameObject& root, const nlohmann::json&) {
    root.SetLayer(GameLayers::kProjectile);
    root.AddComponent<engine::SphereCollider>()->SetRadius(kRocketRadius);
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    // Swept each step, so a fast rocket cannot pass through a thin wall between two steps.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    engine::GameObject::Create("Mesh", root.transform())->AddComponent<engine::MeshRenderer>();
    auto* rocket = root.AddComponent<PlayerHomingBullet>();
    rocket->_speed = kRocketSpeed;
    rocket->_rotateSpeed = kRocketRotateSpeed;
    rocket->_deviationAmount = kRocketDeviation;
    rocket->_hitVFXPf = engine::Resources::LoadTemplate(kPlayerBulletHitTemplatePath);
    rocket->_shootSoundSO = engine::Resources::Load<Mosskit::SoundSO>(kTankShotSoundPath);
}

}  // namespace

void RegisterSkillTemplates() {
    engine::Resources::RegisterTemplate(kPlayerHomingBulletTemplatePath, &BuildPlayerHomingBullet);
}

}  // namespace Corvane
