/*
 * Kills tanks with a direct blast call and checks what follows: the switched-off tank, its thrown
 * parts, the damage to neighbours and the level's enemy count. Tanks and barrels come from their
 * templates, and explosions are counted through the pools that spawn them. A death and its chain
 * of blasts resolve inside the killing call, so those checks follow it directly, while the thrown
 * parts need physics steps first. The second fixture adds a two-barrelled tank and judges its
 * timing and aim from the recorded shots, with its targets fixed by queued random numbers.
 */
#include "game/enemies/enemy_tank.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/pool/pool.h"
#include "game/combat/barrel.h"
#include "game/combat/explosion_part.h"
#include "game/enemies/enemy_tank_attack2_handler.h"
#include "game/enemies/health_bar.h"
#include "tests/game/enemies/enemy_fixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using Corvane::EnemyTank;
using enemy_testing::FixedBlast;

class EnemyTankTest : public enemy_testing::EnemyFixture {
protected:
    EnemyTank* SpawnTank(const engine::Vector3& position, float health = 40.0f) {
        return SpawnEnemy(Corvane::kEnemyTankTemplatePath, position, 180.0f, {{"health", health}});
    }
    Corvane::Barrel* SpawnBarrel(const engine::Vector3& position) {
        engine::GameObject* copy = engine::Instantiate(*engine::Resources::LoadTemplate(Corvane::kBarrelTemplatePath));
        copy->transform()->SetPosition(position);
        return copy->GetComponent<Corvane::Barrel>();
    }
    // Enters through the tank's own blast handler with 1000 damage, far above the 40 health
    // SpawnTank gives by default, so one call kills without a shell in flight.
    static void Kill(EnemyTank& tank) {
        FixedBlast blast(1000.0f);
        tank.InteractExplosion(blast, 1.0f);
    }
    // Lists the objects now out of the pool for this template. The size of the list is therefore
    // the number of explosions still playing, not the number ever spawned.
    std::vector<Mosskit::PooledObject*> Explosions(const char* path) {
        return pools->TryInitPool(*engine::Resources::LoadTemplate(path), 1)->ActiveObjects();
    }
};

TEST_F(EnemyTankTest, DeathSwitchesOffHidesExplodesAndBlastsItsNeighboursOnce) {
    EnemyTank* dying = SpawnTank({0.0f, 0.0f, 40.0f});
    EnemyTank* near = SpawnTank({10.0f, 0.0f, 40.0f});
    EnemyTank* far = SpawnTank({0.0f, 0.0f, 70.0f});
    int deaths = 0;
    // Subscribed before the level starts; the counter would show 2 if the death were announced
    // twice.
    dying->OnDied.Add([&deaths] { ++deaths; });
    StartLevel();

    Kill(*dying);
    EXPECT_TRUE(dying->IsDead());
    EXPECT_TRUE(dying->IsExploded());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(dying->CurHealth(), 0.0f);  // its own blast did not reach it
    EXPECT_FALSE(dying->gameObject()->ActiveSelf());
    for (const auto& collider : dying->MainColliders()) EXPECT_FALSE(collider->Enabled());

    // 10 units away the blast takes 1 point, 40 to 39, and a second blast from the same death
    // would leave 38. The tank 30 units away is out of reach and keeps all 40.
    EXPECT_EQ(near->CurHealth(), 39.0f);
    EXPECT_TRUE(near->_healthBar->gameObject()->ActiveSelf());
    EXPECT_EQ(far->CurHealth(), 40.0f);
    EXPECT_EQ(level->EnemyRemainCount(), 2);

    const auto explosions = Explosions(Corvane::kTankExplosionTemplatePath);
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_EQ(explosions[0]->transform()->Position(), dying->_explosionVFXPoint->Position());
}

TEST_F(EnemyTankTest, PartsAreThrownOffUpAndAwayFromTheTank) {
    EnemyTank* tank = SpawnTank({0.0f, 0.0f, 40.0f});
    StartLevel();
    ASSERT_EQ(tank->_explosionParts.size(), 3u);
    Kill(*tank);
    // The throw shows up as rigidbody velocity, so physics has to run before it is read.
    Step(3);

    for (const auto& part : tank->_explosionParts) {
        SCOPED_TRACE(part->gameObject()->Name());
        engine::Transform* piece = part->transform();
        // The dead tank's object is inactive, so a part still parented to it would be inactive in
        // the hierarchy too. Detaching is what keeps the debris visible.
        EXPECT_EQ(piece->Parent(), nullptr);
        EXPECT_TRUE(piece->gameObject()->ActiveInHierarchy());
        EXPECT_EQ(piece->gameObject()->Layer(), Corvane::GameLayers::kExplosionPart);
        EXPECT_TRUE(part->Collider()->Enabled());
        const engine::Vector3 velocity = part->GetComponent<engine::Rigidbody>()->Velocity();
        EXPECT_GT(velocity.y, 0.0f);
        // Sideways, away from the tank's centre: the tracks stand left and right of it.
        const float side = piece->Position().x - tank->Position().x;
        // A part within 1 unit of the centre line has no clear side and is skipped. For the others
        // the product is positive only when both signs agree: side -1.5 with velocity -2 gives 3.
        if (std::abs(side) > 1.0f) {
            EXPECT_GT(velocity.x * side, 0.0f);
        }
    }
}

