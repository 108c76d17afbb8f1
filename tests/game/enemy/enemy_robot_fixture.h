/*
 * Builds robots, bullets and explosions from code for robot tests, so that they do not depend on
 * the shipped templates. The fixture registers two recording bullets and an explosion, and
 * MakeRobot wires them into a robot that stays inactive until it is complete. Once a battle
 * starts, each launch of such a bullet appends a Shot to the fixture's list. Tests then read that
 * list, the robot's parts and the time since the battle began. Robots hold references to the
 * fixture's templates and list, so they are meant to live no longer than the fixture.
 */
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "game/combat/base_bullet.h"
#include "game/combat/pooled_particle_effect.h"
#include "game/enemy/enemy_robot.h"
#include "game/enemy/enemy_robot_attack_handler.h"
#include "game/enemy/enemy_robot_move_handler.h"
#include "game/enemy/health_bar.h"
#include "game/level/game_info.h"
#include "game/level/game_layers.h"
#include "tests/game/player/player_tank_fixture.h"
#include "tests/support/scripted_random.h"

#include <memory>
#include <string>
#include <vector>

namespace robot_testing {

// One bullet as it left a muzzle.
struct Shot {
    std::string weapon;  // "MiniGun" or "Rocket"
    float time;          // scaled time of the launch
    engine::Vector3 position;
    engine::Vector3 forward;
    float damage;
    std::string owner;  // name of the owner's object
};

// A plain bullet that reports every launch.
class RecordingBullet final : public Corvane::BaseBullet {
public:
    std::string weapon;
    // Points at the fixture's list and is not owned. While it is null, launches are not recorded.
    std::vector<Shot>* shots = nullptr;

protected:
    // Subscribes once, on waking, to the event raised at launch, so a pooled bullet that is fired
    // again reports again without a second subscription.
    void Awake() override {
        BaseBullet::Awake();
        // The handler captures the bullet itself and not its values, because `weapon` and `shots`
        // are assigned only after the component has been added.
        OnInit.Add([this] {
            if (shots == nullptr) return;
            // A bullet may have no owner; such a shot is still recorded, under the name "none".
            const engine::Transform* owner = Owner();
            shots->push_back({weapon, engine::Time::ScaledTime(), transform()->Position(), transform()->Forward(),
                              Damage(), owner != nullptr ? owner->gameObject()->Name() : std::string("none")});
        });
    }
};

// A robot built piece by piece, every part reachable.
struct Robot {
    // Plain pointers into the robot's object tree, which owns the parts. They dangle once the
    // robot is destroyed.
    Corvane::EnemyRobot* robot = nullptr;
    Corvane::EnemyRobotAttackHandler* attack = nullptr;
    Corvane::EnemyRobotMoveHandler* move = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Animator* animator = nullptr;
    engine::Transform* turret = nullptr;
    std::vector<engine::GameObject*> flames;
    engine::ParticleSystem* dust = nullptr;

    // Read from the rigidbody, the part that physics moves, not from the transform.
    float Height() const { return body->Position().y; }
};

// A level in Neutral with the player's tank (PlayerTankFixture: the tank at (20, 0, 0), its aim
// point 1 unit up), blasts searching the enemy layers, and scripted random draws (fire allowed
// right after the battle starts unless a test queues a delay; targets the first of each list
// unless a test queues others). MakeRobot builds a robot from the handlers' defaults except
// where a test changes them before it wakes; its bullets report to `shots`. Frames are one
// physics step long.
class RobotFixture : public player_testing::PlayerTankFixture {
protected:
    static constexpr float kStep = 0.02f;
    // Straight ahead of the player's tank, facing it.
    static constexpr engine::Vector3 kRobotPosition{20.0f, 0.0f, 40.0f};
    static constexpr float kFacingTank = 180.0f;
    static constexpr float kTurretHeight = 3.0f;

