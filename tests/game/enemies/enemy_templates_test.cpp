/*
 * Checks the enemy content as data: that each template carries the parts, references and settings
 * its handlers depend on, and that a scene file turns into placed and configured objects. The
 * template cases instantiate a copy and inspect its components without running a battle. The scene
 * case parses JSON text, registers and loads it, then reads the resulting roots in file order.
 * Only there do frames pass, to finish the load and to see a tank move along its path.
 */
#include "game/enemies/enemy_templates.h"

#include "engine/content/scene_file.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/collider.h"
#include "framework/pool/pooled_object.h"
#include "game/combat/barrel.h"
#include "game/combat/explosion_part.h"
#include "game/enemies/enemy_tank_attack2_handler.h"
#include "game/enemies/enemy_tank_move_handler.h"
#include "game/level/level_templates.h"
#include "tests/game/enemies/enemy_fixture.h"

#include <gtest/gtest.h>

namespace {

using Corvane::EnemyTankAttackHandler;
using Corvane::EnemyTankMoveHandler;

class EnemyTemplatesTest : public enemy_testing::EnemyFixture {
protected:
    // The pooled marker is a component, so a throwaway copy is built to look for it and destroyed
    // at once, leaving nothing behind for later checks. A null template counts as not pooled,
    // which makes an unset bullet or effect reference fail the test as well.
    static bool IsPooled(const engine::Template* original) {
        if (original == nullptr) return false;
        engine::GameObject* copy = engine::Instantiate(*original);
        const bool pooled = copy->GetComponent<Mosskit::PooledObject>() != nullptr;
        engine::DestroyImmediate(copy);
        return pooled;
    }

