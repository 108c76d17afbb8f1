/*
 * Builds the enemy soldier in code and registers the builder under its resource path. Registration
 * makes one animator controller; BuildSoldier then runs for each copy and makes the root's
 * capsule, body and handlers, then the animated model, then the limbs from the hips outward, and
 * the rifle after them. The order matters: a limb needs its parent's rigidbody for its transform
 * and joint, and the rifle needs the right forearm. On the way the helpers fill the references and
 * lists of EnemySoldier and its two handlers, so that a copy comes out already wired.
 */
#include "game/enemies/enemy_soldier_templates.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/animation_clip.h"
#include "engine/render/animator.h"
#include "engine/render/animator_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/combat/combat_templates.h"
#include "game/combat/explosion_part.h"
#include "game/enemies/enemy_soldier.h"
#include "game/enemies/enemy_soldier_animation_handler.h"
#include "game/enemies/enemy_soldier_attack_handler.h"
#include "game/level/game_layers.h"
#include "game/level/template_params.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane {
namespace {

constexpr float kHeight = 1.8f;
constexpr float kBodyRadius = 0.3f;
constexpr float kShootCooldown = 2.0f;
constexpr float kDamage = 1.0f;

// The shooting clip: the rifle fires a little after the clip starts, then the soldier settles back
// into aiming.
constexpr float kShootClipLength = 0.6f;
// Must lie inside the clip's length. At 0.15 of 0.6 the bullet leaves a quarter of the way
// through, and 0.45 remains for settling back.
constexpr float kFireMoment = 0.15f;
constexpr float kMuzzleFlashDuration = 0.1f;
constexpr float kRifleMass = 4.0f;

// These names serve both as the states' own names and as transition destinations, so both uses
// must go through the constants to keep matching. "Aim" and "Shoot" are also trigger names, which
// are separate constants on the animation handler.
constexpr const char* kIdleState = "Idle";
constexpr const char* kAimState = "Aim";
constexpr const char* kShootState = "Shoot";

// The turn a joint allows, in degrees (see engine::CharacterJoint).
struct JointLimits {
    // The twist axis runs along the limb: up for spine, neck and legs, right for the arms, which
    // are built stretched out sideways.
    engine::Vector3 axis;
    engine::Vector3 swingAxis;
    float lowTwist;
    float highTwist;
    float swing1;
    float swing2;
};

constexpr engine::Vector3 kRight{1.0f, 0.0f, 0.0f};
constexpr engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
constexpr engine::Vector3 kForward{0.0f, 0.0f, 1.0f};

// The twist ranges are symmetric about zero, which lets one set serve both the left and the right
// limb.
constexpr JointLimits kSpine{kUp, kRight, -20.0f, 20.0f, 30.0f, 20.0f};
constexpr JointLimits kNeck{kUp, kRight, -40.0f, 40.0f, 30.0f, 30.0f};
constexpr JointLimits kShoulder{kRight, kForward, -30.0f, 30.0f, 60.0f, 60.0f};
// One wide swing (80) beside a narrow one (10) makes the elbow bend much like a hinge; the knee
// does the same with 80 and 5.
constexpr JointLimits kElbow{kRight, kUp, -10.0f, 10.0f, 80.0f, 10.0f};
constexpr JointLimits kHip{kUp, kRight, -20.0f, 20.0f, 60.0f, 30.0f};
constexpr JointLimits kKnee{kUp, kRight, -5.0f, 5.0f, 80.0f, 5.0f};

engine::AnimatorControllerParameter Trigger(const char* name) {
    engine::AnimatorControllerParameter trigger;
    trigger.name = name;
    trigger.type = engine::AnimatorControllerParameterType::Trigger;
    return trigger;
}

// The condition finds its parameter by name, so the trigger must also be listed in the
// controller's parameters.
engine::AnimatorStateTransition OnTrigger(const char* trigger, const char* destination) {
    engine::AnimatorCondition condition;
    condition.mode = engine::AnimatorConditionMode::If;
    condition.parameter = trigger;
    engine::AnimatorStateTransition transition;
    transition.destinationState = destination;
    transition.conditions.push_back(std::move(condition));
    return transition;
}

// Sets no curves on the clip: what it gives the state here is a length, looping and events.
// State("Idle", 2, true) makes a looping clip named "Soldier_Idle" in a state named "Idle".
engine::AnimatorState State(const char* name, float length, bool loop,
                            std::vector<engine::AnimationEvent> events = {}) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::string("Soldier_") + name;
    clip->length = length;
    clip->loop = loop;
    clip->events = std::move(events);
    engine::AnimatorState state;
    state.name = name;
    state.motion = std::move(clip);
    return state;
}

