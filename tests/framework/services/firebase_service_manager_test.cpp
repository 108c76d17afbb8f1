/*
 * Checks the start-up of the Firebase service through its static functions, in the editor and on a
 * device. Callbacks handed to CheckAndTryInit are queued until start-up completes, which happens
 * within the first call in the editor and not at all on a device. The state is static, yet each
 * test expects to begin uninitialised.
 */
#include "framework/services/firebase_service_manager.h"

#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

namespace {

using Mosskit::FirebaseService::FirebaseServiceManager;

class FirebaseServiceManagerTest : public testing_support::WorldFixture {
protected:
    // Changes a copy of the current settings, so the fixture's other platform values stay. It has
    // to run before the first CheckAndTryInit, which decides how start-up goes.
    void RunInEditor() {
        engine::Platform& platform = world().System<engine::Platform>();
        engine::PlatformSettings settings = platform.Settings();
        settings.isEditor = true;
        platform.SetSettings(settings);
    }
};

TEST_F(FirebaseServiceManagerTest, OnADeviceTheStartUpNeverCompletesAndNoCallbackIsCalled) {
    int calls = 0;
    FirebaseServiceManager::CheckAndTryInit([&] { ++calls; });
    FirebaseServiceManager::CheckAndTryInit([&] { ++calls; });
    // Gives a delayed completion time to happen; the third request then shows that asking again
    // later does not help either.
    StepSeconds(5.0f);
    FirebaseServiceManager::CheckAndTryInit([&] { ++calls; });

    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(FirebaseServiceManager::IsInitialized());
}

TEST_F(FirebaseServiceManagerTest, InTheEditorTheFirstCallCompletesAndLaterOnesAnswerAtOnce) {
    RunInEditor();
    int first = 0;
    int second = 0;
    int askedAgain = 0;
    // The nested request is made while the first callback is still running. It has to be answered
    // directly: joining the queue being run could lose it or disturb the iteration.
    FirebaseServiceManager::CheckAndTryInit([&] {
        ++first;
        // Already initialised while the queue runs.
        FirebaseServiceManager::CheckAndTryInit([&] { ++askedAgain; });
    });
    EXPECT_TRUE(FirebaseServiceManager::IsInitialized());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(askedAgain, 1);

    FirebaseServiceManager::CheckAndTryInit([&] { ++second; });
    FirebaseServiceManager::CheckAndTryInit();  // no callback: nothing to call

    EXPECT_EQ(first, 1);  // the queue is not run again
    EXPECT_EQ(second, 1);
}

TEST_F(FirebaseServiceManagerTest, AFirstCallWithoutCallbackStillStartsUp) {
    RunInEditor();
    FirebaseServiceManager::CheckAndTryInit();
    EXPECT_TRUE(FirebaseServiceManager::IsInitialized());
}

}  // namespace