    RobotFixture() {
        engine::Physics::SetGravity({0.0f, 0.0f, 0.0f});
        auto randomSource = std::make_unique<testing_support::ScriptedRandom>();
        // Kept before the move below: the engine's random module takes ownership, and this pointer
        // lets tests queue draws afterwards.
        random = randomSource.get();
        engine::Random::SetSource(std::move(randomSource));
        info = Spawn<Corvane::GameInfo>("GameInfo");
        info->checkExplosionLM = Corvane::GameLayers::kCheckExplosionMask;
        info->explosionPartLM = Corvane::GameLayers::kExplosionPartMask;
        // Registered before any robot is made, since MakeRobot hands these template pointers to
        // the attack handler.
        miniGunTemplate = RegisterBullet("Test/MiniGunBullet", "MiniGun");
        rocketTemplate = RegisterBullet("Test/Rocket", "Rocket");
        explosionTemplate = RegisterExplosion();
    }

    // `configure` runs on the robot before it wakes, to change its editor settings.
    template <class Configure>
    Robot MakeRobot(std::string name, const engine::Vector3& position, float yawDegrees, Configure configure) {
        // The order matters: the root is switched off first, then parts are added and wired, then
        // `configure` has its say, and only then is the root switched on. If it were active from
        // the start, handlers would wake with their references still null.
        Robot parts;
        engine::GameObject* root = engine::GameObject::Create(name);
        root->SetActive(false);
        root->SetLayer(Corvane::GameLayers::kEnemy);
        root->transform()->SetPositionAndRotation(position, engine::Euler({0.0f, yawDegrees, 0.0f}));
        auto* hull = root->AddComponent<engine::BoxCollider>();
        hull->SetSize({2.0f, kTurretHeight, 2.0f});
        // The box is centred at half its height, so it spans y 0 to 3 and the robot's origin is at
        // its feet.
        hull->SetCenter({0.0f, 0.5f * kTurretHeight, 0.0f});
        parts.body = root->AddComponent<engine::Rigidbody>();
        // Kinematic, so forces and collisions do not push the robot and its motion comes from the
        // code that moves it.
        parts.body->SetIsKinematic(true);

        parts.robot = root->AddComponent<Corvane::EnemyRobot>();
        parts.robot->_health = 3.0f;
        parts.robot->_mainColliders = {hull};
        parts.robot->_explosionVFXPf = explosionTemplate;
        parts.robot->_healthBar = MakeHealthBar(*root);

        engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
        parts.animator = model->AddComponent<engine::Animator>();
        parts.turret = engine::GameObject::Create("Turret", root->transform())->transform();
        // On top of the hull. The muzzles are children of the turret, so they turn with it.
        parts.turret->SetLocalPosition({0.0f, kTurretHeight, 0.0f});

        parts.attack = root->AddComponent<Corvane::EnemyRobotAttackHandler>();
        parts.attack->_turretTf = parts.turret;
        parts.attack->_rotateSpeed = 90.0f;
        parts.attack->_miniGunBullet = miniGunTemplate;
        // For the default placement, the offset (0.5, 0, 1) turned by 180 degrees is (-0.5, 0,
        // -1), which puts this muzzle at (19.5, 3, 39).
        parts.attack->_miniGunFirePoint = MakeMuzzle("MiniGunFirePoint", {0.5f, 0.0f, 1.0f}, parts.turret);
        parts.attack->_miniGunMuzzleVFX =
            parts.attack->_miniGunFirePoint->gameObject()->AddComponent<engine::ParticleSystem>();
        parts.attack->_rocketBullet = rocketTemplate;
        parts.attack->_rocket1FirePoint = MakeMuzzle("Rocket1FirePoint", {-0.5f, 0.0f, 1.0f}, parts.turret);
        // Set 0.3 units beside the first rocket muzzle, so a recorded position tells which of the
        // two fired.
        parts.attack->_rocket2FirePoint = MakeMuzzle("Rocket2FirePoint", {-0.8f, 0.0f, 1.0f}, parts.turret);

        parts.move = root->AddComponent<Corvane::EnemyRobotMoveHandler>();
        for (const char* leg : {"LegRocketLeft", "LegRocketRight"}) {
            engine::GameObject* flame = engine::GameObject::Create(leg, root->transform());
            // Off at first, so a test can tell that a flame seen burning was lit by the robot's
            // movement.
            flame->SetActive(false);
            parts.flames.push_back(flame);
            // The handler and the returned Robot refer to the same objects, so tests watch exactly
            // what the handler switches.
            parts.move->_legRocketVFXs.emplace_back(flame);
        }
        parts.dust = engine::GameObject::Create("Dust", root->transform())->AddComponent<engine::ParticleSystem>();
        // Keeps the dust still on waking; it plays only when something starts it.
        parts.dust->playOnAwake = false;
        parts.dust->duration = 1.0f;
        parts.move->_dustVFXs.emplace_back(parts.dust);

        // Last chance to override any value set above, including the health of 3.
        configure(parts);
        root->SetActive(true);
        return parts;
    }
    // Same robot with an empty `configure`; without arguments it stands 40 units ahead of the
    // player's tank, facing it.
    Robot MakeRobot(std::string name = "Robot", const engine::Vector3& position = kRobotPosition,
                    float yawDegrees = kFacingTank) {
        return MakeRobot(std::move(name), position, yawDegrees, [](Robot&) {});
    }

