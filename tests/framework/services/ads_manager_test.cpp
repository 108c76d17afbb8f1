/*
 * Checks how the ads facade spreads requests over the adapters registered on its object and its
 * children, and how it keeps the remove-ads and consent record. Tests add adapters while the root
 * is inactive, call Wake to have them registered, then make requests and read which adapter's
 * hooks ran. Requests can name an adapter type or leave it at None, and the remove-ads setting,
 * the editor and a fullscreen ad already showing can answer before an adapter is asked. Writes to
 * the record go through a save manager and raise static events, whose order the tests note down.
 */
#include "framework/services/ads_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/platform/platform.h"
#include "framework/save/save_manager.h"
#include "tests/framework/services/test_ads_adapter.h"
#include "tests/support/data_folder_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ads_test::RecordingListener;
using ads_test::ShowProbe;
using ads_test::TestAdsAdapter;
using Mosskit::SaveManager;
using Mosskit::Ads::AdsManager;
using Mosskit::Ads::EAdsAdapterType;
using Mosskit::Ads::EAdsBannerPosition;
using Mosskit::Ads::EAdsType;
using Mosskit::Ads::EConsentStatus;
using Texts = std::vector<std::string>;

// Used where the mask should not be the reason for a refusal.
constexpr EAdsType kAll = EAdsType::Inter | EAdsType::Banner | EAdsType::Reward | EAdsType::AOA | EAdsType::Native;

// A save manager and a facade on the object "Ads" whose adapters sit on child objects named after
// them; the facade wakes, and registers them, in Wake.
class AdsManagerTest : public testing_support::DataFolderFixture {
protected:
    // The root is switched off before the facade is added. On an active object the facade would
    // wake at once, before a test has added its adapters, and would register none of them.
    AdsManagerTest() {
        saveManager = Spawn<SaveManager>("SaveManager");
        root = engine::GameObject::Create("Ads");
        root->SetActive(false);
        facade = root->AddComponent<AdsManager>();
    }

    // Call this before Wake, since an adapter added later is not registered. The type has to be
    // set by then because the facade files the adapter under it. The order of the calls is the
    // order of registration, which decides who is first for requests that name no type.
    TestAdsAdapter* AddAdapter(const std::string& name, EAdsAdapterType type, EAdsType mask, bool initialised = true) {
        auto* adapter = engine::GameObject::Create(name, root->transform())->AddComponent<TestAdsAdapter>();
        adapter->type = type;
        adapter->_adsTypeUse = mask;
        adapter->SetIsInitialized(initialised);
        return adapter;
    }
    // Emptying the log last keeps messages from waking out of later checks. A test that wants
    // those messages activates the root itself.
    void Wake() {
        root->SetActive(true);
        log().Clear();
    }
    // Starts from the default settings, so just the editor flag differs. It takes effect even
    // after Wake, as the facade goes by the current setting when a request comes in.
    void SetEditor(bool editor) {
        auto settings = DefaultSettings();
        settings.isEditor = editor;
        ApplySettings(settings);
    }

    SaveManager* saveManager = nullptr;
    engine::GameObject* root = nullptr;
    // Belongs to root and is gone once a test destroys root; the restart test works through a new
    // pointer for that reason.
    AdsManager* facade = nullptr;
    ShowProbe probe;
};

// Both requests log the same error, one line each, and the show still completes its request. With
// no adapters nothing is left uninitialised, so the last question is answered with true.
TEST_F(AdsManagerTest, WithoutAdaptersReadinessIsFalseAndAShowCompletesWithFalse) {
    Wake();

    EXPECT_FALSE(facade->IsInterReady());
    facade->ShowReward(probe.Request());

    EXPECT_EQ(log().Messages(engine::LogLevel::Error), (Texts{"[Ads] No adapter", "[Ads] No adapter"}));
    EXPECT_EQ(probe.outcomes, std::vector<bool>{false});
    EXPECT_TRUE(facade->IsAllAdapterInitialized());
}

