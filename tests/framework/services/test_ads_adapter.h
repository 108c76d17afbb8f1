/*
 * Supplies the doubles for testing the ads adapter base without a network. TestAdsAdapter sits
 * below the base and RecordingListener above it, so a test can drive the base from one side and
 * watch both. A typical path is a request to the base, which calls an SDK hook that only records
 * itself; the test then plays the network by calling a Handle method, and the base reports to the
 * listener and to the show request. The using declarations make those base methods callable from a
 * test. ShowProbe supplies requests that collect their results.
 */
#pragma once

#include "engine/core/time.h"
#include "framework/services/ads_adapter_base.h"
#include "framework/services/ads_callback_listener.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ads_test {

using Mosskit::Ads::AdsAdapterBase;
using Mosskit::Ads::AdsAdapterConfig;
using Mosskit::Ads::EAdsAdapterType;
using Mosskit::Ads::EAdsType;

// An adapter whose network is the test: it reports the type and readiness it is given, records
// every hook the base calls with the real time of the call, and lets the test deliver network
// events through the base's entry points.
class TestAdsAdapter final : public AdsAdapterBase {
public:
    // The time comes from the real-time clock, not from scaled game time, so delays between hooks,
    // such as those of a retry, are measured in real seconds.
    struct Call {
        std::string hook;
        float realTime = 0.0f;
    };

    // Read on each AdapterType call, so it can be set after the adapter is spawned.
    EAdsAdapterType type = EAdsAdapterType::None;
    // The four readiness flags start as true, so a test only touches the one whose not-ready path
    // it wants. They are independent of load events: delivering a load failure does not clear
    // them.
    bool interReady = true;
    bool rewardReady = true;
    bool aoaReady = true;
    bool nativeReady = true;
    std::vector<Call> calls;
    std::vector<AdsAdapterConfig> configs;  // each Init, in order

    // Matches the full hook name. Readiness questions are recorded too, so
    // Count("IsInterReadySDK") tells how often the base asked.
    int Count(std::string_view hook) const {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.hook == hook; }));
    }
    // Drops the times and keeps the order, for comparing a whole sequence at once. Readiness
    // questions appear in it between the loads and shows.
    std::vector<std::string> Hooks() const {
        std::vector<std::string> hooks;
        for (const Call& call : calls) hooks.push_back(call.hook);
        return hooks;
    }

    EAdsAdapterType AdapterType() const override { return type; }
    // The config is stored before the base runs, so it is there even while the base's Init is at
    // work. Init leaves no entry of its own in calls; the size of configs is the number of calls.
    void Init(const AdsAdapterConfig& config) override {
        configs.push_back(config);
        AdsAdapterBase::Init(config);
    }
    // Does not call the base version, so hiding or destroying a banner has no effect here beyond
    // the entry.
    void HideBanner() override { Record("HideBanner"); }
    void DestroyBanner() override { Record("DestroyBanner"); }

    using AdsAdapterBase::DelayResetIsFullscreenAdShowing;
    using AdsAdapterBase::HandleAdsRevenuePaid;
    using AdsAdapterBase::HandleAOADisplayed;
    using AdsAdapterBase::HandleAOADisplayFailed;
    using AdsAdapterBase::HandleAOAHidden;
    using AdsAdapterBase::HandleAOALoaded;
    using AdsAdapterBase::HandleAOALoadFailed;
    using AdsAdapterBase::HandleBannerLoadFailed;
    using AdsAdapterBase::HandleInterClicked;
    using AdsAdapterBase::HandleInterDisplayed;
    using AdsAdapterBase::HandleInterDisplayFailed;
    using AdsAdapterBase::HandleInterHidden;
    using AdsAdapterBase::HandleInterLoaded;
    using AdsAdapterBase::HandleInterLoadFailed;
    using AdsAdapterBase::HandleNativeAdLoaded;
    using AdsAdapterBase::HandleNativeAdLoadFailed;
    using AdsAdapterBase::HandleRewardAvailable;
    using AdsAdapterBase::HandleRewardClicked;
    using AdsAdapterBase::HandleRewardDisplayed;
    using AdsAdapterBase::HandleRewardDisplayFailed;
    using AdsAdapterBase::HandleRewardHidden;
    using AdsAdapterBase::HandleRewardLoadFailed;
    using AdsAdapterBase::HandleRewardRecieved;
    using AdsAdapterBase::SetIsInitialized;

