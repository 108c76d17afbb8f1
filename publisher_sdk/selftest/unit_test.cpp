/*
 * Runs the SDK's operations in one long sequence and logs a pass or fail line for each. Test asks
 * the guard, then starts Sequence, which awaits its steps one at a time: the counter checks
 * compare the player record before and after an operation, and another change in between would
 * spoil the comparison. RecordCheck holds the pattern the record checks share, while the login and
 * ad steps judge their own results. A failed or timed-out step is logged and the run goes on, but
 * an exception, such as CurrentUser's when there is no record, ends the run.
 */
#include "publisher_sdk/selftest/unit_test.h"

#include "engine/async/routine.h"
#include "engine/core/log.h"
#include "publisher_sdk/ads/orvex_support_ads.h"
#include "publisher_sdk/backend/fake_fixture_records.h"
#include "publisher_sdk/backend/orvex_login_support.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "publisher_sdk/selftest/self_test_guard.h"
#include "publisher_sdk/selftest/step_time_limit.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orvex::SDK {
namespace {

using Ads::OrvexBannerPosition;
using Ads::OrvexSupportAds;
using Ads::RewardAdsPosition;

// Waited before the steps logged as run with an expired token. They exercise expiry only if the
// token's lifetime is shorter than this.
constexpr float kTokenExpiryWaitSeconds = 6.0f;
constexpr float kWinLoseGapSeconds = 2.0f;

void Pass(const std::string& line) { engine::Log::Info(line); }
void Fail(const std::string& line) { engine::Log::Error(line); }

// Looked up anew on each call, so a check made after a login reads the record that is current
// then.
OrvexUser& CurrentUser() {
    OrvexUser* user = OrvexLoginSupport::User();
    if (user == nullptr) throw std::runtime_error("UnitTest: there is no player record to check");
    return *user;
}

// The two overloads reduce both kinds of reply to a plain bool, so RecordCheck needs a single
// form. In the second, a reply with no result counts as failure.
engine::Task<bool> Succeeded(engine::Task<OrvexResultRequest> operation) { co_return (co_await operation).isSuccess; }

engine::Task<bool> Succeeded(engine::Task<std::optional<OrvexResultRequest>> operation) {
    const std::optional<OrvexResultRequest> result = co_await operation;
    co_return result && result->isSuccess;
}

// The record checks' pattern: the operation's outcome; after a success a fresh login, which reloads
// the record from the backend, and then `holds` judges the reloaded record.
engine::Task<void> RecordCheck(std::string name, engine::Task<bool> operation, std::function<bool()> holds) {
    // Empty means the step limit passed, false means the operation failed; both end the check. A
    // timeout leaves two error lines, the one from WithinStepLimit and the fail line below.
    const std::optional<bool> succeeded = co_await WithinStepLimit(std::move(operation), name);
    if (!succeeded || !*succeeded) {
        Fail(name + " fail");
        co_return;
    }
    // The login gets a step limit of its own, so one record check can take up to about 80 s: 40
    // for the operation and 40 for the reload.
    const std::optional<OrvexResultRequest> login = co_await WithinStepLimit(OrvexLoginSupport::LoginAsync(), name);
    if (login && holds()) {
        Pass(name + " pass");
    } else {
        Fail(name + " fail");
    }
}

// T has to be written at the call, since it cannot be deduced from a lambda. It selects both the
// type GetConfig reads and the form in which the matcher receives the value.
template <class T>
void CheckConfig(const char* key, const std::function<bool(const GameConfigValue<T>&)>& matches) {
    if (matches(CurrentUser().GetConfig<T>(key))) {
        Pass(std::string("GameConfig ") + key + " pass");
    } else {
        Fail(std::string("GameConfig ") + key + " fail");
    }
}

}  // namespace