TEST_F(AdsManagerTest, RegistersAdaptersOfItsObjectAndItsActiveDescendantsInHierarchyOrder) {
    auto* own = root->AddComponent<TestAdsAdapter>();
    own->type = EAdsAdapterType::IronSource;
    auto* child = AddAdapter("AdMob", EAdsAdapterType::AdMob, kAll);
    auto* hidden = AddAdapter("Hidden", EAdsAdapterType::None, kAll);
    // Switched off itself, so it stays out even though the root above it becomes active.
    hidden->gameObject()->SetActive(false);
    auto* deep = engine::GameObject::Create("Deep", child->transform())->AddComponent<TestAdsAdapter>();
    deep->type = EAdsAdapterType::AppLovin;
    Wake();
    // Added after waking and missing from the result: registration happens once and does not
    // follow later changes to the hierarchy.
    AddAdapter("Late", EAdsAdapterType::None, kAll);

    std::vector<EAdsAdapterType> registered;
    for (const auto& [type, adapter] : facade->AdapterDic()) registered.push_back(type);
    EXPECT_EQ(registered, (std::vector<EAdsAdapterType>{EAdsAdapterType::IronSource, EAdsAdapterType::AdMob,
                                                        EAdsAdapterType::AppLovin}));
}

// Registration stops at the duplicate. Third has a type of its own, yet it comes after the failure
// and is not reached, so First is the one entry left.
TEST_F(AdsManagerTest, SecondAdapterOfOneTypeFailsRegistrationAndTheLaterOnesStayOut) {
    AddAdapter("First", EAdsAdapterType::AppLovin, kAll);
    AddAdapter("Second", EAdsAdapterType::AppLovin, kAll);
    AddAdapter("Third", EAdsAdapterType::AdMob, kAll);
    // Activates the root directly because Wake would clear the exception this test looks for.
    root->SetActive(true);

    EXPECT_EQ(log().Messages(engine::LogLevel::Exception).size(), 1u);
    EXPECT_EQ(facade->AdapterDic().Count(), 1u);
}

// The masks overlap in Banner alone, so banner requests are expected on both A and B, in contrast
// to kinds with one server. Adapters that lack the kind are passed over without an error, which
// the final log check covers for the whole table.
TEST_F(AdsManagerTest, WithNoneEachRequestGoesToTheAdaptersServingItsKind) {
    auto* a = AddAdapter("A", EAdsAdapterType::AppLovin, EAdsType::Inter | EAdsType::Banner);
    auto* b = AddAdapter("B", EAdsAdapterType::AdMob, EAdsType::Reward | EAdsType::Banner | EAdsType::Native);
    auto* c = AddAdapter("C", EAdsAdapterType::IronSource, EAdsType::AOA);
    Wake();
    struct Case {
        const char* why;
        std::function<void(AdsManager&)> request;
        Texts a, b, c;
    };
    // DestroyBanner reaches the banner adapters while its first argument is true, whatever type is
    // named. With false it merely hides, on the named adapter or, with None, on the first one
    // registered, here A.
    const Case cases[] = {
        {"load inter", [](auto& f) { f.LoadInter(); }, {"LoadInterSDK"}, {}, {}},
        {"inter ready", [](auto& f) { f.IsInterReady(); }, {"IsInterReadySDK"}, {}, {}},
        {"load reward", [](auto& f) { f.LoadReward(); }, {}, {"LoadRewardSDK"}, {}},
        {"reward ready", [](auto& f) { f.IsRewardReady(); }, {}, {"IsRewardReadySDK"}, {}},
        {"load banner", [](auto& f) { f.LoadBanner(); }, {"LoadBannerSDK"}, {"LoadBannerSDK"}, {}},
        {"show banner", [](auto& f) { f.ShowBanner(); }, {"ShowBannerSDK"}, {"ShowBannerSDK"}, {}},
        {"hide banner", [](auto& f) { f.HideBanner(); }, {"HideBanner"}, {"HideBanner"}, {}},
        {"destroy banners", [](auto& f) { f.DestroyBanner(); }, {"DestroyBanner"}, {"DestroyBanner"}, {}},
        {"destroy banners whatever the type",
         [](auto& f) { f.DestroyBanner(true, EAdsAdapterType::AdMob); },
         {"DestroyBanner"},
         {"DestroyBanner"},
         {}},
        {"first adapter only hides", [](auto& f) { f.DestroyBanner(false); }, {"HideBanner"}, {}, {}},
        {"named adapter only hides",
         [](auto& f) { f.DestroyBanner(false, EAdsAdapterType::AdMob); },
         {},
         {"HideBanner"},
         {}},
        {"named banner load", [](auto& f) { f.LoadBanner(EAdsAdapterType::AdMob); }, {}, {"LoadBannerSDK"}, {}},
        {"load AOA", [](auto& f) { f.LoadAOA(); }, {}, {}, {"LoadAOASDK"}},
        {"AOA ready", [](auto& f) { f.IsAOAReady(); }, {}, {}, {"IsAOAReadySDK"}},
        {"show AOA", [](auto& f) { f.ShowAOA(); }, {}, {}, {"IsAOAReadySDK", "ShowAOASDK"}},
        {"load native", [](auto& f) { f.LoadNativeAd(); }, {}, {"LoadNativeAdSDK"}, {}},
        {"native ready", [](auto& f) { f.IsNativeAdReady(); }, {}, {"IsNativeAdReadySDK"}, {}},
    };
    // No frame passes between rows, so the flag raised by the AOA show stays up to the end. The
    // rows after it only load or ask for readiness; a fullscreen show placed there would be
    // refused.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.why);
        for (TestAdsAdapter* adapter : {a, b, c}) adapter->calls.clear();

        each.request(*facade);

        EXPECT_EQ(a->Hooks(), each.a);
        EXPECT_EQ(b->Hooks(), each.b);
        EXPECT_EQ(c->Hooks(), each.c);
    }
    EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty());
}