    // The level in battle; fire is allowed from the next frame (no delay queued).
    void StartBattle() {
        level->Battle();
        // Taken without a frame in between, so SinceBattle starts at 0.
        battleAt = engine::Time::ScaledTime();
    }
    void Run(float seconds) { StepSeconds(seconds, kStep); }
    // Seconds since the battle started.
    float SinceBattle() const { return engine::Time::ScaledTime() - battleAt; }

    // Returns copies in launch order, so the result stays as it is while later shots are added to
    // the full list.
    std::vector<Shot> ShotsOf(const std::string& weapon) const {
        std::vector<Shot> found;
        for (const Shot& shot : shots)
            if (shot.weapon == weapon) found.push_back(shot);
        return found;
    }

    // Not owned; see the constructor.
    testing_support::ScriptedRandom* random = nullptr;
    Corvane::GameInfo* info = nullptr;
    const engine::Template* miniGunTemplate = nullptr;
    const engine::Template* rocketTemplate = nullptr;
    const engine::Template* explosionTemplate = nullptr;
    // Filled by bullets of both kinds in launch order.
    std::vector<Shot> shots;
    float battleAt = 0.0f;

private:
    const engine::Template* RegisterBullet(const std::string& path, std::string weapon) {
        // The callback runs when the template is built, not here, so `weapon` is captured by copy:
        // the parameter is gone once this function returns. `this` is captured as a pointer and
        // has to be alive at that time.
        engine::Resources::RegisterTemplate(path, [this, weapon](engine::GameObject& root, const nlohmann::json&) {
            root.SetLayer(Corvane::GameLayers::kProjectile);
            root.AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
            // Without gravity the shell flies straight, so its launch direction alone decides
            // where it goes.
            root.AddComponent<engine::Rigidbody>()->SetUseGravity(false);
            auto* bullet = root.AddComponent<RecordingBullet>();
            bullet->_speed = 30.0f;
            bullet->weapon = weapon;
            // The link between bullet and fixture: copies made from this template report to this
            // one list.
            bullet->shots = &shots;
        });
        return engine::Resources::LoadTemplate(path);
    }

    static const engine::Template* RegisterExplosion() {
        // A bare one-second particle effect, enough for the robot's death to have something to
        // spawn from a pool.
        engine::Resources::RegisterTemplate("Test/Explosion", [](engine::GameObject& root, const nlohmann::json&) {
            root.AddComponent<engine::ParticleSystem>()->duration = 1.0f;
            root.AddComponent<Corvane::PooledParticleEffect>();
        });
        return engine::Resources::LoadTemplate("Test/Explosion");
    }

    static engine::Transform* MakeMuzzle(const char* name, const engine::Vector3& local, engine::Transform* turret) {
        engine::Transform* muzzle = engine::GameObject::Create(name, turret)->transform();
        // A local offset, so the muzzle follows the turret's position and turn.
        muzzle->SetLocalPosition(local);
        return muzzle;
    }

    static Corvane::HealthBar* MakeHealthBar(engine::GameObject& root) {
        engine::GameObject* object = engine::GameObject::Create("HealthBar", root.transform());
        // Hidden to begin with, like a bar that has not yet been asked to show a hit.
        object->SetActive(false);
        auto* bar = object->AddComponent<Corvane::HealthBar>();
        bar->_redTf = engine::GameObject::Create("Red", object->transform())->transform();
        bar->_orangeTf = engine::GameObject::Create("Orange", object->transform())->transform();
        return bar;
    }
};

}  // namespace robot_testing