// Idle until the "Aim" trigger; aiming, one shooting clip per "Shoot" trigger, back to aiming at
// its end.
std::shared_ptr<const engine::AnimatorController> MakeSoldierController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "EnemySoldier";
    controller->parameters = {Trigger(EnemySoldierAnimationHandler::ANIM_AIM_TRIGGER),
                              Trigger(EnemySoldierAnimationHandler::ANIM_SHOOT_TRIGGER)};

    engine::AnimatorState idle = State(kIdleState, 2.0f, true);
    // No transition leads back to Idle, so once the aim trigger has been taken the soldier stays
    // between Aim and Shoot.
    idle.transitions.push_back(OnTrigger(EnemySoldierAnimationHandler::ANIM_AIM_TRIGGER, kAimState));
    engine::AnimatorState aim = State(kAimState, 1.0f, true);
    // Only Aim reacts to the shoot trigger, so a shot under way is not restarted from its
    // beginning.
    aim.transitions.push_back(OnTrigger(EnemySoldierAnimationHandler::ANIM_SHOOT_TRIGGER, kShootState));

    engine::AnimationEvent fire;
    fire.time = kFireMoment;
    // The same constant is compared in the handler's OnAnimationEvent; if the two differed, the
    // clip would play but no bullet would leave.
    fire.functionName = EnemySoldierAnimationHandler::kFireEventFunction;
    // Not looping, so one pass through the clip raises the fire event once.
    engine::AnimatorState shoot = State(kShootState, kShootClipLength, false, {fire});
    engine::AnimatorStateTransition done;
    done.destinationState = kAimState;
    // This transition has no condition; the exit time alone brings the soldier back to aiming.
    done.hasExitTime = true;
    shoot.transitions.push_back(std::move(done));

    // Moved in only after their transitions are complete, as the local states are left emptied by
    // the move.
    controller->states = {std::move(idle), std::move(aim), std::move(shoot)};
    controller->defaultState = kIdleState;
    return controller;
}

engine::Transform* MakePoint(const char* name, engine::Transform* parent, const engine::Vector3& localPosition) {
    engine::Transform* point = engine::GameObject::Create(name, parent)->transform();
    point->SetLocalPosition(localPosition);
    return point;
}

// Direction 0 lays the capsule along x, as for the arms, and 1 stands it along y, as for the legs
// and the main body.
engine::Collider* AddCapsule(engine::GameObject& object, int direction, float radius, float height,
                             const engine::Vector3& center) {
    auto* capsule = object.AddComponent<engine::CapsuleCollider>();
    capsule->SetDirection(direction);
    capsule->SetRadius(radius);
    capsule->SetHeight(height);
    capsule->SetCenter(center);
    return capsule;
}

engine::Collider* AddBox(engine::GameObject& object, const engine::Vector3& size, const engine::Vector3& center) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    return box;
}

// A bone of the ragdoll: a kinematic body and a collider that waits switched off until death,
// both listed on the soldier. The shape is made by `addShape` on the bone's object.
template <class AddShape>
engine::Rigidbody* AddLimb(EnemySoldier& soldier, const char* name, engine::Transform* parent,
                           const engine::Vector3& localPosition, float mass, AddShape addShape) {
    engine::GameObject* bone = engine::GameObject::Create(name, parent);
    bone->SetLayer(GameLayers::kEnemy);
    bone->transform()->SetLocalPosition(localPosition);
    engine::Collider* collider = addShape(*bone);
    // Off while the soldier lives, so that the limbs do not collide beside the main capsule that
    // already stands for the body.
    collider->SetEnabled(false);
    auto* body = bone->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    // Kinematic, so physics does not pull the limb away from its animated pose.
    body->SetIsKinematic(true);
    // Both lists grow together, so the same index in each means the same limb.
    soldier._ragdollColliders.emplace_back(collider);
    soldier._ragdollRigidbodies.emplace_back(body);
    return body;
}

// Sits on the child limb and points to its parent, and the limb must already have its rigidbody.
// The hips start the chain and get no joint of their own, so the eleven limbs have ten joints.
void Join(engine::Rigidbody& limb, engine::Rigidbody& connected, const JointLimits& limits) {
    auto* joint = limb.gameObject()->AddComponent<engine::CharacterJoint>();
    joint->connectedBody = &connected;
    joint->axis = limits.axis;
    joint->swingAxis = limits.swingAxis;
    joint->lowTwistLimit = limits.lowTwist;
    joint->highTwistLimit = limits.highTwist;
    joint->swing1Limit = limits.swing1;
    joint->swing2Limit = limits.swing2;
}