// Readiness and show choose differently when no type is given: readiness finds the adapter that
// serves the kind, RewardOnly, while the show goes to the first registered, InterOnly. A true
// answer to the first call is therefore no promise for the second, unless the caller names the
// type.
TEST_F(AdsManagerTest, ShowWithNoneGoesToTheFirstRegisteredAdapterWhichRefusesAKindItDoesNotServe) {
    auto* inter = AddAdapter("InterOnly", EAdsAdapterType::AppLovin, EAdsType::Inter);
    auto* reward = AddAdapter("RewardOnly", EAdsAdapterType::AdMob, EAdsType::Reward);
    Wake();

    EXPECT_TRUE(facade->IsRewardReady());
    facade->ShowReward(probe.Request("lose", "revive"));

    EXPECT_EQ(probe.outcomes, std::vector<bool>{false});
    EXPECT_EQ(log().Messages(engine::LogLevel::Error), Texts{"[InterOnly] Adapter doesn't handle Reward"});
    EXPECT_EQ(reward->Count("ShowRewardSDK"), 0);
    EXPECT_TRUE(inter->calls.empty());
    // Location and placement are cached before the adapter decides, so they hold the values of the
    // refused request.
    EXPECT_EQ(facade->CachedRewardAdLocation(), "lose");
    EXPECT_EQ(facade->CachedRewardAdPlacement(), "revive");
}

// A named type is taken strictly: the registered AdMob adapter could serve the request but is not
// used as a substitute. The readiness question and the show log the error once each, hence a count
// of two.
TEST_F(AdsManagerTest, NamedTypeThatIsNotRegisteredFailsTheRequest) {
    auto* adapter = AddAdapter("AdMob", EAdsAdapterType::AdMob, kAll);
    Wake();

    EXPECT_FALSE(facade->IsInterReady(EAdsAdapterType::IronSource));
    facade->ShowInter(probe.Request(), EAdsAdapterType::IronSource);

    EXPECT_EQ(log().Count("[Ads] Not found adapter with type: IronSource"), 2);
    EXPECT_EQ(probe.outcomes, std::vector<bool>{false});
    EXPECT_TRUE(adapter->calls.empty());
}