protected:
    // The comma operator records the question first and then returns the flag, so a "not ready"
    // answer is recorded as well.
    bool IsInterReadySDK() override { return Record("IsInterReadySDK"), interReady; }
    // No result follows by itself. The load stays pending until the test calls HandleInterLoaded
    // or HandleInterLoadFailed, which lets it choose outcome and moment.
    void LoadInterSDK() override { Record("LoadInterSDK"); }
    // Likewise nothing is displayed; the test reports the displayed, failed or hidden event
    // itself.
    void ShowInterSDK() override { Record("ShowInterSDK"); }
    bool IsRewardReadySDK() override { return Record("IsRewardReadySDK"), rewardReady; }
    void LoadRewardSDK() override { Record("LoadRewardSDK"); }
    void ShowRewardSDK() override { Record("ShowRewardSDK"); }
    void LoadBannerSDK() override { Record("LoadBannerSDK"); }
    void ShowBannerSDK() override { Record("ShowBannerSDK"); }
    bool IsAOAReadySDK() override { return Record("IsAOAReadySDK"), aoaReady; }
    void LoadAOASDK() override { Record("LoadAOASDK"); }
    void ShowAOASDK() override { Record("ShowAOASDK"); }
    bool IsNativeAdReadySDK() override { return Record("IsNativeAdReadySDK"), nativeReady; }
    void LoadNativeAdSDK() override { Record("LoadNativeAdSDK"); }

private:
    // The single place where calls grows, so each entry is stamped at the moment the base made the
    // call.
    void Record(std::string hook) { calls.push_back({std::move(hook), engine::Time::RealtimeSinceStartup()}); }
};

// The host's listener: records the name of every call it gets.
class RecordingListener final : public Mosskit::Ads::IAdsCallbackListener {
public:
    std::vector<std::string> calls;

    // Adds the unit name, so several payments can be told apart: a unit "inter_main" gives
    // "OnAdsRevenuePaid inter_main".
    void OnAdsRevenuePaid(const Mosskit::Ads::AdsRevenueData& data) override {
        calls.push_back("OnAdsRevenuePaid " + data.adUnitName);
    }
    // The request's data is ignored; the entry only shows that the listener was told, and when in
    // relation to the other calls.
    void OnRequestShowReward(const std::shared_ptr<Mosskit::Ads::AdsShowData>&) override {
        calls.push_back("OnRequestShowReward");
    }
    void OnRewardLoaded() override { calls.push_back("OnRewardLoaded"); }
    void OnRewardLoadFailed() override { calls.push_back("OnRewardLoadFailed"); }
    void OnRewardClicked() override { calls.push_back("OnRewardClicked"); }
    void OnRewardDisplayed() override { calls.push_back("OnRewardDisplayed"); }
    void OnRewardDisplayFailed() override { calls.push_back("OnRewardDisplayFailed"); }
    void OnRewardRecieved() override { calls.push_back("OnRewardRecieved"); }
    void OnRequestShowInter(const std::shared_ptr<Mosskit::Ads::AdsShowData>&) override {
        calls.push_back("OnRequestShowInter");
    }
    void OnInterLoadFailed() override { calls.push_back("OnInterLoadFailed"); }
    void OnInterLoaded() override { calls.push_back("OnInterLoaded"); }
    void OnInterDisplayed() override { calls.push_back("OnInterDisplayed"); }
    void OnInterClicked() override { calls.push_back("OnInterClicked"); }
    void OnAOADisplayed() override { calls.push_back("OnAOADisplayed"); }
};

// A show request that records its outcomes.
struct ShowProbe {
    // Holds one entry per callback in order of arrival, so a result delivered twice shows as two
    // entries and a missing one as an empty list.
    std::vector<bool> outcomes;
    // The callback captures this probe, so the probe has to stay alive, and at the same address,
    // for as long as the request may be answered. Requests from one probe share the outcomes list.
    std::shared_ptr<Mosskit::Ads::AdsShowData> Request(std::string location = "", std::string placement = "") {
        return std::make_shared<Mosskit::Ads::AdsShowData>([this](bool result) { outcomes.push_back(result); },
                                                           std::move(location), std::move(placement));
    }
};

}  // namespace ads_test
