#pragma once

#include "engine/platform/platform.h"
#include "framework/save/save_manager.h"
#include "game/publisher_bridge/game_ads.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "tests/game/screens/popup_fixture.h"
#include "tests/publisher_sdk/ads/ads_fixture.h"
#include "tests/publisher_sdk/support/virtual_clock_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bridge_testing {

// The bridge in the part of "Main" it stands on (the UI root with the popups, the profile, the save
// manager over a data folder of its own) against the local backend server on the virtual clock,
// with both simulated ad networks. New players of the backend start with kStartGems.
class BridgeFixture : public popup_testing::WithPopups<sdk_testing::WithVirtualClock<sdk_testing::AdsFixture>> {
protected:
    static constexpr int32_t kStartGems = 120;

    BridgeFixture() {
        engine::PlatformSettings settings = world().System<engine::Platform>().Settings();
        settings.dataFolder = dataFolder.Path().string();
        settings.deviceUniqueIdentifier = "bridge-device";
        world().System<engine::Platform>().SetSettings(settings);

        testing_support::BackendPlayer player;
        player.ironSourceReward = kRewardKey;
        player.ironSourceInterstitial = kInterstitialKey;
        player.ironSourceBanner = kBannerKey;
        player.tapJoyKey = kTapJoyKey;
        player.money = kStartGems;
        server.SetNewPlayerDefaults(player);

        saves = Spawn<Mosskit::SaveManager>("SaveManager");
        saves->_autoSave = false;
        Mosskit::SaveManager::RegisterSaveData(profile);
        saves->Load(std::optional<std::string>(""));
        adapter = Spawn<Corvane::OrvexSDKAdapter>("OrvexSDKAdapter");
        gameAds = Spawn<Corvane::GameAds>("GameAds");
    }

    // Logs in through the bridge and waits for the outcome; true when onSuccess was called.
    bool LogInThroughBridge() {
        loginSucceeded = 0;
        adapter->Login([this] { ++loginSucceeded; }).Forget();
        StepVirtualUntil([this] { return loginSucceeded > 0 || log().Contains("Login fail!"); }, 30.0);
        Step(1, 0.0f);  // the offerwall network's connect
        return loginSucceeded > 0;
    }

    bool IsCircleShown() const { return IsShown("LoadingCircleMenu"); }

    // A callback that records each outcome and whether the loading circle was open at that moment.
    std::function<void(bool)> Recorder() {
        return [this](bool success) {
            outcomes.push_back(success);
            circleOpenAtCallback.push_back(IsCircleShown());
        };
    }

    // The logged-in player as the backend keeps it.
    testing_support::BackendPlayer BackendRecord() const {
        const Orvex::SDK::OrvexUser* user = Orvex::SDK::OrvexSupport::GetUser();
        EXPECT_NE(user, nullptr);
        if (user == nullptr) return {};
        std::optional<testing_support::BackendPlayer> player =
            server.Player(user->gamePackageId.value_or(""), user->deviceId.value_or(""));
        EXPECT_TRUE(player.has_value());
        return player.value_or(testing_support::BackendPlayer{});
    }

    // The backend requests of one route, in arrival order.
    std::vector<testing_support::HttpRequestRecord> SentTo(const std::string& method, const std::string& path) const {
        std::vector<testing_support::HttpRequestRecord> matching;
        for (const auto& request : Sent())
            if (request.method == method && request.path == path) matching.push_back(request);
        return matching;
    }

    // The log lines that start with one of the prefixes, in order.
    std::vector<std::string> LinesStartingWith(const std::vector<std::string>& prefixes) {
        std::vector<std::string> lines;
        for (const std::string& line : log().Messages())
            for (const std::string& prefix : prefixes)
                if (line.starts_with(prefix)) {
                    lines.push_back(line);
                    break;
                }
        return lines;
    }

    testing_support::TempFolder dataFolder{"corvane-bridge"};
    Mosskit::SaveManager* saves = nullptr;
    Corvane::OrvexSDKAdapter* adapter = nullptr;
    Corvane::GameAds* gameAds = nullptr;
    int loginSucceeded = 0;
    std::vector<bool> outcomes;
    std::vector<bool> circleOpenAtCallback;
};

}  // namespace bridge_testing