TEST_F(AdsManagerTest, RemoveAdsAnswersEverythingButRewardsWithoutAskingAnAdapter) {
    auto* adapter = AddAdapter("AdMob", EAdsAdapterType::AdMob, kAll);
    Wake();
    facade->SetIsRemoveAds(true);
    // Switching ads off has just called DestroyBanner on this adapter, so its record is emptied
    // before the requests.
    adapter->calls.clear();

    EXPECT_TRUE(facade->IsInterReady());
    facade->ShowInter(probe.Request());
    facade->LoadInter();
    facade->LoadBanner();
    facade->ShowBanner();
    EXPECT_TRUE(facade->IsAOAReady());
    facade->ShowAOA();
    EXPECT_TRUE(facade->IsNativeAdReady());
    EXPECT_TRUE(adapter->calls.empty());
    // The skipped interstitial completes with true, so a flow that waits for the ad continues as
    // if it had been shown.
    EXPECT_EQ(probe.outcomes, std::vector<bool>{true});

    // Rewarded ads are exempt from the setting, and their requests still reach the adapter.
    EXPECT_TRUE(facade->IsRewardReady());
    facade->LoadReward();
    EXPECT_EQ(adapter->Hooks(), (Texts{"IsRewardReadySDK", "LoadRewardSDK"}));
}

TEST_F(AdsManagerTest, InTheEditorFullscreenRequestsSucceedWithoutAnAdapterButLoadsStillGoThrough) {
    auto* adapter = AddAdapter("AdMob", EAdsAdapterType::AdMob, kAll);
    // The adapter would answer false, so the true seen below must come from the facade's editor
    // rule.
    adapter->rewardReady = false;
    Wake();
    SetEditor(true);

    EXPECT_TRUE(facade->IsInterReady());
    EXPECT_TRUE(facade->IsRewardReady());
    facade->ShowInter(probe.Request());
    facade->ShowReward(probe.Request());
    EXPECT_TRUE(adapter->calls.empty());
    EXPECT_EQ(probe.outcomes, (std::vector<bool>{true, true}));

    // Loads are not covered by the editor rule, so the adapter's hook runs as usual.
    facade->LoadInter();
    EXPECT_EQ(adapter->Hooks(), Texts{"LoadInterSDK"});
}

TEST_F(AdsManagerTest, WritingRemoveAdsSavesDestroysBannersLogsThenRaises) {
    auto* banner = AddAdapter("Banner", EAdsAdapterType::AppLovin, EAdsType::Banner);
    auto* inter = AddAdapter("Inter", EAdsAdapterType::AdMob, EAdsType::Inter);
    Wake();
    Texts order;
    // Both handlers append to one list, which makes the relative order of the save and the event
    // visible.
    SaveManager::OnSave.Add([&](const std::string&) { order.push_back("saved"); });
    AdsManager::OnIsRemoveAdsChanged.Add([&](bool value) { order.push_back(value ? "event true" : "event false"); });

    facade->SetIsRemoveAds(true);
    EXPECT_EQ(order, (Texts{"saved", "event true"}));
    EXPECT_EQ(banner->Hooks(), Texts{"DestroyBanner"});
    // DestroyBanner goes only to the adapter that has Banner in its mask.
    EXPECT_TRUE(inter->calls.empty());
    EXPECT_EQ(log().Messages(engine::LogLevel::Info), Texts{"IsRemoveAds:True"});
    // The file is there straight after the call, so the write does not wait for a later frame.
    EXPECT_TRUE(FileExists("Save/buvioxhhxodekdogcdvjmkgckon"));

    // Writing the value already held neither saves nor raises the event.
    facade->SetIsRemoveAds(true);
    EXPECT_EQ(order.size(), 2u);

    facade->SetIsRemoveAds(false);
    EXPECT_EQ(order, (Texts{"saved", "event true", "saved", "event false"}));
    // Allowing ads again saves and raises the event but leaves banners alone: the count is still
    // the one from switching them off.
    EXPECT_EQ(banner->Count("DestroyBanner"), 1);
    EXPECT_EQ(log().Messages(engine::LogLevel::Info), (Texts{"IsRemoveAds:True", "IsRemoveAds:False"}));
}

// The order is the reverse of the remove-ads write: the event comes first, then the save, so a
// consent handler runs before the new status is stored. The second, equal write adds nothing.
TEST_F(AdsManagerTest, WritingConsentLogsRaisesThenSaves) {
    Wake();
    Texts order;
    SaveManager::OnSave.Add([&](const std::string&) { order.push_back("saved"); });
    AdsManager::OnConsentStatusChanged.Add([&](EConsentStatus status) { order.push_back(engine::EnumName(status)); });

    facade->SetConsentStatus(EConsentStatus::Yes);
    facade->SetConsentStatus(EConsentStatus::Yes);

    EXPECT_EQ(order, (Texts{"Yes", "saved"}));
    EXPECT_EQ(log().Messages(engine::LogLevel::Info), Texts{"ConsentStatus:Yes"});
}

