/*
 * Drives the SDK bridge through its login against a local backend and checks what the game sees
 * from then on: the gem count, the retry dialog, the upload of saves and the freeze while the
 * connection is lost. The fixture builds the scene, loads the profile and seeds one player but
 * stops short of logging in, so a test can subscribe or break something first. Backend work
 * advances as the world is stepped, so results are awaited through the stepping helpers before
 * they are checked.
 */
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/bridge/orvex_sdk_adapter.h"
#include "game/profile/user_data.h"
#include "game/screens/popup_templates.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "tests/publisher_sdk/support/sdk_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace {

// Together these two values are the key of the seeded player; Stored() looks the record up by the
// same pair.
constexpr const char* kPackage = "com.mosskit.corvane";
constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";

// The bridge with the view manager, the popups, the profile and the save manager (saving into a
// temporary data folder), before its login, over a player the local backend knows.
class OrvexSDKAdapterLoginTest : public sdk_testing::SdkFixture {
protected:
    OrvexSDKAdapterLoginTest() {
        auto& platform = world().System<engine::Platform>();
        engine::PlatformSettings settings = platform.Settings();
        settings.dataFolder = dataFolder.Path().string();
        platform.SetSettings(settings);
        Corvane::RegisterPopupTemplates();
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
        ui = root->AddComponent<Mosskit::UIManager>();
        save = Spawn<Mosskit::SaveManager>("SaveManager");
        // With automatic saving off, the explicit Save() calls are what the upload test has to
        // count.
        save->_autoSave = false;
        profile = Spawn<Corvane::UserData>("UserData");
        adapter = Spawn<Corvane::OrvexSDKAdapter>("OrvexSDKAdapter");
        // The profile is registered before the load and before a test saves, which is how its
        // "UserData" entry gets into the saved document.
        Mosskit::SaveManager::RegisterSaveData(profile);
        save->Load(std::optional<std::string>(""), true);

        testing_support::BackendPlayer player;
        player.gamePackageId = kPackage;
        player.deviceId = kDevice;
        player.money = 25;
        server.SeedPlayer(player);
        Step();
    }

    // Logs in through the bridge; true once its callback ran.
    bool LogInThroughBridge() {
        bool called = false;
        adapter->Login([&] { called = true; }).Forget();
        // The wait's own result is dropped because the flag tells the same: it stays false if
        // stepping ended without the callback.
        StepUntilDone([&] { return called; });
        return called;
    }
    bool IsShown(const std::string& identifier) const {
        // The call demands an out parameter for the view; only its yes or no is used here.
        Mosskit::BaseUIView* view = nullptr;
        return ui->IsSpecificViewShown(identifier, view);
    }
    // Returns a copy taken at the time of the call, so call it again after further steps. The
    // lookup is dereferenced unchecked, which relies on the player seeded in the constructor.
    testing_support::BackendPlayer Stored() const { return *server.Player(kPackage, kDevice); }

    // Initialised before the constructor body runs, which already needs its path for the platform
    // settings.
    testing_support::TempFolder dataFolder{"corvane-bridge"};
    Mosskit::UIManager* ui = nullptr;
    Mosskit::SaveManager* save = nullptr;
    Corvane::UserData* profile = nullptr;
    Corvane::OrvexSDKAdapter* adapter = nullptr;
};

TEST_F(OrvexSDKAdapterLoginTest, GemsMirrorTheRecordsMoneyFromTheLoginOn) {
    std::vector<int32_t> raised;
    // Subscribed before the login so that the change from 0 to 25 made by the login itself is
    // recorded too.
    Corvane::OrvexSDKAdapter::OnGemChanged.Add([&](int32_t gems) { raised.push_back(gems); });
    EXPECT_EQ(adapter->Gem(), 0);
    ASSERT_TRUE(LogInThroughBridge());
    EXPECT_EQ(adapter->Gem(), 25);

    // The money is spent on the SDK's user and not through the bridge, so 25 - 10 = 15 shows that
    // the bridge follows the record.
    const auto spend = Orvex::SDK::OrvexSupport::GetUser()->UseMoneyAsync(10);
    ASSERT_TRUE(StepUntilDone([&] { return spend.IsCompleted(); }));
    EXPECT_EQ(adapter->Gem(), 15);
    EXPECT_EQ(raised, (std::vector<int32_t>{25, 15}));
}

TEST_F(OrvexSDKAdapterLoginTest, ErrorInsideTheLoginShowsTheRetryDialog) {
    // Without its transport the SDK's login throws instead of answering.
    engine::DestroyImmediate(http->gameObject());
    bool called = false;
    // LogInThroughBridge() would wait for a callback that must not come here, so the login is
    // started directly and given one frame.
    adapter->Login([&] { called = true; }).Forget();
    Step();
    EXPECT_FALSE(called);
    EXPECT_TRUE(log().Contains("Login fail!"));
    EXPECT_TRUE(IsShown("DialogPopup"));
}

TEST_F(OrvexSDKAdapterLoginTest, EveryLocalSaveReachesTheBackendAndTheNewestLandsLast) {
    ASSERT_TRUE(LogInThroughBridge());
    profile->SetCurrency(100);
    profile->SetLevelIndex(3);
    ASSERT_TRUE(save->Save());
    // Saved again while the first upload is on its way, twice: only the newest follows it.
    profile->SetCurrency(200);
    ASSERT_TRUE(save->Save());
    profile->SetCurrency(300);
    ASSERT_TRUE(save->Save());
    ASSERT_TRUE(StepUntilDone([&] { return log().Count("SaveData success!") == 2; }));
    // Extra frames give a wrongly queued third upload the time to show up before the counts are
    // checked.
    Step(10);
    EXPECT_EQ(log().Count("SaveData"), 3);
    EXPECT_EQ(log().Count("SaveData success!"), 2);
    EXPECT_EQ(Stored().coin, 300);
    // The level was set once, before the first save, and must survive the later uploads that
    // changed only the currency.
    EXPECT_EQ(Stored().levelMapCurrent, 3);
    const auto document = nlohmann::json::parse(Orvex::SDK::OrvexSupport::GetUser()->GameData());
    // The profile is stored as a JSON string inside the JSON document, so it has to be parsed a
    // second time.
    EXPECT_EQ(nlohmann::json::parse(document.at("UserData").get<std::string>()).at("currency"), 300);
}

TEST_F(OrvexSDKAdapterLoginTest, LostConnectionFreezesTheGameUntilItReturns) {
    ASSERT_TRUE(LogInThroughBridge());
    // A scale other than 1 tells restoring the old value apart from merely resetting to normal
    // speed.
    engine::Time::SetTimeScale(0.5f);
    Orvex::SDK::OrvexSupport::onInternetDisconnected()();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(IsShown("LoadingCircleConnectionMenu"));
    Orvex::SDK::OrvexSupport::onInternetDisconnected()();  // already frozen: the saved scale stays
    Orvex::SDK::OrvexSupport::onInternetConnected()();
    // Had the second disconnect stored the scale again, it would have stored 0 and the game would
    // stay frozen here.
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(IsShown("LoadingCircleConnectionMenu"));
}

}  // namespace
