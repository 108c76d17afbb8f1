/*
 * Checks how the tracking manager collects adapters, starts them and routes events, ad impressions
 * and purchases to them. Adapters are placed on or below the root object first; adding the manager
 * registers them by kind, Init starts them, and after that the track calls reach those that are
 * initialised. Recording adapters write to one shared journal, which shows the order across
 * adapters, while the captured log shows what was reported as text. Most tests compare both in
 * full, so an extra call or log line fails as well as a missing one.
 */
#include "framework/services/tracking_manager.h"

#include "engine/core/game_object.h"
#include "framework/services/ads_records.h"
#include "framework/services/iap_revenue_data.h"
#include "framework/services/tracking_adapters.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mosskit::ValueDictionary;
using Mosskit::IAP::IAPRevenueData;
using Mosskit::Tracking::AdjustAnalyticsAdapter;
using Mosskit::Tracking::ETrackingAdapterType;
using Mosskit::Tracking::FirebaseAnalyticsAdapter;
using Mosskit::Tracking::TrackingAdapterBase;
using Mosskit::Tracking::TrackingAdapterConfig;
using Mosskit::Tracking::TrackingManager;

// A service stand-in: its kind is set by the test, it becomes initialised in Init when `ready`, and
// it writes each call into a journal shared by all adapters of a test, so order shows.
class RecordingAdapter final : public TrackingAdapterBase {
public:
    // The manager files adapters under this value when it wakes, so it has to be set before then.
    ETrackingAdapterType kind = ETrackingAdapterType::FirebaseAnalytics;
    // When false, Init leaves the adapter registered but uninitialised, which is how the tests get
    // one that is known yet receives nothing.
    bool ready = true;
    // Not owned and null until assigned; Write uses it without a check, so an adapter made without
    // AddRecorder needs it set before the first report.
    std::vector<std::string>* journal = nullptr;
    int inits = 0;

    ETrackingAdapterType AdapterType() const override { return kind; }
    // The count grows whether or not the adapter becomes ready, so the tests can tell "asked
    // again" from "skipped".
    void Init(const TrackingAdapterConfig& config) override {
        TrackingAdapterBase::Init(config);
        ++inits;
        if (ready) SetIsInitialized(true);
    }

protected:
    void TrackEventSDK(std::string_view eventName) override { Write("event", eventName); }
    // The number of parameters goes into the entry, so a dictionary that arrives incomplete shows:
    // two parameters give "event+2", while the other overload writes plain "event".
    void TrackEventSDK(std::string_view eventName, const ValueDictionary& parameters) override {
        Write("event+" + std::to_string(parameters.Count()), eventName);
    }
    void TrackAdImpressionSDK(std::string_view eventName, const Mosskit::Ads::AdsRevenueData&) override {
        Write("impression", eventName);
    }
    void TrackIAPSDK(std::string_view eventName, const IAPRevenueData& data) override {
        Write("iap " + data.productID, eventName);
    }

private:
    // An entry is object name, call and event name, for example "Firebase event+2 level_end". The
    // object name identifies the adapter, not its kind.
    void Write(const std::string& call, std::string_view eventName) {
        journal->push_back(gameObject()->Name() + " " + call + " " + std::string(eventName));
    }
};

// An adapter that becomes initialised but leaves every service call to the base.
class BareAdapter final : public TrackingAdapterBase {
public:
    // Becoming initialised matters here: otherwise reports would be dropped before they reach the
    // base's own service calls, which this class is meant to exercise.
    void Init(const TrackingAdapterConfig& config) override {
        TrackingAdapterBase::Init(config);
        SetIsInitialized(true);
    }
};

// The price is an exact decimal, 199 times ten to the power of -2, which is 1.99. The token is a
// parameter so that a test can use a recognisable one and search the log for it.
IAPRevenueData Purchase(std::string token = "tok-0001") {
    return IAPRevenueData("gems_100", "USD", std::decimal::make_decimal128(199LL, -2), "GPA.1234", std::move(token),
                          "Shop");
}

Mosskit::Ads::AdsRevenueData Impression() {
    return Mosskit::Ads::AdsRevenueData("AppLovin", "network", "inter_main", "INTER", 0.0125, "USD", "Normal", "exact",
                                        "VN", std::nullopt, Mosskit::Ads::EAdsType::Inter);
}

