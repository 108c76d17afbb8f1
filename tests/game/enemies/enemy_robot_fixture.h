#pragma once

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "game/combat/base_bullet.h"
#include "game/combat/combat_templates.h"
#include "game/enemies/enemy_robot.h"
#include "game/enemies/enemy_robot_attack_handler.h"
#include "game/enemies/enemy_robot_move_handler.h"
#include "game/enemies/enemy_robot_templates.h"
#include "game/enemies/health_bar.h"
#include "game/level/game_layers.h"
#include "tests/game/enemies/enemy_fixture.h"

#include <string>
#include <vector>

namespace robot_testing {

// One robot bullet as it left a muzzle.
struct RobotShot {
    std::string weapon;  // "MiniGun" or "Rocket"
    float time;          // scaled time of the launch
    engine::Vector3 position;
    engine::Vector3 forward;
    float damage;
    std::string owner;  // name of the owner's object
};

// A robot built piece by piece, every part reachable.
struct Robot {
    Corvane::EnemyRobot* robot = nullptr;
    Corvane::EnemyRobotAttackHandler* attack = nullptr;
    Corvane::EnemyRobotMoveHandler* move = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Animator* animator = nullptr;
    engine::Transform* turret = nullptr;
    std::vector<engine::GameObject*> flames;
    engine::ParticleSystem* dust = nullptr;

    float Height() const { return body->Position().y; }
};

// The enemies' level (EnemyFixture: rules, the player's tank at (20, 0, 0), scripted random draws
// that allow fire right after the battle starts and aim at the first target point unless a test
// queues others) with the robot template. MakeRobot builds a robot piece by piece from the
// handlers' defaults, except where a test changes them before it wakes; it fires the game's
// minigun bullets and rockets, whose launches land in `robotShots`. Frames are one physics step
// long.
class RobotFixture : public enemy_testing::EnemyFixture {
protected:
    static constexpr float kStep = 0.02f;
    // Straight ahead of the player's tank, facing it.
    static constexpr engine::Vector3 kRobotPosition{20.0f, 0.0f, 40.0f};
    static constexpr float kFacingTank = 180.0f;
    static constexpr float kTurretHeight = 3.0f;

    RobotFixture() {
        Corvane::RegisterEnemyRobotTemplates();
        RecordLaunches(Corvane::kEnemyMiniGunBulletTemplatePath, "MiniGun");
        RecordLaunches(Corvane::kEnemyRocketTemplatePath, "Rocket");
    }