TEST_F(EnemyTankTest, ChainThroughTwoBarrelsKillsAFarTankAndWinsTheLevel) {
    // 17.5 m blasts: the dying tank reaches only the first barrel, each barrel only the next
    // thing along the line, and the last tank is out of reach of all but the second barrel.
    EnemyTank* first = SpawnTank({0.0f, 0.0f, 40.0f});
    Corvane::Barrel* barrel1 = SpawnBarrel({12.0f, 0.0f, 40.0f});
    Corvane::Barrel* barrel2 = SpawnBarrel({28.0f, 0.0f, 40.0f});
    // One health point, so the weakest blast seen in these tests, 1 point, is enough to kill it.
    EnemyTank* last = SpawnTank({40.0f, 0.0f, 40.0f}, 1.0f);
    StartBattle();
    Step();
    ASSERT_EQ(level->EnemyRemainCount(), 2);

    // No frame is stepped between this call and the checks: each blast sets off the next within
    // the same call. The gaps are 12, 16 and 12 units, all under 17.5, while skipping a link would
    // need 28.
    Kill(*first);
    EXPECT_TRUE(barrel1->IsExploded());
    EXPECT_TRUE(barrel2->IsExploded());
    EXPECT_TRUE(last->IsDead());
    EXPECT_TRUE(last->IsExploded());
    EXPECT_EQ(Explosions(Corvane::kBarrelExplosionTemplatePath).size(), 2u);
    EXPECT_EQ(Explosions(Corvane::kTankExplosionTemplatePath).size(), 2u);
    EXPECT_EQ(level->EnemyRemainCount(), 0);
    EXPECT_EQ(level->GameState(), Corvane::EGameState::Win);
}

class TwinBarrelTest : public EnemyTankTest {
protected:
    static constexpr float kCooldown = 1.0f;

    TwinBarrelTest() {
        twin = SpawnEnemy(Corvane::kEnemyTwinTankTemplatePath, {20.0f, 0.0f, 40.0f});
        gun = twin->GetComponent<Corvane::EnemyTankAttack2Handler>();
        gun->_shootCooldown = kCooldown;
    }

    // The player tank's hit point number `index`, as GetTargetPos gives it.
    engine::Vector3 HitPoint(int index) const { return tank->_hitTargets[static_cast<size_t>(index)]->Position(); }

    // Cosine of the angle between the shell's heading and the line to the target: 1 is dead on,
    // and the 0.9999 used below allows about 0.8 degrees.
    static float Alignment(const Shot& shot, const engine::Vector3& target) {
        return glm::dot(shot.forward, glm::normalize(target - shot.position));
    }

    EnemyTank* twin = nullptr;
    Corvane::EnemyTankAttack2Handler* gun = nullptr;
};

TEST_F(TwinBarrelTest, SecondShellLeavesHalfASecondLaterAtTheSamePointAndThePairRepeatsAfterBoth) {
    // Each queued number is the index of a hit point: 1 for the first pair of shells, 2 for the
    // next.
    random->QueueInt(1);  // the first pair's target
    random->QueueInt(2);
    StartBattle();
    ASSERT_TRUE(StepUntil([&] { return shots.size() == 3; }, 300));

    EXPECT_NEAR(shots[1].time - shots[0].time, gun->_intervalBetweenShot, 1e-4f);
    EXPECT_NE(shots[0].position, shots[1].position);  // two muzzles
    EXPECT_GT(Alignment(shots[0], HitPoint(1)), 0.9999f);
    EXPECT_GT(Alignment(shots[1], HitPoint(1)), 0.9999f);
    EXPECT_GT(Alignment(shots[2], HitPoint(2)), 0.9999f);
    // The cooldown counts from the second shell, not the first, so the gap between pairs is the
    // sum of both times. Two frames of slack cover the rounding of each wait up to a whole frame.
    EXPECT_NEAR(shots[2].time - shots[0].time, kCooldown + gun->_intervalBetweenShot, 2.0f * kFrame);
    int intDraws = 0;
    // Other kinds of draw are left out, since only integer draws choose a target. A draw per shell
    // would make this 3 after three shots.
    for (const auto& draw : random->Draws())
        if (draw.kind == testing_support::ScriptedRandom::DrawKind::Int) ++intDraws;
    EXPECT_EQ(intDraws, 2);  // one choice per pair
}

TEST_F(TwinBarrelTest, TankKilledBetweenItsShellsDropsTheSecond) {
    StartBattle();
    ASSERT_TRUE(StepUntil([&] { return shots.size() == 1; }, 300));
    Kill(*twin);
    // Long enough for the pending second shell to have left if the death had not cancelled it.
    StepSeconds(1.0f);
    EXPECT_EQ(shots.size(), 1u);
}

}  // namespace