class TrackingManagerTest : public testing_support::WorldFixture {
protected:
    // The manager's object; the adapters are placed on it and below it before Wake adds the manager.
    TrackingManagerTest() : root(engine::GameObject::Create("Tracking")) {}

    // The order of these calls is the order of the children below the root, and so the order of
    // registration. The fields are set after AddComponent, which is early enough because the
    // manager reads them only in Wake.
    RecordingAdapter* AddRecorder(const char* name, ETrackingAdapterType kind, bool ready = true) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetParent(root->transform());
        auto* adapter = object->AddComponent<RecordingAdapter>();
        adapter->kind = kind;
        adapter->ready = ready;
        adapter->journal = &journal;
        return adapter;
    }
    // Adding the component is what triggers registration, so this comes after the adapters are in
    // place. An adapter added later is not picked up.
    TrackingManager* Wake() { return root->AddComponent<TrackingManager>(); }
    // Keeps the dictionary's own iteration order, so comparing the result checks the order of
    // registration and not just the set of kinds.
    std::vector<ETrackingAdapterType> Kinds(const TrackingManager& manager) const {
        std::vector<ETrackingAdapterType> kinds;
        for (const auto& [kind, adapter] : manager.AdapterDic()) kinds.push_back(kind);
        return kinds;
    }

    engine::GameObject* root;
    // The recorders hold a pointer to this one list, which is why entries of different adapters
    // appear in true call order.
    std::vector<std::string> journal;
};

TEST_F(TrackingManagerTest, WakeRegistersItsOwnAndActiveDescendantAdaptersInComponentOrder) {
    root->AddComponent<AdjustAnalyticsAdapter>();
    AddRecorder("Firebase", ETrackingAdapterType::FirebaseAnalytics);
    // Deactivated before the wake, so its kind has to be absent from the dictionary.
    AddRecorder("Asleep", ETrackingAdapterType::AppsFlyer)->gameObject()->SetActive(false);

    auto* manager = Wake();

    // The adapter on the root comes before the one on a child, matching the component order from
    // the top down.
    EXPECT_EQ(Kinds(*manager), (std::vector<ETrackingAdapterType>{ETrackingAdapterType::Adjust,
                                                                  ETrackingAdapterType::FirebaseAnalytics}));
    EXPECT_EQ(TrackingManager::I(), manager);
}

TEST_F(TrackingManagerTest, ASecondAdapterOfAKindIsALoggedErrorAndLaterAdaptersStillRegister) {
    auto* first = AddRecorder("First", ETrackingAdapterType::FirebaseAnalytics);
    // Same kind as the first, and placed between two valid adapters so that the test can see
    // whether registration goes on after the clash.
    AddRecorder("Second", ETrackingAdapterType::FirebaseAnalytics);
    AddRecorder("Adjust", ETrackingAdapterType::Adjust);

    auto* manager = Wake();

    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              std::vector<std::string>{"[Tracking] Duplicate adapter with type: FirebaseAnalytics"});
    // The clash has to be reported as a plain error. An exception leaving the wake would also keep
    // the third adapter from being registered.
    EXPECT_TRUE(log().Messages(engine::LogLevel::Exception).empty());
    EXPECT_EQ(Kinds(*manager), (std::vector<ETrackingAdapterType>{ETrackingAdapterType::FirebaseAnalytics,
                                                                  ETrackingAdapterType::Adjust}));
    // The earlier adapter keeps the place; the later one does not replace it.
    EXPECT_EQ(manager->AdapterDic().Find(ETrackingAdapterType::FirebaseAnalytics)->Get(), first);
}

TEST_F(TrackingManagerTest, TheSystemAdaptersNeverInitialiseAndAnAbsentKindIsReported) {
    root->AddComponent<FirebaseAnalyticsAdapter>();
    root->AddComponent<AdjustAnalyticsAdapter>()->_appToken = "token";
    auto* manager = Wake();

    // Init is called, yet these adapters stay uninitialised, so the three reports that follow are
    // dropped without a log line.
    manager->Init();
    manager->TrackEvent("level_start");
    manager->TrackEvent("level_start", ValueDictionary{{"level", 3}});
    manager->TrackIAP("purchase", Purchase());
    EXPECT_TRUE(log().Entries().empty());

    // Other kinds are registered here, so the message names the missing one. With no adapters at
    // all the text is "No adapter" instead.
    manager->TrackEvent("level_start", ETrackingAdapterType::AppsFlyer);
    EXPECT_EQ(log().Messages(), std::vector<std::string>{"[Tracking] Not found adapter with type: AppsFlyer"});
    for (const auto& [kind, adapter] : manager->AdapterDic()) EXPECT_FALSE(adapter->IsInitialized());
}