    // `configure` runs on the robot before it wakes, to change its editor settings.
    template <class Configure>
    Robot MakeRobot(std::string name, const engine::Vector3& position, float yawDegrees, Configure configure) {
        Robot parts;
        engine::GameObject* root = engine::GameObject::Create(name);
        root->SetActive(false);
        root->SetLayer(Corvane::GameLayers::kEnemy);
        root->transform()->SetPositionAndRotation(position, engine::Euler({0.0f, yawDegrees, 0.0f}));
        auto* hull = root->AddComponent<engine::BoxCollider>();
        hull->SetSize({2.0f, kTurretHeight, 2.0f});
        hull->SetCenter({0.0f, 0.5f * kTurretHeight, 0.0f});
        parts.body = root->AddComponent<engine::Rigidbody>();
        parts.body->SetIsKinematic(true);

        parts.robot = root->AddComponent<Corvane::EnemyRobot>();
        parts.robot->_health = 3.0f;
        parts.robot->_mainColliders = {hull};
        parts.robot->_explosionVFXPf = engine::Resources::LoadTemplate(Corvane::kTankExplosionTemplatePath);
        parts.robot->_healthBar = MakeHealthBar(*root);

        engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
        parts.animator = model->AddComponent<engine::Animator>();
        parts.turret = engine::GameObject::Create("Turret", root->transform())->transform();
        parts.turret->SetLocalPosition({0.0f, kTurretHeight, 0.0f});

        parts.attack = root->AddComponent<Corvane::EnemyRobotAttackHandler>();
        parts.attack->_turretTf = parts.turret;
        parts.attack->_rotateSpeed = 90.0f;
        parts.attack->_miniGunBullet = engine::Resources::LoadTemplate(Corvane::kEnemyMiniGunBulletTemplatePath);
        parts.attack->_miniGunFirePoint = MakeMuzzle("MiniGunFirePoint", {0.5f, 0.0f, 1.0f}, parts.turret);
        parts.attack->_miniGunMuzzleVFX =
            parts.attack->_miniGunFirePoint->gameObject()->AddComponent<engine::ParticleSystem>();
        parts.attack->_rocketBullet = engine::Resources::LoadTemplate(Corvane::kEnemyRocketTemplatePath);
        parts.attack->_rocket1FirePoint = MakeMuzzle("Rocket1FirePoint", {-0.5f, 0.0f, 1.0f}, parts.turret);
        parts.attack->_rocket2FirePoint = MakeMuzzle("Rocket2FirePoint", {-0.8f, 0.0f, 1.0f}, parts.turret);

        parts.move = root->AddComponent<Corvane::EnemyRobotMoveHandler>();
        for (const char* leg : {"LegRocketLeft", "LegRocketRight"}) {
            engine::GameObject* flame = engine::GameObject::Create(leg, root->transform());
            flame->SetActive(false);
            parts.flames.push_back(flame);
            parts.move->_legRocketVFXs.emplace_back(flame);
        }
        parts.dust = engine::GameObject::Create("Dust", root->transform())->AddComponent<engine::ParticleSystem>();
        parts.dust->playOnAwake = false;
        parts.dust->duration = 1.0f;
        parts.move->_dustVFXs.emplace_back(parts.dust);

        configure(parts);
        root->SetActive(true);
        return parts;
    }
    Robot MakeRobot(std::string name = "Robot", const engine::Vector3& position = kRobotPosition,
                    float yawDegrees = kFacingTank) {
        return MakeRobot(std::move(name), position, yawDegrees, [](Robot&) {});
    }

    // The level, already started, in battle; fire is allowed from the next frame (no delay queued).
    void EnterBattle() {
        level->Battle();
        battleAt = engine::Time::ScaledTime();
    }
    void Run(float seconds) { StepSeconds(seconds, kStep); }
    // Seconds since the battle started.
    float SinceBattle() const { return engine::Time::ScaledTime() - battleAt; }

    std::vector<RobotShot> ShotsOf(const std::string& weapon) const {
        std::vector<RobotShot> found;
        for (const RobotShot& shot : robotShots)
            if (shot.weapon == weapon) found.push_back(shot);
        return found;
    }

    std::vector<RobotShot> robotShots;
    float battleAt = 0.0f;

private:
    // Wraps the bullet's builder so that every launch of a copy is recorded.
    void RecordLaunches(const char* path, std::string weapon) {
        const engine::Template::Builder build = engine::Resources::LoadTemplate(path)->builder;
        engine::Resources::RegisterTemplate(
            path, [this, build, weapon](engine::GameObject& root, const nlohmann::json& params) {
                build(root, params);
                auto* bullet = root.GetComponent<Corvane::BaseBullet>();
                bullet->OnInit.Add([this, bullet, weapon] {
                    const engine::Transform* pose = bullet->transform();
                    const engine::Transform* owner = bullet->Owner();
                    robotShots.push_back({weapon, engine::Time::ScaledTime(), pose->Position(), pose->Forward(),
                                          bullet->Damage(),
                                          owner != nullptr ? owner->gameObject()->Name() : std::string("none")});
                });
            });
    }

    static engine::Transform* MakeMuzzle(const char* name, const engine::Vector3& local, engine::Transform* turret) {
        engine::Transform* muzzle = engine::GameObject::Create(name, turret)->transform();
        muzzle->SetLocalPosition(local);
        return muzzle;
    }

    static Corvane::HealthBar* MakeHealthBar(engine::GameObject& root) {
        engine::GameObject* object = engine::GameObject::Create("HealthBar", root.transform());
        object->SetActive(false);
        auto* bar = object->AddComponent<Corvane::HealthBar>();
        bar->_redTf = engine::GameObject::Create("Red", object->transform())->transform();
        bar->_orangeTf = engine::GameObject::Create("Orange", object->transform())->transform();
        return bar;
    }
};

}  // namespace robot_testing
