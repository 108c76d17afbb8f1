/*
 * Registers two tank templates and builds their copies from JSON params. Both go through BuildTank
 * and differ only in the TankKind passed in. It makes the hull and turret first, then the tank
 * component with its death pieces and bar, then the gun, wired to the objects just made. A path in
 * the params adds the move handler last.
 */
#include "game/enemies/enemy_templates.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "framework/core/logger.h"
#include "game/combat/combat_templates.h"
#include "game/enemies/enemy_tank.h"
#include "game/enemies/enemy_tank_attack2_handler.h"
#include "game/enemies/enemy_tank_attack_handler.h"
#include "game/enemies/enemy_tank_move_handler.h"
#include "game/enemies/enemy_template_parts.h"
#include "game/enemies/health_bar.h"
#include "game/enemies/path_root.h"
#include "game/level/game_layers.h"
#include "game/level/template_params.h"

#include <fmt/format.h>

#include <string>

namespace Corvane {
namespace {

using EnemyTemplateParts::AddBox;
using EnemyTemplateParts::MakeHealthBar;
using EnemyTemplateParts::MakeMuzzleFlash;
using EnemyTemplateParts::MakePart;
using EnemyTemplateParts::MakePoint;
using EnemyTemplateParts::ReadPositive;

// Width, height and length. The turret's seat, the explosion point and the tracks are computed
// from these sizes and follow a change; the muzzle and health bar offsets are separate constants
// and do not.
constexpr engine::Vector3 kHullSize{3.0f, 1.2f, 4.0f};
constexpr engine::Vector3 kTurretSize{1.8f, 0.8f, 1.8f};
// Muzzles at the barrel tips, in the turret's space.
constexpr float kMuzzleHeight = 0.4f;
// The turret box ends 0.9 ahead of its centre, so the muzzle sits 1.7 units in front of it.
constexpr float kMuzzleReach = 2.6f;
// Offset to each side of the middle, so the two muzzles are 0.7 units apart.
constexpr float kTwinMuzzleSpacing = 0.35f;
// Hull and turret together are 2.0 high and the hatch ends at 2.1, which leaves the bar 0.9 clear
// above it.
constexpr float kHealthBarHeight = 3.0f;

// Degrees per second: from anywhere in front of the player, on target within a few seconds.
constexpr float kTurretTurnSpeed = 30.0f;

// Health and cooldown are fallbacks that params can replace; the barrel count is fixed by the
// template.
struct TankKind {
    float health;
    float shootCooldown;
    bool twinBarrel;
};
constexpr TankKind kSingleBarrel{40.0f, 3.0f, false};
constexpr TankKind kTwinBarrel{50.0f, 4.0f, true};

// The path points under a holder that stays in place once the tank drives. A point that is not
// three numbers is left missing, so the move handler ends the path before it.
void AddPath(engine::GameObject& root, const nlohmann::json& path, const nlohmann::json& params) {
    auto* move = root.AddComponent<EnemyTankMoveHandler>();
    // The handler's own default is the fallback, so it is kept in one place.
    move->_moveSpeed = ReadPositive(params, "moveSpeed", move->_moveSpeed);
    move->_isLoopPath = TemplateParams::ReadBool(params, "loop", false);
    const std::string moveType = TemplateParams::ReadString(params, "moveType", engine::EnumName(move->_moveType));
    if (!engine::TryParseEnum(moveType, move->_moveType))
        Mosskit::Logger::LogError(fmt::format("Unknown moveType \"{0}\": the tank moves before the battle", moveType));

    // The holder gets no offset of its own, so point coordinates count from the tank's origin
    // until PathRoot detaches it.
    engine::GameObject* holder = engine::GameObject::Create("Path", root.transform());
    holder->AddComponent<PathRoot>();
    for (size_t i = 0; i < path.size(); ++i) {
        const std::optional<engine::Vector3> position = TemplateParams::AsVector(path[i]);
        if (!position) {
            Mosskit::Logger::LogError(fmt::format("Path point {0} is not three numbers", i));
            // The empty entry keeps later points at their list index. Skipping it would join its
            // neighbours into a path nobody listed; with index 2 bad, the tank ends at point 1
            // instead.
            move->_pathPoints.emplace_back(nullptr);
            continue;
        }
        move->_pathPoints.emplace_back(MakePoint(fmt::format("Point{0}", i), holder->transform(), *position));
    }
}

void BuildTank(engine::GameObject& root, const nlohmann::json& params, const TankKind& kind) {
    engine::BoxCollider* hull = AddBox(root, GameLayers::kEnemy, kHullSize);
    // Kinematic, so the body goes where the move handler's MovePosition and MoveRotation send it
    // and contacts do not push it.
    root.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);