TEST_F(TrackingManagerTest, WithoutAdaptersReportsToAllSayNothingAndALookupSaysNoAdapter) {
    auto* manager = Wake();
    manager->Init();
    manager->TrackEvent("win");
    manager->TrackIAP("purchase", Purchase());
    EXPECT_TRUE(log().Entries().empty());

    manager->TrackEvent("win", ETrackingAdapterType::Adjust);
    // Starts as a valid pointer on purpose: the null check below then proves that a failed lookup
    // clears its output and does not just leave it alone.
    TrackingAdapterBase* adapter = root->AddComponent<BareAdapter>();  // added after the wake: not registered
    EXPECT_FALSE(manager->TryGetAdapter(ETrackingAdapterType::None, adapter));
    EXPECT_EQ(adapter, nullptr);
    // One message comes from the event sent to a kind and one from the lookup. Reports to all
    // adapters stay silent when there are none.
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"[Tracking] No adapter", "[Tracking] No adapter"}));
}

TEST_F(TrackingManagerTest, InitStartsOnlyAdaptersNotYetInitialised) {
    auto* firebase = AddRecorder("Firebase", ETrackingAdapterType::FirebaseAnalytics);
    auto* adjust = AddRecorder("Adjust", ETrackingAdapterType::Adjust, /*ready*/ false);
    auto* manager = Wake();

    // Naming a kind limits the start to that adapter, so the other has not been asked yet.
    manager->Init(std::nullopt, ETrackingAdapterType::Adjust);
    EXPECT_EQ(firebase->inits, 0);
    EXPECT_EQ(adjust->inits, 1);

    // Adjust was asked once above and is asked by both calls here, 1 + 1 + 1 = 3. Firebase is
    // asked by the first of these and is ready from then on, so its count stays at 1.
    manager->Init();
    manager->Init(TrackingAdapterConfig{});
    EXPECT_EQ(firebase->inits, 1);  // initialised by the first call, skipped after
    EXPECT_EQ(adjust->inits, 3);    // never ready, so asked each time
    EXPECT_TRUE(firebase->IsInitialized());
    EXPECT_FALSE(adjust->IsInitialized());
}

TEST_F(TrackingManagerTest, EventsGoToEveryInitialisedAdapterInOrderAndAreLogged) {
    AddRecorder("Firebase", ETrackingAdapterType::FirebaseAnalytics);
    // Sits between the two ready adapters, so the test also shows that an uninitialised one is
    // skipped without ending the round.
    AddRecorder("Idle", ETrackingAdapterType::AppsFlyer, /*ready*/ false);
    AddRecorder("Adjust", ETrackingAdapterType::Adjust);
    auto* manager = Wake();
    manager->Init();

    manager->TrackEvent("win");
    manager->TrackEvent("level_end", ValueDictionary{{"level", 3}, {"mode", "hard"}});

    // An event reaches the ready adapters in order before the next event starts, and the idle one
    // leaves no entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"Firebase event win", "Adjust event win", "Firebase event+2 level_end",
                                                 "Adjust event+2 level_end"}));
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{
                                    "[Firebase] TrackEvent:win",
                                    "[Adjust] TrackEvent:win",
                                    "[Firebase] TrackEvent:level_end - Params:\n-level: 3\n-mode: hard\n",
                                    "[Adjust] TrackEvent:level_end - Params:\n-level: 3\n-mode: hard\n",
                                }));
    EXPECT_EQ(log().Entries()[0].level, engine::LogLevel::Info);
}

TEST_F(TrackingManagerTest, AKindOrNoneRoutesToOneAdapter) {
    auto* firebase = AddRecorder("Firebase", ETrackingAdapterType::FirebaseAnalytics);
    AddRecorder("Adjust", ETrackingAdapterType::Adjust);
    auto* manager = Wake();
    manager->Init();

    // With a kind given, only that adapter receives the report; Firebase has no entry for
    // "tutorial".
    manager->TrackEvent("tutorial", ETrackingAdapterType::Adjust);
    manager->TrackIAP("purchase", Purchase(), ETrackingAdapterType::FirebaseAnalytics);
    TrackingAdapterBase* first = nullptr;
    // None is no filter in a lookup: it yields the first registered adapter, here Firebase.
    EXPECT_TRUE(manager->TryGetAdapter(ETrackingAdapterType::None, first));

    EXPECT_EQ(journal, (std::vector<std::string>{"Adjust event tutorial", "Firebase iap gems_100 purchase"}));
    EXPECT_EQ(first, firebase);
}

