#pragma once

#include "engine/async/task.h"
#include "engine/core/behaviour.h"
#include "publisher_sdk/ads/orvex_resutl_ads.h"

namespace Orvex::SDK {

// The SDK's scripted self-test: a fixed sequence of SDK operations against the backend (or the
// fake one) that logs one pass or fail line per check. A pass line is a plain log line and a fail
// line an error line unless a check says otherwise. It clears the device's stored state first, so
// it runs only where SelfTestGuard allows. Every check waits for its operation at most the step
// limit (kSelfTestStepLimitSeconds of real time), then fails and the sequence goes on.
class UnitTest final : public engine::Behaviour {
public:
    // Run even when the backend is neither the fake one nor on a loopback address.
    bool allowRemoteBackend = false;

    // Runs the whole sequence; completes when it has ended. An error raised by a check's operation
    // ends the sequence there and fails the task. The sequence does not touch this component after
    // it has started, so it outlives it.
    engine::Task<void> Test();

    // The checks, each an operation of its own on the current player record and the facade.
    static engine::Task<void> TestLogin();
    static engine::Task<void> TestShowVideo(Ads::RewardAdsPosition position);
    static engine::Task<void> TestShowInterstitial();
    static engine::Task<void> TestLoadBanner();
    static engine::Task<void> TestShowTapJoy();
    static engine::Task<void> TestAddCoin();
    static engine::Task<void> TestAddExp();
    static engine::Task<void> TestAddMoney();
    static engine::Task<void> TestSetLevelMapCurrentAync();
    static engine::Task<void> TestSetHighRecord();
    static engine::Task<void> TestSetWin();
    static engine::Task<void> TestSetLose();
    static engine::Task<void> TestSetData();
    static void TestParseGameConfig();
    static void TestGameConfig();

private:
    static engine::Task<void> Sequence();
};

}  // namespace Orvex::SDK