TEST_F(AdsManagerTest, WritingWithoutASaveManagerLogsAndStillTakesTheValue) {
    // Destroyed before the facade wakes, so the facade has no save manager at any point in this
    // test.
    engine::DestroyImmediate(saveManager->gameObject());
    Wake();
    int events = 0;
    AdsManager::OnIsRemoveAdsChanged.Add([&](bool) { ++events; });
    AdsManager::OnConsentStatusChanged.Add([&](EConsentStatus) { ++events; });

    facade->SetIsRemoveAds(true);
    facade->SetConsentStatus(EConsentStatus::No);

    // Each of the two writes logs its failed save, yet the values and events go through. The
    // settings hold for the session and just aren't stored.
    EXPECT_EQ(log().Count("[Ads] No SaveManager to save the ads record"), 2);
    EXPECT_EQ(events, 2);
    EXPECT_TRUE(facade->IsRemoveAds());
    EXPECT_EQ(facade->ConsentStatus(), EConsentStatus::No);
}

TEST_F(AdsManagerTest, RemoveAdsAndConsentSurviveARestartThroughTheSaveFile) {
    Wake();
    facade->SetIsRemoveAds(true);
    facade->SetConsentStatus(EConsentStatus::No);

    // Stands for the restart: the facade is destroyed while the save manager lives on. The new
    // root starts active, so the new facade wakes as soon as it is added.
    engine::DestroyImmediate(root);
    root = engine::GameObject::Create("Ads");
    auto* restarted = root->AddComponent<AdsManager>();
    // Proves that the new facade starts from defaults. Without this check, a value left over in
    // memory could pass for one read back from the file.
    ASSERT_FALSE(restarted->IsRemoveAds());
    saveManager->Load();

    EXPECT_TRUE(restarted->IsRemoveAds());
    EXPECT_EQ(restarted->ConsentStatus(), EConsentStatus::No);
    // Values that came from the save match it, so there is nothing to write back.
    EXPECT_FALSE(restarted->DataChanged());
}

TEST_F(AdsManagerTest, SetDataTakesARecordStartsEmptyTextFromDefaultsAndKeepsTheRecordOnBadText) {
    Wake();
    // Consent is stored as a number; 1 reads back as Yes.
    facade->SetData(R"({"isRemoveAds":true,"consentStatus":1})");
    EXPECT_TRUE(facade->IsRemoveAds());
    EXPECT_EQ(facade->ConsentStatus(), EConsentStatus::Yes);
    EXPECT_FALSE(facade->DataChanged());

    // The text breaks off inside a value. The error quotes it in full, and the earlier record
    // stays whole, with neither field half updated.
    facade->SetData("{\"isRemoveAds\":tr");
    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              Texts{"[Ads] Cannot read the saved ads record: {\"isRemoveAds\":tr"});
    EXPECT_TRUE(facade->IsRemoveAds());
    EXPECT_EQ(facade->ConsentStatus(), EConsentStatus::Yes);
    EXPECT_FALSE(facade->DataChanged());

    facade->SetData("");
    EXPECT_FALSE(facade->IsRemoveAds());
    EXPECT_EQ(facade->ConsentStatus(), EConsentStatus::Unknown);
    // Falling back to defaults marks the record as changed, whereas taking a good record or
    // rejecting a bad one does not.
    EXPECT_TRUE(facade->DataChanged());
    EXPECT_EQ(facade->GetData(), R"({"isRemoveAds":false,"consentStatus":0})");
}

