/*
 * Drives the tank's damage, death, revival and target points through its rise and its return to
 * cover, checking health, effects, events and the level's outcome. A hit counts only while the
 * tank is not sinking or in cover and the level is in Battle, so several tests call StartBattle
 * and then Rise before they deal damage. Both helpers empty the event list, which leaves the
 * expectations with just what the tested call raised. A step of CHANGE_TO_ATTACK_DURATION carries
 * the tank through a whole rise or a whole sink.
 */
#include "game/combat/pooled_particle_effect.h"
#include "tests/game/player/player_tank_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace player_testing {
namespace {

using Corvane::EGameState;
using Corvane::PlayerTank;
using Strings = std::vector<std::string>;

class PlayerTankHealthTest : public PlayerTankFixture {
protected:
    // The name shows up in expectations: the fixture records a hit as "hit " plus the name of the
    // attacker's object.
    PlayerTankHealthTest() { attacker = engine::GameObject::Create("Enemy")->transform(); }

    // StartLevel stops in Neutral, where hits are ignored, so the battle is begun here and the
    // events of doing so are dropped.
    void StartBattle() {
        StartLevel();
        level->Battle();
        events.clear();
    }
    void Rise() {
        tank->ChangeToAttack();
        StepSeconds(PlayerTank::CHANGE_TO_ATTACK_DURATION);
        events.clear();
    }
    bool LowHpShown() const { return tank->_lowHpVFX->ActiveSelf(); }
    bool DieShown() const { return tank->_dieVFX->ActiveSelf(); }