engine::Task<void> UnitTest::Test() {
    // This is not a coroutine: a refusal returns an already completed task, and Sequence, which
    // clears the device state, is not started.
    if (!SelfTestGuard::MayRun("UnitTest", allowRemoteBackend)) return engine::Task<void>::CompletedTask();
    return Sequence();
}

// The fixed pauses alone add up to 28 s: 6 before the third login, 6 + 2 in each of the two
// rounds, and 6 before the last data check.
engine::Task<void> UnitTest::Sequence() {
    // Must come before the first login, so that it starts without a stored token. The second login
    // then follows directly, and the third comes after the expiry wait.
    SelfTestGuard::ClearDeviceState();
    co_await TestLogin();
    engine::Log::Info("TestLogin with Token");
    co_await TestLogin();
    engine::Log::Info("TestLogin with Token Expried");
    co_await engine::RealSeconds(kTokenExpiryWaitSeconds);
    co_await TestLogin();
    // The ad steps follow the logins because the ad networks start on a successful login.
    co_await TestShowVideo(RewardAdsPosition::Normal);
    co_await TestShowVideo(RewardAdsPosition::Shop);
    co_await TestShowInterstitial();
    co_await TestLoadBanner();
    co_await TestShowTapJoy();
    co_await TestAddCoin();
    // The expiry wait stands directly before TestAddCoin, so that check is the one meant to meet
    // an expired token. The others follow without a further expiry wait.
    for (int round = 0; round < 2; ++round) {
        engine::Log::Info("TestLogin with Token Expried");
        co_await engine::RealSeconds(kTokenExpiryWaitSeconds);
        co_await TestAddCoin();
        co_await TestAddExp();
        co_await TestAddMoney();
        co_await TestSetLevelMapCurrentAync();
        co_await TestSetHighRecord();
        co_await TestSetWin();
        co_await engine::RealSeconds(kWinLoseGapSeconds);
        co_await TestSetLose();
    }
    co_await TestSetData();
    engine::Log::Info("TestLogin with Token Expried");
    co_await engine::RealSeconds(kTokenExpiryWaitSeconds);
    co_await TestSetData();
    TestParseGameConfig();
    TestGameConfig();
    // These handlers replace any added earlier and stay installed after the run. Nothing waits for
    // them: their lines appear when the probe next raises a transition.
    OrvexSupport::SetOnInternetConnected([] { engine::Log::Info("On Internet Conected Pass"); });
    OrvexSupport::SetOnInternetDisconnected([] { engine::Log::Info("On Internet Disconected Pass"); });
}

engine::Task<void> UnitTest::TestLogin() {
    const std::optional<OrvexResultRequest> result = co_await WithinStepLimit(OrvexSupport::LoginAsync(), "TestLogin");
    // A successful reply is not enough: the login state must also report the player as logged in.
    if (result && result->isSuccess && OrvexLoginSupport::IsLoggeds()) {
        Pass("TestLogin pass");
    } else {
        Fail("TestLogin fail");
    }
}

engine::Task<void> UnitTest::TestShowVideo(RewardAdsPosition position) {
    const std::optional<Ads::OrvexResutlAds> result =
        co_await WithinStepLimit(OrvexSupport::ShowVideoRewardAsync(position), "TestShowVideo");
    if (result && result->isSuccess) {
        Pass("TestShowVideo " + std::string(engine::EnumName(position)) + " pass");
    } else {
        Fail("TestShowVideo fali");
    }
}

engine::Task<void> UnitTest::TestShowInterstitial() {
    const std::optional<bool> shown =
        co_await WithinStepLimit(OrvexSupport::ShowInterstitialAdAsync(), "TestShowInterstitial");
    // Both outcomes go to the info log, here and in TestLoadBanner, so a failure shows up as an
    // error only when the step limit passed.
    engine::Log::Info(shown && *shown ? "TestShowInterstitial pass" : "TestShowInterstitial fail");
}