// The flag is up on Second while the refused shows name no type and would go to First. The facade
// must therefore look at the flags of all its adapters, not just at the one it would use.
TEST_F(AdsManagerTest, ShowIsRefusedWhileAnyAdapterFlagsAFullscreenAdIncludingTheSecondAfterAClose) {
    auto* first = AddAdapter("First", EAdsAdapterType::AppLovin, kAll);
    auto* second = AddAdapter("Second", EAdsAdapterType::AdMob, kAll);
    Wake();
    facade->ShowInter(nullptr, EAdsAdapterType::AdMob);
    second->HandleInterHidden();
    // The close has already made Second load its next interstitial, so both records are emptied
    // first.
    first->calls.clear();
    second->calls.clear();

    // Half of the release second has passed, so Second still counts as showing. The rewarded show
    // completes with false, and the AOA show is dropped without reaching an adapter.
    StepSeconds(0.5f);
    facade->ShowReward(probe.Request());
    facade->ShowAOA();
    EXPECT_EQ(probe.outcomes, std::vector<bool>{false});
    EXPECT_TRUE(first->calls.empty());
    EXPECT_TRUE(second->calls.empty());

    // Now a full second after the close, the flag is down and the same request goes through to
    // First.
    StepSeconds(0.5f);
    facade->ShowReward(probe.Request());
    EXPECT_EQ(first->Count("ShowRewardSDK"), 1);
}

TEST_F(AdsManagerTest, ShowWithoutARequestGoesAheadAndLeavesTheCachesAlone) {
    auto* adapter = AddAdapter("AdMob", EAdsAdapterType::AdMob, kAll);
    Wake();
    facade->ShowInter(probe.Request("menu", "start"));
    adapter->HandleInterHidden();
    // Waits out the second after the close; otherwise the facade would refuse the next show and
    // the count below would stay at one.
    StepSeconds(1.0f);

    // A null request is allowed: the ad is shown with nobody to tell, and the cached location and
    // placement remain those of the last request that had them.
    facade->ShowInter(nullptr);
    adapter->HandleInterHidden();

    EXPECT_EQ(adapter->Count("ShowInterSDK"), 2);
    EXPECT_EQ(facade->CachedInterAdLocation(), "menu");
    EXPECT_EQ(facade->CachedInterAdPlacement(), "start");
}

TEST_F(AdsManagerTest, InitHandsOneConfigurationToEveryAdapterStillUninitialised) {
    auto* ready = AddAdapter("Ready", EAdsAdapterType::AppLovin, kAll, true);
    auto* pendingA = AddAdapter("PendingA", EAdsAdapterType::AdMob, kAll, false);
    auto* pendingB = AddAdapter("PendingB", EAdsAdapterType::IronSource, kAll, false);
    // Set before waking, and expected back from the adapter: the facade copies its default
    // position into the configuration it hands out.
    facade->_defaultBannerPosition = EAdsBannerPosition::TopCenter;
    Wake();
    auto listener = std::make_shared<RecordingListener>();
    EXPECT_FALSE(facade->IsAllAdapterInitialized());

    // Init does not make an adapter initialised, so the pending ones are configured again by later
    // calls. The first two calls name no type and reach PendingA and PendingB; the third reaches
    // only PendingB. That gives two configurations against three, and none for Ready.
    facade->Init(EAdsAdapterType::None, listener);
    facade->Init();
    facade->Init(EAdsAdapterType::IronSource);

    EXPECT_TRUE(ready->configs.empty());
    ASSERT_EQ(pendingA->configs.size(), 2u);
    EXPECT_EQ(pendingA->configs[0].adsCallbackListener, listener);
    // The second call passed no listener, and the one from the first call is not kept on its
    // behalf.
    EXPECT_EQ(pendingA->configs[1].adsCallbackListener, nullptr);
    EXPECT_EQ(pendingA->BannerPosition(), EAdsBannerPosition::TopCenter);
    EXPECT_EQ(pendingB->configs.size(), 3u);
}

// Counterpart to the adapter test without a facade: here the event finds the facade, which raises
// its static event with the type the adapter reports.
TEST_F(AdsManagerTest, NativeAdLoadedByAnAdapterIsAnnouncedWithItsType) {
    auto* adapter = AddAdapter("AdMob", EAdsAdapterType::AdMob, EAdsType::Native);
    Wake();
    std::vector<EAdsAdapterType> announced;
    AdsManager::OnNativeAdLoaded.Add([&](EAdsAdapterType type) { announced.push_back(type); });

    adapter->HandleNativeAdLoaded();

    EXPECT_EQ(announced, std::vector<EAdsAdapterType>{EAdsAdapterType::AdMob});
}

}  // namespace
