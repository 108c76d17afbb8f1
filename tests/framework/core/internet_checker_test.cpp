/*
 * Drives the connectivity checker by changing the platform's reachability setting and stepping
 * frames. The fixture records each status event with its real time, so the tests can check which
 * changes were announced and how soon. The status starts as false, and an event follows only when
 * a poll finds a different value.
 */
#include "framework/core/internet_checker.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Mosskit::InternetChecker;

class InternetCheckerTest : public testing_support::WorldFixture {
protected:
    InternetCheckerTest() {
        InternetChecker::OnStatusChanged.Add([this](bool status) {
            changes.push_back(status);
            changeTimes.push_back(engine::Time::RealtimeSinceStartup());
        });
    }

    // The settings are copied, changed in one field and written back, which leaves the other
    // platform settings as they were.
    void SetReachable(bool reachable) {
        engine::Platform& platform = world().System<engine::Platform>();
        engine::PlatformSettings settings = platform.Settings();
        settings.internetReachable = reachable;
        platform.SetSettings(settings);
    }

    std::vector<bool> changes;
    std::vector<double> changeTimes;
};

TEST_F(InternetCheckerTest, OnlineAtStartRaisesTrueOnTheFirstFrame) {
    auto* checker = Spawn<InternetChecker>("InternetChecker");
    // Spawning alone does not poll; the status is still false until a frame runs.
    EXPECT_FALSE(checker->InternetStatus());

    Step();

    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_TRUE(checker->InternetStatus());
    StepSeconds(3.0f);
    EXPECT_EQ(changes.size(), 1u);  // no change, no event
}

// Being offline matches the initial status, so there is no change to announce until the connection
// appears.
TEST_F(InternetCheckerTest, OfflineAtStartRaisesNothingUntilOnline) {
    SetReachable(false);
    auto* checker = Spawn<InternetChecker>("InternetChecker");
    StepSeconds(2.5f);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(checker->InternetStatus());

    SetReachable(true);
    StepSeconds(1.0f);

    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(InternetCheckerTest, GoingOfflineAndBackIsSeenWithinASecondAlsoAtTimeScaleZero) {
    Spawn<InternetChecker>("InternetChecker");
    Step();
    // Scaled time now stands still, so a wait measured in it would never finish. Polling has to
    // follow real time.
    engine::Time::SetTimeScale(0.0f);

    StepSeconds(0.5f);
    SetReachable(false);
    const double offlineAt = engine::Time::RealtimeSinceStartup();
    StepSeconds(1.0f);
    SetReachable(true);
    const double onlineAt = engine::Time::RealtimeSinceStartup();
    StepSeconds(1.0f);

    ASSERT_EQ(changes, (std::vector<bool>{true, false, true}));
    // Polls fall on whole seconds of real time; a frame is the tolerance.
    EXPECT_LE(changeTimes[1] - offlineAt, 1.0 + kFrame);
    EXPECT_LE(changeTimes[2] - onlineAt, 1.0 + kFrame);
}

// Deactivation ends the polling and freezes the last known status: it stays true although the
// platform is now unreachable.
TEST_F(InternetCheckerTest, PollingEndsWhenTheObjectIsDeactivated) {
    auto* checker = Spawn<InternetChecker>("InternetChecker");
    Step();
    checker->gameObject()->SetActive(false);
    SetReachable(false);
    StepSeconds(3.0f);

    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_TRUE(checker->InternetStatus());
}

}  // namespace