    engine::Transform* attacker = nullptr;
};

TEST_F(PlayerTankHealthTest, HitCountsOnlyWhileExposedInBattle) {
    StartLevel();
    struct Case {
        const char* why;
        std::function<void()> setUp;  // leaves the tank in the state under test
        EGameState levelState;
        bool counts;
    };
    // The order matters: one tank goes through a single rise, shot and sink, and each case carries
    // on from where the one before left it. That is why an empty setUp is enough for "exposed in
    // battle". The four hits that count take the health from 100 to 80.
    const std::vector<Case> cases = {
        {"None in battle", [] {}, EGameState::Battle, true},
        {"rising in battle", [&] { tank->ChangeToAttack(); }, EGameState::Battle, true},
        {"exposed outside battle", [&] { StepSeconds(PlayerTank::CHANGE_TO_ATTACK_DURATION); }, EGameState::Neutral,
         false},
        {"exposed in battle", [] {}, EGameState::Battle, true},
        {"just fired in battle", [&] { tank->Shoot(); }, EGameState::Battle, true},
        {"sinking in battle", [&] { tank->ChangeToCover(); }, EGameState::Battle, false},
        {"in cover in battle", [&] { StepSeconds(PlayerTank::CHANGE_TO_ATTACK_DURATION); }, EGameState::Battle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.setUp();
        // Set after setUp, so that a battle begun by the shot in setUp cannot decide the level
        // state under test.
        level->SetGameState(c.levelState);
        const float before = tank->CurHealth();
        events.clear();

        tank->TakeHit(5.0f, attacker);

        if (c.counts) {
            EXPECT_EQ(tank->CurHealth(), before - 5.0f);
            EXPECT_EQ(events, (Strings{fmt::format("health {}", before - 5.0f), "hit Enemy"}));
        } else {
            EXPECT_EQ(tank->CurHealth(), before);
            EXPECT_TRUE(events.empty());
        }
    }
}

TEST_F(PlayerTankHealthTest, ExactlyFifteenPercentShowsTheLowHealthEffectUntilRevive) {
    StartBattle();
    Rise();
    tank->TakeHit(84.0f, attacker);
    EXPECT_FALSE(LowHpShown());  // 16 %

    // 100 - 84 - 1 leaves 15 of 100, exactly the threshold, so the comparison has to include the
    // bound.
    tank->TakeHit(1.0f, attacker);
    EXPECT_EQ(tank->CurHealth(), 15.0f);
    EXPECT_TRUE(LowHpShown());
    StepSeconds(1.0f);
    EXPECT_TRUE(LowHpShown());

    tank->Revive();
    EXPECT_FALSE(LowHpShown());
}

TEST_F(PlayerTankHealthTest, LethalHitDiesOnceBehindCoverAndLosesTheLevel) {
    StartBattle();
    Rise();
    // Read before the hit, while the tank stands fully raised, because the explosion is expected
    // where this child was at the moment of death.
    const engine::Vector3 explosionPoint = tank->_tankAnimator->transform()->GetChild(0)->Position();

    tank->TakeHit(130.0f, attacker);

    EXPECT_EQ(tank->CurHealth(), -30.0f);  // no lower bound
    EXPECT_TRUE(DieShown());
    EXPECT_TRUE(LowHpShown());
    EXPECT_EQ(tank->State(), EState::ChangeToCover);
    // The order is part of the check: the new health is reported first, then the attacker, and the
    // retreat into cover last.
    EXPECT_EQ(events, (Strings{"health -30", "hit Enemy", "state ChangeToCover"}));
    auto* explosion = engine::World::Current().FindObjectOfType<Corvane::PooledParticleEffect>();
    ASSERT_NE(explosion, nullptr);
    ASSERT_NE(explosion->Pool(), nullptr);
    // The search above finds an effect by type only; the pool's template shows that it is the tank
    // explosion.
    EXPECT_EQ(explosion->Pool()->ObjectToPool(), engine::Resources::LoadTemplate(Corvane::kTankExplosionTemplatePath));
    EXPECT_EQ(explosion->transform()->Position(), explosionPoint);
    EXPECT_EQ(explosion->transform()->Rotation(), engine::QuaternionIdentity());

    events.clear();
    tank->TakeHit(10.0f, attacker);  // sinking: ignored
    EXPECT_TRUE(events.empty());
    StepSeconds(0.5f);
    EXPECT_EQ(level->GameState(), EGameState::Lose);
}

TEST_F(PlayerTankHealthTest, DeadTankCannotRiseAgainBeforeItIsRevived) {
    StartBattle();
    Rise();
    tank->TakeHit(200.0f, attacker);
    // Waits out the sink that the death started, so that the tank is in Cover, from where a living
    // tank could rise.
    StepSeconds(PlayerTank::CHANGE_TO_ATTACK_DURATION);
    events.clear();

    tank->ChangeToAttack();

    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tank->State(), EState::Cover);
}

TEST_F(PlayerTankHealthTest, ReviveRestoresHealthAndHidesBothEffectsButKeepsMagazineAndEnergy) {
    StartLevel();
    // One shot leaves 3 of 4 bullets and 1 energy. A refilled magazine would read 4, so a Revive
    // that touched it would show below.
    FireAndCover();  // starts the battle
    Rise();
    tank->TakeHit(200.0f, attacker);
    events.clear();

    tank->Revive();

    EXPECT_EQ(events, (Strings{"health 100"}));
    EXPECT_FALSE(DieShown());
    EXPECT_FALSE(LowHpShown());
    EXPECT_EQ(tank->BulletRemain(), 3);
    EXPECT_EQ(tank->Energy(), 1);
    EXPECT_EQ(tank->State(), EState::ChangeToCover);  // the zoom-out of the death still runs
}

TEST_F(PlayerTankHealthTest, ReviveDuringAReloadLetsItFinish) {
    StartLevel();
    // Four shots use up the magazine of 4 and the reload begins, which the progress below 1
    // confirms.
    for (int shot = 0; shot < 4; ++shot) FireAndCover();
    ASSERT_LT(tank->ReloadProgress(), 1.0f);

    tank->Revive();
    // The reload was already running before Revive, so a full RELOAD_TIME is enough for the rest
    // of it, unless Revive had started it over.
    StepSeconds(PlayerTank::RELOAD_TIME);

    EXPECT_EQ(tank->ReloadProgress(), 1.0f);
    EXPECT_EQ(tank->BulletRemain(), 4);
}

TEST_F(PlayerTankHealthTest, EnemiesAimAtMissPointsInCoverAndHitPointsOtherwise) {
    StartLevel();
    auto positions = [](const std::vector<engine::Ref<engine::Transform>>& points) {
        std::vector<engine::Vector3> result;
        for (const auto& point : points) result.push_back(point->Position());
        return result;
    };
    auto isOneOf = [](const engine::Vector3& p, const std::vector<engine::Vector3>& points) {
        return std::find(points.begin(), points.end(), p) != points.end();
    };
    // Both lists are taken once, before the tank sinks. The exact comparison in cover therefore
    // also needs the miss points to stay where they are while the tank goes down.
    const auto hits = positions(tank->_hitTargets);
    const auto misses = positions(tank->_missTargets);

    // The point is drawn at random, so ten draws give a wrong list more chances to show.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(isOneOf(tank->GetTargetPos(), hits));  // None
    tank->ChangeToCover();
    StepSeconds(PlayerTank::CHANGE_TO_ATTACK_DURATION);
    ASSERT_EQ(tank->State(), EState::Cover);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(isOneOf(tank->GetTargetPos(), misses));
    EXPECT_EQ(tank->AimTargetPos(), tank->_aimTarget->Position());

    tank->_missTargets.clear();
    // Caught by hand so that the message can be compared too; the failure line is reached only
    // when nothing is thrown.
    try {
        tank->GetTargetPos();
        ADD_FAILURE() << "an empty list gives no point";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Cannot select a random item from an empty list");
    }
}

}  // namespace
}  // namespace player_testing