    // Loads scene text through the same steps as a scene on disk: parse, register, load by name.
    // Text that does not parse records a failure and gives null, so callers check the result
    // before using it.
    engine::Scene* LoadScene(const std::string& text) {
        auto scene = engine::SceneFile::Parse(text);
        EXPECT_TRUE(scene.has_value());
        if (!scene) return nullptr;
        // Copied out first, because the scene is moved into the registry on the next line and its
        // name is needed twice afterwards.
        const std::string name = scene->name;
        engine::SceneFile::Register(world().Scenes(), std::move(*scene));
        world().Scenes().LoadSceneAsync(name, engine::LoadSceneMode::Additive);
        // The load is asynchronous; a frame has to pass before the scene can be found by name.
        Step();
        return world().Scenes().GetSceneByName(name);
    }
};

TEST_F(EnemyTemplatesTest, EveryTankFiresPooledShellsOnARealCooldownFromATurningTurret) {
    for (const char* path : {Corvane::kEnemyTankTemplatePath, Corvane::kEnemyTwinTankTemplatePath}) {
        SCOPED_TRACE(path);
        Corvane::EnemyTank* tank = SpawnEnemy(path, {0.0f, 0.0f, 40.0f});
        // Asking for the base handler also finds the twin tank's derived one, so one loop serves
        // both templates.
        auto* gun = tank->GetComponent<EnemyTankAttackHandler>();
        ASSERT_NE(gun, nullptr);
        // The handler's own defaults would fire every frame and turn a degree a second.
        EXPECT_GE(gun->_shootCooldown, 1.0f);
        EXPECT_GE(gun->_rotateSpeed, 10.0f);
        EXPECT_NE(gun->_turretTf, nullptr);
        EXPECT_NE(gun->_firePointTf, nullptr);
        EXPECT_TRUE(IsPooled(gun->_bulletPf));
        EXPECT_TRUE(IsPooled(tank->_explosionVFXPf));
        EXPECT_NE(tank->_healthBar, nullptr);
        EXPECT_EQ(tank->MainColliders().size(), 2u);
        EXPECT_FALSE(tank->_explosionParts.empty());
        // Colliders on the parts stay off while the tank is whole; they are switched on when it
        // explodes.
        for (const auto& part : tank->_explosionParts) EXPECT_FALSE(part->Collider()->Enabled());
        EXPECT_EQ(tank->GetComponent<EnemyTankMoveHandler>(), nullptr);  // no path: it stands
        if (auto* twin = dynamic_cast<Corvane::EnemyTankAttack2Handler*>(gun)) {
            EXPECT_NE(twin->_firePoint2Tf, nullptr);
        }
    }
    // The loop above skips its second-muzzle check when the cast gives null, so a twin template
    // with the plain handler would pass there. This makes that case fail.
    EXPECT_NE(dynamic_cast<Corvane::EnemyTankAttack2Handler*>(
                  SpawnEnemy(Corvane::kEnemyTwinTankTemplatePath, {})->GetComponent<EnemyTankAttackHandler>()),
              nullptr);
}

TEST_F(EnemyTemplatesTest, EveryEnemyProjectileAndEffectIsPooled) {
    for (const char* path :
         {Corvane::kEnemyBulletTemplatePath, Corvane::kEnemyMiniGunBulletTemplatePath,
          Corvane::kEnemyRocketTemplatePath, Corvane::kEnemyBulletHitTemplatePath, Corvane::kEnemyRocketHitTemplatePath,
          Corvane::kTankExplosionTemplatePath, Corvane::kBarrelExplosionTemplatePath}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(IsPooled(engine::Resources::LoadTemplate(path)));
    }
}

TEST_F(EnemyTemplatesTest, LevelRulesNameADebrisLayerAndBlastEnemiesAndProps) {
    Corvane::RegisterLevelTemplates();
    engine::GameObject* managers =
        engine::Instantiate(*engine::Resources::LoadTemplate(Corvane::kLevelManagersTemplatePath));
    const auto* rules = managers->GetComponent<Corvane::GameInfo>();
    // A mask of 0 selects no layer at all, so a zero here would mean the setting was left empty.
    EXPECT_NE(rules->explosionPartLM, 0u);
    // Tests one bit each, so the mask may name further layers without failing.
    EXPECT_NE(rules->checkExplosionLM & Corvane::GameLayers::Bit(Corvane::GameLayers::kEnemy), 0u);
    EXPECT_NE(rules->checkExplosionLM & Corvane::GameLayers::Bit(Corvane::GameLayers::kProp), 0u);
}

// Covers good and bad input together: the patrol tank's third path point has two numbers instead
// of three, and the guard has no params at all.
TEST_F(EnemyTemplatesTest, SceneFilePlacesTanksOnTheirPathsAndBarrelsWithTheirParams) {
    engine::Scene* scene = LoadScene(R"({"name": "EnemyScene", "objects": [
        {"template": "Enemies/Tank", "name": "Patrol", "position": [10, 0, 40], "rotation": [0, 180, 0],
         "params": {"health": 60, "path": [[0, 0, 0], [0, 0, 20], [1, 2]], "loop": true,
                    "moveType": "MoveAlways", "moveSpeed": 8}},
        {"template": "Enemies/TwinTank", "name": "Guard", "position": [-10, 0, 40], "rotation": [0, 180, 0]},
        {"template": "Props/Barrel", "name": "Drum", "position": [0, 0, 35], "params": {"radius": 6}}]})");
    ASSERT_NE(scene, nullptr);
    // Three roots for three placed objects: the path points do not show up as roots of the scene.
    ASSERT_EQ(scene->RootCount(), 3u);
    EXPECT_TRUE(log().Contains("Path point 2 is not three numbers"));
    EXPECT_TRUE(log().Contains("[Patrol] Path point 2 is missing: the tank stops at point 1"));

    auto* patrol = scene->RootAt(0)->GetComponent<Corvane::EnemyTank>();
    EXPECT_EQ(patrol->_health, 60.0f);
    auto* move = patrol->GetComponent<EnemyTankMoveHandler>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->_moveType, Corvane::EMoveType::MoveAlways);
    EXPECT_EQ(move->_moveSpeed, 8.0f);
    EXPECT_TRUE(move->_isLoopPath);
    // The bad point keeps its slot as null, so the indices of the others, and those named in the
    // log, still match the file.
    ASSERT_EQ(move->_pathPoints.size(), 3u);
    EXPECT_EQ(move->_pathPoints[2], nullptr);
    // Relative to the placement, turned with it.
    const engine::Vector3 second = move->_pathPoints[1]->Position();
    // The point [0, 0, 20] turned by 180 degrees becomes (0, 0, -20); added to the placement (10,
    // 0, 40) it gives (10, 0, 20).
    EXPECT_NEAR(second.x, 10.0f, 1e-4f);
    EXPECT_NEAR(second.z, 20.0f, 1e-4f);

    StepSeconds(1.0f);
    EXPECT_TRUE(move->IsMoving());
    // Heading for z 20 from z 40, so progress lowers z. At speed 8 a second allows far more than
    // the 1 unit asked for, which leaves room for a slow start.
    EXPECT_LT(patrol->Position().z, 40.0f - 1.0f);
    EXPECT_NEAR(move->_pathPoints[1]->Position().z, 20.0f, 1e-4f);  // the points stay put

    // Nothing was given for the guard, so 50 is the health from the twin tank's template.
    EXPECT_EQ(scene->RootAt(1)->GetComponent<Corvane::EnemyTank>()->_health, 50.0f);
    EXPECT_EQ(scene->RootAt(2)->GetComponent<Corvane::Barrel>()->_radius, 6.0f);
}

}  // namespace
