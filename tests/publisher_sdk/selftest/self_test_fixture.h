#pragma once

#include "engine/platform/read_file.h"
#include "engine/sdk/simulated_mediation_network.h"
#include "publisher_sdk/config/orvex_config.h"
#include "tests/publisher_sdk/ads/ads_fixture.h"
#include "tests/publisher_sdk/support/virtual_clock_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace sdk_testing {

// The diagnostic harness's world: the ad manager on both simulated networks, the local backend on
// the virtual clock with tokens that expire after 5 s (within the harness's 6 s waits), a reward
// granted at the first poll (the shop's crediting 5 money), and new players carrying the harness's
// sample game configuration, the one its shipped settings give the fake backend. Videos pay their
// reward 3 s into the show.
class SelfTestFixture : public WithVirtualClock<AdsFixture> {
protected:
    SelfTestFixture() {
        sampleGameConfig = ShippedHarnessSettings()->gameConfig;
        server.SetTokenTtlSeconds(5);
        server.SetConfirmAtPoll(1);
        server.SetShopRewardMoney(5);
        testing_support::BackendPlayer player;
        player.ironSourceReward = kRewardKey;
        player.ironSourceInterstitial = kInterstitialKey;
        player.ironSourceBanner = kBannerKey;
        player.tapJoyKey = kTapJoyKey;
        player.gameConfig = nlohmann::ordered_json::parse(sampleGameConfig);
        server.SetNewPlayerDefaults(player);
        engine::MediationScript script = mediation.Script();
        script.rewardedVideoShow = engine::AdShowScript::RewardedVideoWatched(3.0, 3.5);
        mediation.SetScript(script);
    }

    static std::shared_ptr<Orvex::SDK::OrvexConfig> ShippedHarnessSettings() {
        const engine::FileContents file = engine::ReadFileContents(CORVANE_CONTENT_DIR "/config/OrvexDiagnostics.json");
        std::shared_ptr<Orvex::SDK::OrvexConfig> settings = Orvex::SDK::OrvexConfig::FromJson(file.bytes);
        if (!settings) throw std::runtime_error("the harness's shipped settings cannot be read");
        return settings;
    }

    // The harness's own lines, each as "I " or "E " (plain or error) and the message.
    std::vector<std::string> HarnessLines() {
        static const char* const kPrefixes[] = {"Test", "LoadBanner", "ParseGameConfigToObject", "GameConfig ",
                                                "On Internet"};
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : log().Entries()) {
            for (const char* prefix : kPrefixes) {
                if (entry.message.rfind(prefix, 0) != 0) continue;
                lines.push_back((entry.level == engine::LogLevel::Info ? "I " : "E ") + entry.message);
                break;
            }
        }
        return lines;
    }

    std::string sampleGameConfig;
};

}  // namespace sdk_testing
