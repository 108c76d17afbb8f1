#pragma once

#include "engine/content/resources.h"
#include "game/app/main_manager.h"
#include "game/preview/preview_manager.h"
#include "game/preview/preview_templates.h"
#include "game/profile/catalogue_tables.h"
#include "game/profile/player_tank_color_config.h"
#include "game/profile/player_tank_config.h"
#include "game/profile/player_tank_decal_config.h"
#include "game/screens/shop_templates.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "tests/game/publisher_bridge/bridge_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace shop_testing {

// The shop over the part of "Main" it stands on: the bridge's (a fresh profile, the popups, the
// bridge on the local backend, where a reward is confirmed at the first poll), the shipped
// catalogue tables and the preview stage with its models.
class ShopFixture : public bridge_testing::BridgeFixture {
protected:
    ShopFixture() {
        server.SetConfirmAtPoll(1);
        EXPECT_TRUE(Corvane::LoadCatalogueTables(CORVANE_CONTENT_DIR));
        auto* main = Spawn<Corvane::MainManager>("MainManager");
        main->_launchOnStart = false;  // the shop's part of "Main" is made by hand
        main->_playerTankConfig = engine::Resources::Load<Corvane::PlayerTankConfig>(Corvane::kPlayerTankConfigPath);
        main->_playerTankColorConfig =
            engine::Resources::Load<Corvane::PlayerTankColorConfig>(Corvane::kPlayerTankColorConfigPath);
        main->_playerTankDecalConfig =
            engine::Resources::Load<Corvane::PlayerTankDecalConfig>(Corvane::kPlayerTankDecalConfigPath);
        Corvane::RegisterPreviewTankTemplates(*main->_playerTankConfig);
        preview = Corvane::BuildPreviewStage();
        Corvane::RegisterShopTemplates();
    }

    void OpenShop() {
        ASSERT_NE(ui->Open("ShopPopup"), nullptr);
        Step();
    }
    // Logs in and lets the ad manager's reload poll load the first video.
    void StartWithAVideo() {
        ASSERT_TRUE(LogInThroughBridge());
        ASSERT_TRUE(StepVirtualUntil([] { return Orvex::SDK::OrvexSupport::IsRewardedVideoAvailable(); }, 6.0));
    }
    void WaitForTheCircleToClose() {
        EXPECT_TRUE(StepVirtualUntil([this] { return !IsShown("LoadingCircleMenu"); }, 60.0));
    }
    bool ScreenShows(const std::string& part) { return Screen().find(part) != std::string::npos; }
    // Whether the widget at `path` is on screen and takes a press there.
    bool CanPress(const std::string& path) {
        engine::GameObject* target = Driver().Find(path);
        return target != nullptr && Driver().CanPress(target).ok;
    }

    Corvane::PreviewManager* preview = nullptr;
};

inline constexpr const char* kTankCards = "ShopPopup/TankTab/Scroll/Viewport/Content/";
inline constexpr const char* kPaintCards = "ShopPopup/PaintTab/Scroll/Viewport/Content/";
inline constexpr const char* kDecalCards = "ShopPopup/DecalTab/Scroll/Viewport/Content/";

}  // namespace shop_testing
