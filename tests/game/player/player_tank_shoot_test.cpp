#include "engine/physics/rigidbody.h"
#include "tests/game/player/player_tank_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace player_testing {
namespace {

using Corvane::EGameState;
using Corvane::PlayerTank;
using Strings = std::vector<std::string>;

// Float sums of 1/60 s frames against the positions and directions worked out from them.
constexpr float kTolerance = 1e-4f;

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

class PlayerTankShootTest : public PlayerTankFixture {};

TEST_F(PlayerTankShootTest, FirstFrameTakesHealthAndDamageFromItsRowAndFillsTheMagazine) {
    // Row 1 is used because its 150 health differs from row 0's, so a tank that ignored its index
    // would be noticed.
    MakeTank(1);
    Step();

    EXPECT_EQ(tank->TankIndex(), 1);
    EXPECT_EQ(tank->MaxHealth(), 150.0f);
    EXPECT_EQ(tank->CurHealth(), 150.0f);
    EXPECT_EQ(tank->BulletRemain(), 4);
    EXPECT_EQ(tank->Energy(), 0);
    EXPECT_EQ(tank->ReloadProgress(), 1.0f);
    EXPECT_EQ(tank->State(), EState::None);
    EXPECT_EQ(events, (Strings{"health 150", "bullets 4"}));
    EXPECT_TRUE(progress.empty());
}

TEST_F(PlayerTankShootTest, FullMagazineFiresThreeShellsFromTheCameraThenTheVolley) {
    StartLevel();
    for (int shot = 1; shot <= 3; ++shot) {
        SCOPED_TRACE(shot);
        AimAndFire();
        Corvane::PlayerBullet* shell = LastShell();
        ASSERT_NE(shell, nullptr);
        // Placed this frame, not yet moved by the physics; the offset is in world axes.
        ExpectNear(shell->transform()->Position(), aimedFrom + tank->_shootOffset);
        ExpectNear(shell->transform()->Forward(), aimedForward);
        EXPECT_EQ(shell->Damage(), 10.0f);
        EXPECT_EQ(shell->Owner(), tank->transform());
        EXPECT_EQ(tank->Energy(), shot);
        EXPECT_EQ(tank->BulletRemain(), 4 - shot);
        // The next shot needs the tank back in cover, since aiming starts from there; 300 frames
        // are 5 s, a limit and not an expected time.
        ASSERT_TRUE(StepUntil([&] { return tank->State() == EState::Cover; }, 300));
    }
    // Active and idle objects are added up because earlier shells may go back to the pool between
    // the two reads, which moves them from one list to the other without changing the sum.
    const size_t shells = ShellPool()->ActiveObjects().size() + ShellPool()->IdleObjects().size();
    AimAndFire();

    EXPECT_EQ(skill->volleys, 1);
    EXPECT_EQ(ShellPool()->ActiveObjects().size() + ShellPool()->IdleObjects().size(), shells);  // no shell
    EXPECT_EQ(tank->Energy(), 0);
    EXPECT_EQ(tank->BulletRemain(), 0);
    const Strings rise{"state ChangeToAttack", "state Attack"};
    const Strings sink{"state ChangeToCover", "state Cover"};
    Strings expected;
    // Each shell adds seven entries: two for the rise, three for the shot, two for the sink. With
    // the five of the volley shot, which ends before its sink, that makes 3 * 7 + 5 = 26 events in
    // a fixed order.
    for (const auto& [energy, bullets] : std::vector<std::pair<int, int>>{{1, 3}, {2, 2}, {3, 1}}) {
        expected.insert(expected.end(), rise.begin(), rise.end());
        expected.insert(expected.end(),
                        {"state Shoot", "energy " + std::to_string(energy), "bullets " + std::to_string(bullets)});
        expected.insert(expected.end(), sink.begin(), sink.end());
    }
    expected.insert(expected.end(), rise.begin(), rise.end());
    expected.insert(expected.end(), {"state Shoot", "energy 0", "bullets 0"});
    EXPECT_EQ(events, expected);
}

TEST_F(PlayerTankShootTest, LastShotWaitsForTheVolleyThenCoversSmokesAndReloadsToExactlyOne) {
    StartLevel();
    for (int shot = 0; shot < 3; ++shot) FireAndCover();
    engine::ParticleSystem* smoke = tank->_barrelSmokeVFXs.front().Get();
    // Stopped by hand so the checks below can tell when it starts again: still stopped during the
    // wait, playing at the return to cover.
    smoke->Stop();
    skill->duration = 0.5f;
    float coverAt = -1.0f;
    float fullAt = -1.0f;
    PlayerTank::OnStateChanged.Add([&](EState state) {
        if (state == EState::ChangeToCover) coverAt = engine::Time::ScaledTime();
    });
    PlayerTank::OnBulletRemainChanged.Add([&](int32_t bullets) {
        if (bullets == PlayerTank::MAX_BULLET_COUNT) fullAt = engine::Time::ScaledTime();
    });
    AimAndFire();
    const float shotAt = engine::Time::ScaledTime();
    // Emptied at the shot, so that the first entry to appear marks the start of the reload.
    progress.clear();

    // The volley's 0.5 s and the 0.5 s delay after it make 60 frames. Stepping 58 of them stops
    // just short of the return to cover, which the next wait then finds within its 10 frames.
    StepSeconds(0.5f + PlayerTank::DELAY_AFTER_SHOT - 2 * kFrame);
    EXPECT_EQ(tank->State(), EState::Shoot);
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(smoke->IsStopped());

    ASSERT_TRUE(StepUntil([&] { return coverAt >= 0.0f; }, 10));
    EXPECT_NEAR(coverAt - shotAt, 1.0f, kTolerance);
    EXPECT_TRUE(smoke->IsPlaying());
    ASSERT_FALSE(progress.empty());  // the reload began with the return to cover
    EXPECT_EQ(tank->BulletRemain(), 0);

    ASSERT_TRUE(StepUntil([&] { return fullAt >= 0.0f; }, 400));
    // A tween takes its first step in the frame that makes it, so the 2 s end one frame early.
    EXPECT_NEAR(fullAt - coverAt, PlayerTank::RELOAD_TIME - kFrame, kTolerance);
    EXPECT_GT(progress.front(), 0.0f);
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_EQ(progress.back(), 1.0f);  // exactly: the HUD offers the aim button only then
    EXPECT_EQ(tank->ReloadProgress(), 1.0f);
    EXPECT_EQ(tank->BulletRemain(), 4);
    EXPECT_EQ(events.back(), "bullets 4");
}

TEST_F(PlayerTankShootTest, ReleaseBeforeTheZoomInCompletesGoesBackToCoverWithoutAShot) {
    StartLevel();
    tank->ChangeToAttack();
    Press();
    // Five frames are about 0.083 s, so the release comes during the rise; the event list below
    // has no "state Attack" for that reason.
    Step(5);
    Release();
    StepSeconds(1.0f);

    EXPECT_EQ(events, (Strings{"state ChangeToAttack", "state ChangeToCover", "state Cover"}));
    EXPECT_EQ(tank->BulletRemain(), 4);
    EXPECT_EQ(level->GameState(), EGameState::Neutral);
    EXPECT_EQ(log().CountContaining("Create pool"), 0);
}

TEST_F(PlayerTankShootTest, FirstShotInNeutralStartsTheBattleBeforeTheShellLeaves) {
    StartLevel();
    // Recorded from inside the callback, so the entry's place among the events shows that the
    // battle begins ahead of the shot's own state change.
    Corvane::GameManager::OnGameStateChanged.Add([&](EGameState state) {
        // No pool yet, so no shell either.
        const bool shellsExist = engine::World::Current().FindObjectOfType<Corvane::PlayerBullet>() != nullptr;
        Record("level " + engine::EnumName(state) + (shellsExist ? " after the shell" : ""));
    });
    AimAndFire();

    EXPECT_EQ(events, (Strings{"state ChangeToAttack", "state Attack", "level Battle", "state Shoot", "energy 1",
                               "bullets 3"}));
    EXPECT_EQ(log().Count("Create pool PlayerBullet"), 1);
}

TEST_F(PlayerTankShootTest, TankMadeDuringABattleMakesItsShellPoolAtItsFirstShot) {
    StartLevel();
    // With the battle already on, the shot brings no change of level state, yet the pool has to be
    // there in time for the shell.
    level->Battle();
    AimAndFire();

    ASSERT_NE(LastShell(), nullptr);
    EXPECT_EQ(log().Count("Create pool PlayerBullet"), 1);
    EXPECT_EQ(tank->BulletRemain(), 3);
}

TEST_F(PlayerTankShootTest, ShotWithAnEmptyMagazineIsIgnored) {
    StartLevel();
    for (int shot = 0; shot < 4; ++shot) {
        AimAndFire();
        // A pause of 1.5 s is longer than the 0.5 s delay after a shot but shorter than that delay
        // plus the 2 s reload, so the magazine is still empty after the fourth shot.
        StepSeconds(1.5f);
    }
    ASSERT_EQ(tank->BulletRemain(), 0);  // reloading
    events.clear();

    // Called directly instead of through a gesture, so the refusal has to come from Shoot itself.
    tank->Shoot();

    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tank->BulletRemain(), 0);
    EXPECT_EQ(skill->volleys, 1);
}