// An arm from the shoulder along `side` (-1 left, +1 right); returns the forearm.
engine::Rigidbody* AddArm(EnemySoldier& soldier, engine::Rigidbody& spine, float side, const char* upperName,
                          const char* lowerName) {
    constexpr float kLength = 0.3f;
    constexpr float kRadius = 0.05f;
    // Half the length, so the capsule starts at the joint and ends where the next one sits: for
    // the left arm the centre is at x = -0.15 and the shape reaches from 0 to -0.3, the elbow's
    // position.
    const engine::Vector3 along{side * 0.5f * kLength, 0.0f, 0.0f};
    auto shape = [&](engine::GameObject& bone) { return AddCapsule(bone, 0, kRadius, kLength, along); };
    engine::Rigidbody* upper = AddLimb(soldier, upperName, spine.transform(), {side * 0.22f, 0.45f, 0.0f}, 3.0f, shape);
    Join(*upper, spine, kShoulder);
    engine::Rigidbody* lower =
        AddLimb(soldier, lowerName, upper->transform(), {side * kLength, 0.0f, 0.0f}, 2.0f, shape);
    Join(*lower, *upper, kElbow);
    return lower;
}

// Each capsule hangs down from its joint, its centre half a length below. With the hips at height
// 1.0, the thigh starts at 0.95, the knee is at 0.5 and the shin ends at 0.05, just above the
// ground.
void AddLeg(EnemySoldier& soldier, engine::Rigidbody& hips, float side, const char* upperName, const char* lowerName) {
    constexpr float kLength = 0.45f;
    constexpr float kRadius = 0.07f;
    auto shape = [&](engine::GameObject& bone) {
        return AddCapsule(bone, 1, kRadius, kLength, {0.0f, -0.5f * kLength, 0.0f});
    };
    engine::Rigidbody* thigh = AddLimb(soldier, upperName, hips.transform(), {side * 0.1f, -0.05f, 0.0f}, 8.0f, shape);
    Join(*thigh, hips, kHip);
    engine::Rigidbody* shin = AddLimb(soldier, lowerName, thigh->transform(), {0.0f, -kLength, 0.0f}, 5.0f, shape);
    Join(*shin, *thigh, kKnee);
}

// The rifle in the right hand, pointing ahead, with its muzzle and flash; its collider waits
// switched off until it is thrown off.
void AddRifle(EnemySoldier& soldier, EnemySoldierAttackHandler& gun, engine::Rigidbody& forearm) {
    engine::GameObject* rifle = engine::GameObject::Create("Rifle", forearm.transform());
    rifle->SetLayer(GameLayers::kEnemy);
    // The forearm's origin is the elbow, so 0.3 along x, the forearm's length, puts the rifle at
    // the hand. The positive sign fits the right arm only.
    rifle->transform()->SetLocalPosition({0.3f, 0.0f, 0.1f});
    // The box reaches from z = -0.2 to 0.7; the muzzle below, at 0.75, lies just in front of it.
    AddBox(*rifle, {0.08f, 0.15f, 0.9f}, {0.0f, 0.0f, 0.25f})->SetEnabled(false);
    rifle->AddComponent<engine::MeshRenderer>();
    auto* piece = rifle->AddComponent<ExplosionPart>();
    // The rifle gets no rigidbody or joint here and is not in the ragdoll lists, so code that
    // switches the limbs by those lists does not reach it; its mass waits on the explosion part.
    piece->_mass = kRifleMass;
    soldier._weaponExplosionPart = piece;

    engine::Transform* muzzle = MakePoint("FirePoint", rifle->transform(), {0.0f, 0.05f, 0.75f});
    auto* flash = muzzle->gameObject()->AddComponent<engine::ParticleSystem>();
    // Keeps the flash from showing when the soldier appears; the attack handler plays it at the
    // fire event.
    flash->playOnAwake = false;
    flash->duration = kMuzzleFlashDuration;
    gun._firePointTf = muzzle;
    gun._muzzleVFX = flash;
}

