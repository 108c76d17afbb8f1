/*
 * Checks the life of a remote config component: its first frame registers the defaults with the
 * static service and subscribes to fetch and connection events, and its destruction takes those
 * handlers off again. Between the two, GetValue answers from the defaults, since no fetch takes
 * place. The service and the connection checker are shared static state, so the tests look at
 * handler counts there to see what a component added or left behind.
 */
#include "framework/services/remote_config.h"

#include "engine/core/game_object.h"
#include "framework/core/internet_checker.h"
#include "framework/services/firebase_remote_config_service.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

namespace {

using Mosskit::InternetChecker;
using Mosskit::ValueDictionary;
using Mosskit::FirebaseService::FirebaseRemoteConfigService;
using Mosskit::FirebaseService::RemoteConfig;

// An app's configuration: two defaults and a count of fetch results.
class AppRemoteConfig final : public RemoteConfig {
public:
    // Counts calls of the override below, which shows that the base subscribed and forwards the
    // event to the derived class.
    int fetchResults = 0;

protected:
    // One number and one text, so the lookups also show that a value keeps its type.
    ValueDictionary GetDefaultsDic() override { return {{"reward", 100}, {"mode", "hard"}}; }
    void FirebaseRemoteConfigService_OnFetchSuccess() override { ++fetchResults; }
};

class RemoteConfigTest : public testing_support::WorldFixture {};

TEST_F(RemoteConfigTest, FirstFrameRegistersTheDefaultsAndListens) {
    auto* config = Spawn<AppRemoteConfig>("RemoteConfig");
    EXPECT_TRUE(FirebaseRemoteConfigService::GetValue("reward").is_null());  // not before its first frame

    Step();

    EXPECT_EQ(FirebaseRemoteConfigService::GetValue("reward"), 100);
    EXPECT_EQ(FirebaseRemoteConfigService::GetValue("mode"), "hard");
    EXPECT_TRUE(FirebaseRemoteConfigService::GetValue("missing").is_null());
    EXPECT_EQ(InternetChecker::OnStatusChanged.Count(), 1u);
    FirebaseRemoteConfigService::OnFetchSuccess.Invoke();
    EXPECT_EQ(config->fetchResults, 1);  // the app's override receives the event
}

TEST_F(RemoteConfigTest, NothingIsFetched) {
    Spawn<AppRemoteConfig>("RemoteConfig");
    StepSeconds(3.0f);

    EXPECT_FALSE(FirebaseRemoteConfigService::FetchDataAsync().IsValid());
    EXPECT_FALSE(FirebaseRemoteConfigService::IsInitialized());
    EXPECT_FALSE(FirebaseRemoteConfigService::IsFetching());
    EXPECT_FALSE(FirebaseRemoteConfigService::IsFetchSuccess());
}

TEST_F(RemoteConfigTest, WithoutAutoInitItSubscribesToNothing) {
    auto* config = engine::GameObject::Create("RemoteConfig")->AddComponent<AppRemoteConfig>();
    // Has to be cleared before the first step, because that frame is where the subscription would
    // happen.
    config->_autoInitAtStart = false;
    Step(3);

    EXPECT_TRUE(FirebaseRemoteConfigService::OnFetchSuccess.Empty());
    EXPECT_TRUE(InternetChecker::OnStatusChanged.Empty());
    EXPECT_TRUE(FirebaseRemoteConfigService::GetValue("reward").is_null());
}

TEST_F(RemoteConfigTest, DestroyRemovesOnlyItsOwnHandlers) {
    int others = 0;
    // A handler of someone else, added first. It has to survive, so clearing the whole event on
    // destruction would fail this test.
    FirebaseRemoteConfigService::OnFetchSuccess.Add([&] { ++others; });
    auto* started = Spawn<AppRemoteConfig>("Started");
    // Gives only the first component its first frame; the second is spawned afterwards and
    // destroyed without having subscribed.
    Step();
    auto* neverStarted = Spawn<AppRemoteConfig>("NeverStarted");
    engine::Destroy(neverStarted->gameObject());  // before its first frame: nothing to remove
    engine::Destroy(started->gameObject());
    // The checks wait for one more step, so they do not depend on destruction taking effect within
    // the Destroy call.
    Step();

    EXPECT_TRUE(InternetChecker::OnStatusChanged.Empty());
    ASSERT_EQ(FirebaseRemoteConfigService::OnFetchSuccess.Count(), 1u);
    FirebaseRemoteConfigService::OnFetchSuccess.Invoke();
    EXPECT_EQ(others, 1);
}

}  // namespace
