/*
 * Measures the tank's skill volley: when its bullets leave, where they are placed, what damage
 * they carry and how they return to the pool. FireVolley starts a volley directly and records each
 * bullet at the end of the frame it left in, so its pose is read before the physics moves it. The
 * last test goes through the tank instead, firing the whole magazine, to tie the volley's length
 * to the return to cover and the reload.
 */
#include "game/combat/player_bullet.h"
#include "tests/game/player/skill_volley_fixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace skill_testing {
namespace {

using Corvane::PlayerTank;
using EState = Corvane::PlayerTank::EState;
using Corvane::PlayerTankSkillHandler;
using Corvane::ShotData;

// Float sums of frame deltas against times worked out from them; positions read back from
// transforms.
constexpr float kTolerance = 1e-4f;

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Shots that differ only in their delays, with no offset, for tests that look at timing and not at
// position.
std::vector<ShotData> Shots(const std::vector<float>& delays) {
    std::vector<ShotData> shots;
    for (float delay : delays) shots.push_back({delay, {0.0f, 0.0f, 0.0f}});
    return shots;
}

class PlayerTankSkillHandlerTest : public SkillVolleyFixture {};

TEST_F(PlayerTankSkillHandlerTest, VolleyReportsTheSumOfItsDelaysAndFiresEachBulletWhenItIsDue) {
    struct Case {
        std::vector<float> delays;
        float frame;
        float duration;
        std::vector<float> firedAfter;
        const char* why;
    };
    // In the last case the bullets are due at 0.05, 0.1, 0.15 and 0.2 s, and each leaves in the
    // first 0.04 s frame that reaches its time: 0.08, 0.12, 0.16 and 0.2 s. Restarting the count
    // at each late frame would give 0.08, 0.16, 0.24 and 0.32 s instead.
    const Case cases[] = {
        {{0.1f, 0.2f, 0.2f}, kFrame, 0.5f, {0.1f, 0.3f, 0.5f}, "each delay counts from the bullet before"},
        {{}, kFrame, 0.0f, {}, "an empty volley fires nothing"},
        {{0.0f, 0.1f, 0.0f}, kFrame, 0.1f, {0.0f, 0.1f, 0.1f}, "a zero delay fires with the bullet before"},
        {{0.05f, 0.05f, 0.05f, 0.05f},
         0.04f,
         0.2f,
         {0.08f, 0.12f, 0.16f, 0.2f},
         "frames longer than the delays: late frames do not add up, the last bullet leaves on time"},
    };
    auto* skill = StartWithModel(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        skill->_shotDatas = Shots(c.delays);
        // A negative start value cannot be mistaken for a reported duration, which matters for the
        // empty volley, where 0 is the right answer.
        float duration = -1.0f;
        const auto fired = FireVolley(*skill, *ShellPool(), 40, c.frame, &duration);

        EXPECT_NEAR(duration, c.duration, 1e-6f);
        ASSERT_EQ(fired.size(), c.firedAfter.size());
        for (size_t i = 0; i < fired.size(); ++i) EXPECT_NEAR(fired[i].after, c.firedAfter[i], kTolerance) << i;
    }
}

TEST_F(PlayerTankSkillHandlerTest, EachBulletTakesTheCameraPoseOfItsOwnFrameWithItsOffsetAndTheSkillDamage) {
    auto* skill = StartWithModel(0);
    const engine::Vector3 offsets[] = {{0.5f, -0.3f, 0.0f}, {-0.5f, 0.2f, 0.25f}};
    skill->_shotDatas = {{0.1f, offsets[0]}, {0.2f, offsets[1]}};
    auto* probe = Spawn<CameraPoseProbe>("Probe");
    Step();
    // The shot is fired between frames, so the number of poses noted so far is the index of the
    // pose from the first frame after it.
    const size_t shotFrame = probe->poses.size();

    const auto fired = FireVolley(*skill, *ShellPool(), 18);

    ASSERT_EQ(fired.size(), 2u);
    const size_t frames[] = {shotFrame + 5, shotFrame + 17};  // the 6th and 18th frames: 0.1 and 0.3 s
    // The first bullet's kick has tilted the camera by the time the second leaves.
    EXPECT_GT(glm::length(probe->poses.at(frames[0]).forward - probe->poses.at(frames[1]).forward), 1e-3f);
    for (size_t i = 0; i < fired.size(); ++i) {
        SCOPED_TRACE(i);
        const CameraPoseProbe::Pose& pose = probe->poses.at(frames[i]);
        ExpectNear(fired[i].position, pose.position + offsets[i]);  // the offset in world axes
        ExpectNear(fired[i].forward, pose.forward);
        const auto* shell = fired[i].bullet->GetComponent<Corvane::PlayerBullet>();
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ(shell->Damage(), Corvane::SKILL_DAMAGE);  // not the model's attack of 10
        EXPECT_EQ(shell->Owner(), tank->transform());
    }
}

TEST_F(PlayerTankSkillHandlerTest, VolleyBulletsGoBackToTheLevelPoolAndAreReusedNotRebuilt) {
    auto* skill = StartWithModel(0);
    // Thirty frames are 0.5 s, enough for row 0's last bullet at 0.4 s.
    const auto first = FireVolley(*skill, *ShellPool(), 30);
    ASSERT_EQ(first.size(), 3u);

    StepSeconds(3.0f);  // past the shells' lifetime: nothing stands in their way here
    EXPECT_TRUE(ShellPool()->ActiveObjects().empty());
    EXPECT_EQ(ShellPool()->IdleObjects().size(), 3u);
    const auto second = FireVolley(*skill, *ShellPool(), 30);

    ASSERT_EQ(second.size(), 3u);
    for (const FiredBullet& again : second) {
        // Compared by object and not by position in the list, since the order in which the pool
        // hands out idle bullets does not matter here.
        const bool reused = std::any_of(first.begin(), first.end(),
                                        [&](const FiredBullet& before) { return before.bullet == again.bullet; });
        EXPECT_TRUE(reused);
    }
    EXPECT_EQ(ShellPool()->ActiveObjects().size() + ShellPool()->IdleObjects().size(), 3u);
    // The volley's pool is the one the tank's own shells use: made once, on the first frame.
    EXPECT_EQ(log().Count("Create pool PlayerBullet"), 1);
}

TEST_F(PlayerTankSkillHandlerTest, TankDestroyedDuringAVolleyFiresNoMoreBullets) {
    auto* skill = StartWithModel(0);
    skill->_shotDatas = Shots({0.1f, 0.2f, 0.2f});
    // Six frames are 0.1 s, so one bullet has left and two are still due, at 0.3 and 0.5 s; the
    // second stepped below covers both.
    ASSERT_EQ(FireVolley(*skill, *ShellPool(), 6).size(), 1u);

    engine::Destroy(tank->gameObject());  // the shop swapping the model, say
    StepSeconds(1.0f);

    EXPECT_EQ(ShellPool()->ActiveObjects().size() + ShellPool()->IdleObjects().size(), 1u);
}

TEST_F(PlayerTankSkillHandlerTest, FullMagazineEndsWithTheModelsVolleyAndTheTankStaysUpUntilItsLastShellLeft) {
    StartWithModel(0);
    for (int shot = 0; shot < 3; ++shot) FireAndCover();
    StepSeconds(3.0f);  // the three shells are back in the pool
    ASSERT_TRUE(ShellPool()->ActiveObjects().empty());
    // The callback is added after the three ordinary shots, whose returns to cover would otherwise
    // set the time too early.
    float coverAt = -1.0f;
    PlayerTank::OnStateChanged.Add([&](EState state) {
        if (state == EState::ChangeToCover) coverAt = engine::Time::ScaledTime();
    });
    AimAndFire();
    const float shotAt = engine::Time::ScaledTime();
    ASSERT_EQ(tank->BulletRemain(), 0);
    EXPECT_EQ(tank->Energy(), 0);

    // The count of bullets already seen can be 0 only because the pool was found empty above; a
    // leftover shell would be taken for part of the volley. Sixty frames also take in the return
    // to cover at 0.4 + 0.5 = 0.9 s.
    const auto volley = WatchBullets(*ShellPool(), 60, kFrame, shotAt, 0);

    // Row 0's volley: three shells at 0.1, 0.25 and 0.4 s, the tank exposed until 0.5 s after the last.
    ASSERT_EQ(volley.size(), 3u);
    const float expected[] = {0.1f, 0.25f, 0.4f};
    for (size_t i = 0; i < volley.size(); ++i) {
        EXPECT_NEAR(volley[i].after, expected[i], kTolerance) << i;
        EXPECT_EQ(volley[i].bullet->GetComponent<Corvane::PlayerBullet>()->Damage(), Corvane::SKILL_DAMAGE);
    }
    EXPECT_NEAR(coverAt - shotAt, 0.4f + PlayerTank::DELAY_AFTER_SHOT, kTolerance);
    ASSERT_TRUE(StepUntil([&] { return tank->BulletRemain() == PlayerTank::MAX_BULLET_COUNT; }, 200));
    EXPECT_EQ(log().CountContaining("no skill volley"), 0);
}

}  // namespace
}  // namespace skill_testing