void BuildSoldier(engine::GameObject& root, const nlohmann::json& params,
                  const std::shared_ptr<const engine::AnimatorController>& controller) {
    root.SetLayer(GameLayers::kEnemy);
    // The centre is at half the height, 0.9, so the capsule stands on the root's origin instead of
    // being sunk halfway into the ground.
    engine::Collider* mainCollider = AddCapsule(root, 1, kBodyRadius, kHeight, {0.0f, 0.5f * kHeight, 0.0f});
    auto* mainBody = root.AddComponent<engine::Rigidbody>();
    mainBody->SetIsKinematic(true);
    mainBody->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);

    auto* soldier = root.AddComponent<EnemySoldier>();
    soldier->_mainCollider = mainCollider;
    soldier->_forceKinematic = true;
    auto* gun = root.AddComponent<EnemySoldierAttackHandler>();
    gun->_enemySoldier = soldier;
    const float cooldown = TemplateParams::ReadFloat(params, "shootCooldown", kShootCooldown);
    // Zero or a negative value falls back to 2 seconds, since a cooldown of 0 would ask for a new
    // shot on every frame of the attack.
    gun->_shootCooldown = cooldown > 0.0f ? cooldown : kShootCooldown;
    const float damage = TemplateParams::ReadFloat(params, "damage", kDamage);
    // Zero is kept, unlike for the cooldown, and gives a soldier whose bullets do no damage; -3
    // becomes the default 1.
    gun->_damage = damage >= 0.0f ? damage : kDamage;
    gun->_bulletPf = engine::Resources::LoadTemplate(kEnemyRifleBulletTemplatePath);

    // The animator and its handler share this child object, because the handler receives the
    // animator's events there. The attack handler turns the root, and the model and its limbs turn
    // with it.
    engine::GameObject* model = engine::GameObject::Create("Model", root.transform());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* animation = model->AddComponent<EnemySoldierAnimationHandler>();
    animation->_animator = animator;
    // The attack handler asks the soldier for this reference when it is enabled; without it there
    // would be no animation and no fire event to release bullets.
    soldier->_animationHandler = animation;

    engine::Rigidbody* hips =
        AddLimb(*soldier, "Hips", model->transform(), {0.0f, 1.0f, 0.0f}, 12.0f, [](engine::GameObject& bone) {
            return AddBox(bone, {0.35f, 0.2f, 0.2f}, {});
        });
    animation->_hipTf = hips->transform();
    engine::Rigidbody* spine =
        AddLimb(*soldier, "Spine", hips->transform(), {0.0f, 0.1f, 0.0f}, 15.0f, [](engine::GameObject& bone) {
            return AddBox(bone, {0.35f, 0.45f, 0.2f}, {0.0f, 0.25f, 0.0f});
        });
    Join(*spine, *hips, kSpine);
    engine::Rigidbody* head =
        AddLimb(*soldier, "Head", spine->transform(), {0.0f, 0.55f, 0.0f}, 5.0f, [](engine::GameObject& bone) {
            auto* sphere = bone.AddComponent<engine::SphereCollider>();
            sphere->SetRadius(0.12f);
            sphere->SetCenter({0.0f, 0.12f, 0.0f});
            return sphere;
        });
    Join(*head, *spine, kNeck);
    AddArm(*soldier, *spine, -1.0f, "UpperArmLeft", "ForearmLeft");
    // The right forearm is kept because the rifle hangs from it; the left one is not needed
    // further.
    engine::Rigidbody* rightForearm = AddArm(*soldier, *spine, 1.0f, "UpperArmRight", "ForearmRight");
    AddLeg(*soldier, *hips, -1.0f, "ThighLeft", "ShinLeft");
    AddLeg(*soldier, *hips, 1.0f, "ThighRight", "ShinRight");
    AddRifle(*soldier, *gun, *rightForearm);

    auto* skin = engine::GameObject::Create("Body", model->transform())->AddComponent<engine::SkinnedMeshRenderer>();
    // Ties the skin to the hips, the limb from which the others hang, so the visible body goes
    // where the ragdoll goes.
    skin->rootBone = hips->transform();
}

}  // namespace

void RegisterEnemySoldierTemplates() {
    // Made once and captured by value: the builder's shared pointer keeps the controller alive
    // after this function returns, and the soldiers share it as read-only data, while the params
    // are read anew for each copy.
    const std::shared_ptr<const engine::AnimatorController> controller = MakeSoldierController();
    engine::Resources::RegisterTemplate(
        kEnemySoldierTemplatePath,
        [controller](engine::GameObject& root, const nlohmann::json& params) {
            BuildSoldier(root, params, controller);
        },
        "EnemySoldier");
}

}  // namespace Corvane