TEST_F(TrackingManagerTest, PaidImpressionsReachInitialisedAdaptersWithoutALogLine) {
    AddRecorder("Firebase", ETrackingAdapterType::FirebaseAnalytics);
    AddRecorder("Idle", ETrackingAdapterType::AppsFlyer, /*ready*/ false);
    AddRecorder("Adjust", ETrackingAdapterType::Adjust);
    auto* manager = Wake();
    manager->Init();

    manager->TrackAdImpression("ad_impression", Impression());
    // The adapter is found but not initialised, so the impression is dropped without an entry and
    // without the message for a missing kind.
    manager->TrackAdImpression("ad_impression", Impression(), ETrackingAdapterType::AppsFlyer);

    EXPECT_EQ(journal,
              (std::vector<std::string>{"Firebase impression ad_impression", "Adjust impression ad_impression"}));
    // Impressions differ from events here, which write an info line for each adapter that receives
    // them.
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(TrackingManagerTest, PurchasesReachTheServiceWithoutALogLineAndTheTokenIsNeverLogged) {
    AddRecorder("Recorder", ETrackingAdapterType::FirebaseAnalytics);
    auto* bare = engine::GameObject::Create("Bare");
    bare->transform()->SetParent(root->transform());
    bare->AddComponent<BareAdapter>();  // kind None: the base's service calls
    auto* manager = Wake();
    // Both adapters are ready after this, so the purchase reaches the recorder and also the base's
    // own implementation.
    manager->Init();

    manager->TrackIAP("purchase", Purchase("tok-secret-7f3a"));

    EXPECT_EQ(journal, std::vector<std::string>{"Recorder iap gems_100 purchase"});
    // The only line comes from the base's unimplemented service call. The purchase itself is not
    // logged by either adapter.
    EXPECT_EQ(log().Messages(), std::vector<std::string>{"[Bare] Need override"});
    // Searches the text of the log for the token, so a message that contained it along with other
    // data would be found too.
    EXPECT_EQ(log().CountContaining("tok-secret-7f3a"), 0);
}

TEST_F(TrackingManagerTest, TheBaseServiceCallsEachLogNeedOverride) {
    // Placed on the root itself, so the log prefix is the root's name, "Tracking".
    auto* adapter = root->AddComponent<BareAdapter>();
    Wake()->Init();

    adapter->TrackEvent("a");
    // An empty dictionary still selects the overload with parameters: the info line gets its
    // "Params" header with nothing below it.
    adapter->TrackEvent("b", ValueDictionary{});
    adapter->TrackIAP("c", Purchase());

    // Three reports give three errors but only two info lines, because a purchase writes no line
    // of its own.
    EXPECT_EQ(
        log().Messages(engine::LogLevel::Error),
        (std::vector<std::string>{"[Tracking] Need override", "[Tracking] Need override", "[Tracking] Need override"}));
    EXPECT_EQ(log().Messages(engine::LogLevel::Info),
              (std::vector<std::string>{"[Tracking] TrackEvent:a", "[Tracking] TrackEvent:b - Params:\n"}));
}

TEST_F(TrackingManagerTest, ADestroyedAdapterCountsAsNeverRegistered) {
    AddRecorder("Firebase", ETrackingAdapterType::FirebaseAnalytics);
    auto* adjust = AddRecorder("Adjust", ETrackingAdapterType::Adjust);
    auto* manager = Wake();
    manager->Init();
    // Destroyed after registration, so the manager still has to cope with an entry whose adapter
    // is gone. The step lets the destruction complete before the reports.
    engine::Destroy(adjust->gameObject());
    Step();

    // The report to all passes over the destroyed adapter silently, while the one addressed to its
    // kind gives the same message as a kind that was not registered.
    manager->TrackEvent("win");
    manager->TrackEvent("win", ETrackingAdapterType::Adjust);

    EXPECT_EQ(journal, std::vector<std::string>{"Firebase event win"});
    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              std::vector<std::string>{"[Tracking] Not found adapter with type: Adjust"});
}

}  // namespace