    engine::GameObject* turret = engine::GameObject::Create("Turret", root.transform());
    turret->transform()->SetLocalPosition({0.0f, kHullSize.y, 0.0f});
    engine::BoxCollider* turretBox = AddBox(*turret, GameLayers::kEnemy, kTurretSize);

    auto* tank = root.AddComponent<EnemyTank>();
    tank->_health = TemplateParams::ReadFloat(params, "health", kind.health);
    tank->_mainColliders = {hull, turretBox};
    tank->_explosionVFXPf = engine::Resources::LoadTemplate(kTankExplosionTemplatePath);
    // Height 1.2 + 0.4 = 1.6, the middle of the turret.
    tank->_explosionVFXPoint =
        MakePoint("ExplosionPoint", root.transform(), {0.0f, kHullSize.y + 0.5f * kTurretSize.y, 0.0f});
    tank->_healthBar = MakeHealthBar(root.transform(), kHealthBarHeight);
    // A child of the turret, so the hatch turns with it; the tracks below belong to the hull.
    MakePart("Hatch", turret->transform(), {0.0f, kTurretSize.y, 0.0f}, {0.8f, 0.1f, 0.8f}, 20.0f);
    // The centre lies at -1.7 and the track is 0.4 wide, so it spans -1.9 to -1.5 and just meets
    // the hull's side.
    MakePart("TrackLeft", root.transform(), {-0.5f * kHullSize.x - 0.2f, 0.0f, 0.0f}, {0.4f, 0.8f, kHullSize.z}, 60.0f);
    MakePart("TrackRight", root.transform(), {0.5f * kHullSize.x + 0.2f, 0.0f, 0.0f}, {0.4f, 0.8f, kHullSize.z}, 60.0f);

    EnemyTankAttackHandler* gun = nullptr;
    if (kind.twinBarrel) {
        auto* twin = root.AddComponent<EnemyTankAttack2Handler>();
        twin->_firePointTf =
            MakePoint("FirePointLeft", turret->transform(), {-kTwinMuzzleSpacing, kMuzzleHeight, kMuzzleReach});
        twin->_firePoint2Tf =
            MakePoint("FirePointRight", turret->transform(), {kTwinMuzzleSpacing, kMuzzleHeight, kMuzzleReach});
        twin->_shoot2VFX = MakeMuzzleFlash(*twin->_firePoint2Tf);
        // The shared setup below sees only the base type, so the second muzzle and its flash must
        // be set before this.
        gun = twin;
    } else {
        gun = root.AddComponent<EnemyTankAttackHandler>();
        gun->_firePointTf = MakePoint("FirePoint", turret->transform(), {0.0f, kMuzzleHeight, kMuzzleReach});
    }
    gun->_enemyTank = tank;
    gun->_turretTf = turret->transform();
    gun->_rotateSpeed = kTurretTurnSpeed;
    gun->_shootCooldown = ReadPositive(params, "shootCooldown", kind.shootCooldown);
    gun->_bulletPf = engine::Resources::LoadTemplate(kEnemyBulletTemplatePath);
    // Needs _firePointTf, which either branch above has set, because the flash is added to the
    // muzzle's object.
    gun->_shootVFX = MakeMuzzleFlash(*gun->_firePointTf);

    const auto path = params.is_object() ? params.find("path") : params.end();
    // Params that are not an object, or have no "path", end here without a move handler. An empty
    // list goes on and gets one, which then disables itself with an error in CheckPath.
    if (path == params.end()) return;
    if (!path->is_array()) {
        Mosskit::Logger::LogError("The tank's path is not a list of points: the tank stands still");
        return;
    }
    AddPath(root, *path, params);
}

}  // namespace

void RegisterEnemyTemplates() {
    // The builders capture nothing and read constants of static lifetime, so they stay valid after
    // this function returns.
    engine::Resources::RegisterTemplate(
        kEnemyTankTemplatePath,
        [](engine::GameObject& root, const nlohmann::json& params) { BuildTank(root, params, kSingleBarrel); },
        "EnemyTank");
    engine::Resources::RegisterTemplate(
        kEnemyTwinTankTemplatePath,
        [](engine::GameObject& root, const nlohmann::json& params) { BuildTank(root, params, kTwinBarrel); },
        "EnemyTwinTank");
}

}  // namespace Corvane