engine::Task<void> UnitTest::TestLoadBanner() {
    // Turns the two banner callbacks into one awaitable result. The callbacks hold copies of the
    // source, which share its task with the original.
    engine::TaskCompletionSource<bool> loaded;
    // Both slots are filled before ShowBanner, so an event raised during that call is not missed.
    // They stay in place afterwards, and TrySetResult lets later banner events pass without
    // effect.
    OrvexSupportAds::bannerOnAdLoadedEvent = [loaded]() mutable { loaded.TrySetResult(true); };
    OrvexSupportAds::bannerOnAdLoadFailedEvent = [loaded]() mutable { loaded.TrySetResult(false); };
    OrvexSupport::ShowBanner(OrvexBannerPosition::BOTTOM);
    const std::optional<bool> result = co_await WithinStepLimit(loaded.GetTask(), "LoadBanner");
    engine::Log::Info(result && *result ? "LoadBanner pass" : "LoadBanner fail");
}

engine::Task<void> UnitTest::TestShowTapJoy() {
    const std::optional<bool> shown = co_await WithinStepLimit(OrvexSupport::ShowTapJoyAsync(), "TestShowTapJoy");
    if (shown && *shown) {
        Pass("TestShowTapJoy Pass");
    } else {
        Fail("TestShowTapJoy Fail");
    }
}

engine::Task<void> UnitTest::TestAddCoin() {
    OrvexUser& user = CurrentUser();
    // Kept as a plain value because the record is reloaded in place, so reading the old balance
    // through it later would give the new one.
    const int32_t coin = user.Coin();
    // Compared in 64 bits because the sum may not fit in 32: 2147483600 + 100 is 2147483700, above
    // the maximum of 2147483647.
    const auto holds = [coin] { return static_cast<int64_t>(CurrentUser().Coin()) == int64_t{coin} + 100; };
    const engine::Task<void> check = RecordCheck("TestAddCoin", Succeeded(user.AddCoinAsync(100)), holds);
    co_await check;
}

engine::Task<void> UnitTest::TestAddExp() {
    OrvexUser& user = CurrentUser();
    const int32_t exp = user.Exp();
    const auto holds = [exp] { return static_cast<int64_t>(CurrentUser().Exp()) == int64_t{exp} + 100; };
    const engine::Task<void> check = RecordCheck("TestAddExp", Succeeded(user.AddExpAsync(100)), holds);
    co_await check;
}

engine::Task<void> UnitTest::TestAddMoney() {
    OrvexUser& user = CurrentUser();
    const int32_t money = user.Money();
    // Despite the test's name, the operation spends one unit: a balance of 10 must read 9 after
    // the reload.
    const auto holds = [money] { return static_cast<int64_t>(CurrentUser().Money()) == int64_t{money} - 1; };
    const engine::Task<void> check = RecordCheck("TestAddMoney", Succeeded(user.UseMoneyAsync(1)), holds);
    co_await check;
}

engine::Task<void> UnitTest::TestSetLevelMapCurrentAync() {
    OrvexUser& user = CurrentUser();
    const int32_t level = user.LevelMapCurrent();
    // The 4 is expected to be added to the level, not to replace it: from 3, the reloaded record
    // must read 7.
    const auto holds = [level] { return static_cast<int64_t>(CurrentUser().LevelMapCurrent()) == int64_t{level} + 4; };
    const engine::Task<void> check =
        RecordCheck("TestSetLevelMapCurrentAync", Succeeded(user.SetLevelMapCurrentAsync(4)), holds);
    co_await check;
}

engine::Task<void> UnitTest::TestSetHighRecord() {
    // An absolute value, unlike the counter checks: after passing 50, the reloaded record must
    // read exactly 100, so the result depends on what the backend holds for this player.
    const auto holds = [] { return CurrentUser().HightRecord() == 100; };
    const engine::Task<void> check =
        RecordCheck("TestSetHighRecord", Succeeded(CurrentUser().SetHighRecordAsync(50)), holds);
    co_await check;
}

