/*
 * Builds the robot in code and registers it under a resource path. RegisterEnemyRobotTemplates
 * stores the death sound and a build function; that function calls BuildRobot, which adds the
 * body, the robot and its two handlers to the root, hangs legs, torso and turret under it, and
 * wires the references between them. The size constants stack from the ground up, and the
 * colliders, the explosion point and the health bar are all placed from them.
 */
#include "game/enemies/enemy_robot_templates.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "framework/audio/sound_so.h"
#include "game/combat/combat_templates.h"
#include "game/enemies/enemy_robot.h"
#include "game/enemies/enemy_robot_attack_handler.h"
#include "game/enemies/enemy_robot_move_handler.h"
#include "game/enemies/enemy_template_parts.h"
#include "game/enemies/health_bar.h"
#include "game/level/game_layers.h"
#include "game/level/template_params.h"

#include <memory>

namespace Corvane {
namespace {

using EnemyTemplateParts::AddBox;
using EnemyTemplateParts::MakeHealthBar;
using EnemyTemplateParts::MakeMuzzleFlash;
using EnemyTemplateParts::MakePart;
using EnemyTemplateParts::MakePoint;
using EnemyTemplateParts::ReadPositive;

constexpr float kHealth = 3.0f;
constexpr engine::Vector3 kLegSize{0.7f, 2.0f, 0.9f};
// Legs 0.7 wide centred at 0.8 reach from 0.45 to 1.15, which keeps them under the torso's half
// width of 1.2.
constexpr float kLegSpacing = 0.8f;  // each leg's centre off the middle
constexpr engine::Vector3 kTorsoSize{2.4f, 1.6f, 1.8f};
constexpr engine::Vector3 kTurretSize{2.0f, 1.0f, 1.6f};
// The legs' height plus the torso's: 2.0 + 1.6 = 3.6.
constexpr float kTurretHeight = kLegSize.y + kTorsoSize.y;
// Turret top plus a gap: 3.6 + 1.0 + 0.8 = 5.4 above the root.
constexpr float kHealthBarHeight = kTurretHeight + kTurretSize.y + 0.8f;

// Muzzles in the turret's space: the minigun on the right, the two tubes side by side on the left.
constexpr engine::Vector3 kMiniGunMuzzle{0.8f, 0.5f, 1.6f};
// The turret is 1.6 deep, so its front face is at z 0.8. The tubes open 0.2 in front of it and the
// minigun 0.8, so bullets start outside the turret's box. Making the turret deeper means moving
// the muzzles too.
constexpr engine::Vector3 kRocket1Muzzle{-0.6f, 0.7f, 1.0f};
constexpr engine::Vector3 kRocket2Muzzle{-0.95f, 0.7f, 1.0f};

// A turret a little quicker than a tank's, as the robot's height gives the player less cover.
constexpr float kTurretTurnSpeed = 40.0f;
// Short bursts of light rounds between rare, heavy rocket pairs.
constexpr float kMiniGunCooldown = 0.3f;
// Counted after the second rocket. The handler's own interval of 0.25 is kept, so a pair starts
// every 4.25 seconds, with at most about fourteen minigun rounds in between.
constexpr float kRocketCooldown = 4.0f;

constexpr float kIdleLength = 2.0f;
constexpr float kDustDuration = 1.0f;
constexpr float kDieSoundLength = 1.5f;

// One looping state around a clip that carries just a name and a length. The result is const
// because all robots built from the template share it.
std::shared_ptr<const engine::AnimatorController> MakeIdleController() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "RobotIdle";
    clip->length = kIdleLength;
    clip->loop = true;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "EnemyRobot";
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.motion = std::move(clip);
    controller->states.push_back(std::move(idle));
    return controller;
}

// One leg at local X `side`: its collider, a flame under its foot (out until the robot flies) and
// the dust its landing raises.
engine::BoxCollider* MakeLeg(const char* name, engine::Transform* parent, float side, EnemyRobotMoveHandler& move) {
    engine::GameObject* leg = engine::GameObject::Create(name, parent);
    leg->transform()->SetLocalPosition({side, 0.0f, 0.0f});
    engine::BoxCollider* box = AddBox(*leg, GameLayers::kEnemy, kLegSize);

    engine::GameObject* flame = engine::GameObject::Create("LegRocket", leg->transform());
    // Loops because one activation has to last the whole flight: with the default durations 5 + 3
    // + 4.25 = 12.25 seconds, from take-off until the flames go out.
    flame->AddComponent<engine::ParticleSystem>()->loop = true;
    // The whole object is switched off, matching SetLegRocketsActive, which toggles objects and
    // not particle systems.
    flame->SetActive(false);
    move._legRocketVFXs.emplace_back(flame);

    auto* dust =
        MakePoint("Dust", leg->transform(), {0.0f, 0.0f, 0.0f})->gameObject()->AddComponent<engine::ParticleSystem>();
    // Keeps a newly placed robot from raising dust; PlayDust starts it at each landing.
    dust->playOnAwake = false;
    dust->duration = kDustDuration;
    move._dustVFXs.emplace_back(dust);
    return box;
}

void BuildRobot(engine::GameObject& root, const nlohmann::json& params,
                const std::shared_ptr<const engine::AnimatorController>& idle) {
    root.SetLayer(GameLayers::kEnemy);
    // Kinematic: the hover moves it, and nothing the robot meets pushes it off its cycle.
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    // The attack handler gets no animator below, so its Awake finds this one by searching the
    // children.
    engine::GameObject::Create("Model", root.transform())->AddComponent<engine::Animator>()->SetController(idle);

    auto* robot = root.AddComponent<EnemyRobot>();
    robot->_mainRb = body;
    auto* move = root.AddComponent<EnemyRobotMoveHandler>();
    move->_enemy = robot;
    // The field's own default serves as the fallback, so the number stays in one place, the
    // handler's header.
    move->_targetPosY = TemplateParams::ReadFloat(params, "targetPosY", move->_targetPosY);
    // The move handler must exist by now, because MakeLeg adds each leg's flame and dust to its
    // lists.
    engine::BoxCollider* legLeft = MakeLeg("LegLeft", root.transform(), -kLegSpacing, *move);
    engine::BoxCollider* legRight = MakeLeg("LegRight", root.transform(), kLegSpacing, *move);

    engine::GameObject* torso = engine::GameObject::Create("Torso", root.transform());
    torso->transform()->SetLocalPosition({0.0f, kLegSize.y, 0.0f});
    engine::BoxCollider* torsoBox = AddBox(*torso, GameLayers::kEnemy, kTorsoSize);
    engine::GameObject* turret = engine::GameObject::Create("Turret", root.transform());
    // A child of the root, not of the torso, so its height is measured from the robot's feet. The
    // muzzles and the hatch are children of the turret and turn with it.
    turret->transform()->SetLocalPosition({0.0f, kTurretHeight, 0.0f});
    engine::BoxCollider* turretBox = AddBox(*turret, GameLayers::kEnemy, kTurretSize);

    // Each blast takes one point, so a fraction rounds up: 3 goes 2, 1, 0 and dies on the third
    // blast, and 2.5 goes 1.5, 0.5, -0.5 and also dies on the third.
    robot->_health = ReadPositive(params, "health", kHealth);
    // EnemyShot::Fire reads the main colliders to learn what a bullet must pass through. A new box
    // on the robot has to join this list, or the robot's own shots can hit it.
    robot->_mainColliders = {legLeft, legRight, torsoBox, turretBox};
    robot->_explosionVFXPf = engine::Resources::LoadTemplate(kTankExplosionTemplatePath);
    // The middle of the torso: 2.0 + 0.5 * 1.6 = 2.8 above the root.
    robot->_explosionVFXPoint =
        MakePoint("ExplosionPoint", root.transform(), {0.0f, kLegSize.y + 0.5f * kTorsoSize.y, 0.0f});
    robot->_healthBar = MakeHealthBar(root.transform(), kHealthBarHeight);
    // Looked up when a copy is built, by which time the registration below has stored the sound.
    // EnemyRobot::Die skips a null one.
    robot->_dieSoundSO = engine::Resources::Load<Mosskit::SoundSO>(kRobotDieSoundPath);
    MakePart("Hatch", turret->transform(), {0.0f, kTurretSize.y, 0.0f}, {0.9f, 0.1f, 0.9f}, 20.0f);
    // The plates are 0.2 thick and centred 0.1 beyond the torso's side, 1.3 from the middle, so
    // their inner faces touch it at 1.2.
    MakePart("PlateLeft", torso->transform(), {-0.5f * kTorsoSize.x - 0.1f, 0.2f, 0.0f}, {0.2f, 1.2f, 1.4f}, 30.0f);
    MakePart("PlateRight", torso->transform(), {0.5f * kTorsoSize.x + 0.1f, 0.2f, 0.0f}, {0.2f, 1.2f, 1.4f}, 30.0f);

    auto* attack = root.AddComponent<EnemyRobotAttackHandler>();
    // Damages and the rocket interval are not set here and keep the handler's defaults: 1, 2 and
    // 0.25 seconds.
    attack->_enemy = robot;
    attack->_turretTf = turret->transform();
    attack->_rotateSpeed = kTurretTurnSpeed;
    attack->_miniGunCooldown = kMiniGunCooldown;
    attack->_miniGunBullet = engine::Resources::LoadTemplate(kEnemyMiniGunBulletTemplatePath);
    attack->_miniGunFirePoint = MakePoint("MiniGunFirePoint", turret->transform(), kMiniGunMuzzle);
    // Each flash is built on its fire point, so the point must be assigned first.
    attack->_miniGunMuzzleVFX = MakeMuzzleFlash(*attack->_miniGunFirePoint);
    attack->_rocketCooldown = kRocketCooldown;
    attack->_rocketBullet = engine::Resources::LoadTemplate(kEnemyRocketTemplatePath);
    attack->_rocket1FirePoint = MakePoint("Rocket1FirePoint", turret->transform(), kRocket1Muzzle);
    attack->_rocket2FirePoint = MakePoint("Rocket2FirePoint", turret->transform(), kRocket2Muzzle);
    attack->_rocket1MuzzleVFX = MakeMuzzleFlash(*attack->_rocket1FirePoint);
    attack->_rocket2MuzzleVFX = MakeMuzzleFlash(*attack->_rocket2FirePoint);
}

}  // namespace

void RegisterEnemyRobotTemplates() {
    auto dieSound = std::make_shared<Mosskit::SoundSO>();
    dieSound->identifier = "RobotDie";
    dieSound->clip = std::make_shared<engine::AudioClip>("RobotDie", kDieSoundLength);
    engine::Resources::RegisterAsset<Mosskit::SoundSO>(kRobotDieSoundPath, std::move(dieSound));

    // The idle controller is made once, at registration, and lives in the build function's
    // capture; the params come separately with each copy.
    engine::Resources::RegisterTemplate(
        kEnemyRobotTemplatePath,
        [idle = MakeIdleController()](engine::GameObject& root, const nlohmann::json& params) {
            BuildRobot(root, params, idle);
        },
        "EnemyRobot");
}

}  // namespace Corvane