TEST_F(PlayerTankShootTest, ReleaseWithAnEmptyMagazineGoesBackToCoverAsAfterAShotAndLeavesTheReload) {
    StartLevel();
    for (int shot = 0; shot < 4; ++shot) FireAndCover();
    ASSERT_EQ(tank->BulletRemain(), 0);
    ASSERT_LT(tank->ReloadProgress(), 1.0f);  // reloading
    // The rise and the release must both fit into the running 2 s reload; with a filled magazine
    // the release would be an ordinary shot.
    tank->ChangeToAttack();
    StepSeconds(PlayerTank::CHANGE_TO_ATTACK_DURATION);
    ASSERT_EQ(tank->State(), EState::Attack);
    float coverAt = -1.0f;
    PlayerTank::OnStateChanged.Add([&](EState state) {
        if (state == EState::ChangeToCover) coverAt = engine::Time::ScaledTime();
    });
    events.clear();
    progress.clear();

    Press();
    Release();
    const float releasedAt = engine::Time::ScaledTime();
    ASSERT_TRUE(StepUntil([&] { return tank->State() == EState::Cover; }, 300));

    EXPECT_NEAR(coverAt - releasedAt, PlayerTank::DELAY_AFTER_SHOT, kTolerance);
    EXPECT_EQ(events, (Strings{"state Shoot", "state ChangeToCover", "state Cover"}));  // nothing fired or counted
    EXPECT_EQ(skill->volleys, 1);
    const float health = tank->CurHealth();
    tank->TakeHit(10.0f, nullptr);  // in cover again: ignored
    EXPECT_EQ(tank->CurHealth(), health);
    // The running reload goes on to its end, once.
    ASSERT_TRUE(StepUntil([&] { return tank->BulletRemain() == PlayerTank::MAX_BULLET_COUNT; }, 300));
    // Another full reload time passes after the magazine is filled. If the empty release had
    // started a second reload, it would show up here as progress falling back or as a second
    // "bullets 4".
    StepSeconds(PlayerTank::RELOAD_TIME);
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_EQ(std::count(events.begin(), events.end(), "bullets 4"), 1);
}

TEST_F(PlayerTankShootTest, TankWithoutAVolleyLogsAtItsLastShotAndStillReloads) {
    StartLevel(false);
    // Three ordinary shots do not need the volley, so its absence must not be logged until the
    // fourth.
    for (int shot = 0; shot < 3; ++shot) FireAndCover();
    EXPECT_EQ(log().CountContaining("The player tank has no skill volley: its last shot fires nothing"), 0);

    AimAndFire();
    EXPECT_EQ(log().CountContaining("The player tank has no skill volley: its last shot fires nothing"), 1);
    EXPECT_EQ(tank->Energy(), 0);
    EXPECT_EQ(tank->BulletRemain(), 0);

    // No volley to wait for: back to cover after the plain delay, then the reload.
    StepSeconds(PlayerTank::DELAY_AFTER_SHOT);
    EXPECT_EQ(tank->State(), EState::ChangeToCover);
    // Counted from the start of the sink, because the reload begins with ChangeToCover and not
    // when the tank has reached Cover.
    StepSeconds(PlayerTank::RELOAD_TIME);
    EXPECT_EQ(tank->BulletRemain(), 4);
    EXPECT_EQ(tank->ReloadProgress(), 1.0f);
}

}  // namespace
}  // namespace player_testing