engine::Task<void> UnitTest::TestSetWin() {
    OrvexUser& user = CurrentUser();
    const int32_t win = user.Win();
    // Passing true must raise the wins by one; TestSetLose passes false and expects the same of
    // the losses.
    const auto holds = [win] { return static_cast<int64_t>(CurrentUser().Win()) == int64_t{win} + 1; };
    const engine::Task<void> check = RecordCheck("TestSetWin", Succeeded(user.SetWinLoseAsync(true)), holds);
    co_await check;
}

engine::Task<void> UnitTest::TestSetLose() {
    OrvexUser& user = CurrentUser();
    const int32_t lose = user.Lose();
    const auto holds = [lose] { return static_cast<int64_t>(CurrentUser().Lose()) == int64_t{lose} + 1; };
    const engine::Task<void> check = RecordCheck("TestSetLose", Succeeded(user.SetWinLoseAsync(false)), holds);
    co_await check;
}

engine::Task<void> UnitTest::TestSetData() {
    const auto holds = [] {
        // With exceptions turned off, unreadable text gives a discarded value, which is not an
        // object. The lookup is then skipped and the check fails instead of throwing.
        const auto data = nlohmann::json::parse(CurrentUser().GameData(), nullptr, false);
        const auto member = data.is_object() ? data.find("data") : data.end();
        // Compares the one member instead of the whole text, so spacing or extra members in the
        // stored data do not matter.
        return member != data.end() && *member == "abc";
    };
    const engine::Task<void> check =
        RecordCheck("TestSetData", Succeeded(CurrentUser().SaveDataAsync(R"({"data":"abc"})")), holds);
    co_await check;
}

void UnitTest::TestParseGameConfig() {
    // Tests only that the conversion yields something; single values are checked in
    // TestGameConfig.
    if (CurrentUser().ParseGameConfigToObject<Root>()) {
        Pass("ParseGameConfigToObject pass");
    } else {
        Fail("ParseGameConfigToObject fail");
    }
}

void UnitTest::TestGameConfig() {
    CheckConfig<int32_t>("number1", [](int32_t value) { return value == 1; });
    // Exact comparison works here because the same decimal text, read as a double, rounds to the
    // same value as the literal.
    CheckConfig<double>("number2", [](double value) { return value == 2.2; });
    // This value and the next lie outside the 32-bit range, so they have to be read as int64_t.
    CheckConfig<int64_t>("number3", [](int64_t value) { return value == 999999999999; });
    CheckConfig<int64_t>("number4", [](int64_t value) { return value == -9999999999; });
    CheckConfig<double>("number5", [](double value) { return value == -2.2; });
    CheckConfig<std::string>("str1", [](const std::optional<std::string>& value) { return value == "abc"; });
    CheckConfig<std::string>(
        "str", [](const std::optional<std::string>& value) { return value == "abc,abc,abc,abc,abc,abc,abc,abc,abc"; });
    CheckConfig<bool>("isBool1", [](bool value) { return value; });
    CheckConfig<bool>("isBool2", [](bool value) { return !value; });
    // The three lists are judged by length alone, 3, 2 and 3 items; their contents are not
    // compared. An empty optional fails the check.
    CheckConfig<std::vector<JsonArrItem>>(
        "jsonArr", [](const std::optional<std::vector<JsonArrItem>>& value) { return value && value->size() == 3; });
    CheckConfig<std::vector<int32_t>>(
        "numberArr", [](const std::optional<std::vector<int32_t>>& value) { return value && value->size() == 2; });
    CheckConfig<std::vector<std::string>>(
        "strArr", [](const std::optional<std::vector<std::string>>& value) { return value && value->size() == 3; });
    CheckConfig<JsonItem>("jsonItem",
                          [](const std::optional<JsonItem>& value) { return value && value->number1 == 1; });
}

}  // namespace Orvex::SDK
