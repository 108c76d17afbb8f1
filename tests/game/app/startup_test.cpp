#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_driver.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/vibration_manager.h"
#include "framework/core/rect_transform_extension.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/app/game_content.h"
#include "game/app/main_manager.h"
#include "game/app/main_scene.h"
#include "game/profile/user_data.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"
#include "game/screens/loading_menu.h"
#include "publisher_sdk/ads/orvex_support_ads.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/backend/text_encoding.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "tests/publisher_sdk/support/sdk_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

// The app's "Main" scene against the local backend, with the shipped content and tables. The main
// menu's screen stands in as a plain view.
class StartupTest : public sdk_testing::SdkFixture {
protected:
    StartupTest() {
        auto& platform = world().System<engine::Platform>();
        engine::PlatformSettings settings = platform.Settings();
        settings.dataFolder = dataFolder.Path().string();
        platform.SetSettings(settings);
        EXPECT_TRUE(Corvane::RegisterGameContent(world().Scenes(), CORVANE_CONTENT_DIR));
        http->gameObject()->AddComponent<Orvex::SDK::Ads::OrvexSupportAds>();
        engine::Resources::RegisterTemplate<engine::RectTransform>("UI/MainMenu", [](engine::GameObject& view,
                                                                                     const nlohmann::json&) {
            Mosskit::RectTransformExtension::StretchFullParent(*static_cast<engine::RectTransform*>(view.transform()));
            view.AddComponent<Mosskit::BaseUIView>()->_uiLayer = Mosskit::EUILayer::Menu;
        });
    }

    testing_support::TempFolder dataFolder{"corvane-startup"};

    // Loads "Main"; its launch starts in the next frame.
    void LoadMain() {
        world().Scenes().LoadSceneAsync(Corvane::kMainSceneName);
        Step(2);
    }

    bool IsShown(const std::string& identifier) const {
        Mosskit::BaseUIView* view = nullptr;
        return Mosskit::UIManager::I() != nullptr && Mosskit::UIManager::I()->IsSpecificViewShown(identifier, view);
    }
    Corvane::LoadingMenu* Loading() const {
        Mosskit::BaseUIView* view = nullptr;
        Mosskit::UIManager::I()->IsSpecificViewShown("LoadingMenu", view);
        return dynamic_cast<Corvane::LoadingMenu*>(view);
    }
    std::string ActiveScene() { return world().Scenes().GetActiveScene()->Name(); }
    // Frames of 1/60 s until `done` (network replies arrive on the wall clock meanwhile).
    template <class F>
    bool StepFramesUntil(F&& done) {
        return StepUntilDone(std::forward<F>(done), kFrame);
    }
};

TEST_F(StartupTest, LaunchRunsTheBarLogsInLoadsTheLevelAndShowsTheBanner) {
    int newDays = 0;
    Corvane::UserData::OnNewDay.Add([&] { ++newDays; });
    LoadMain();
    ASSERT_NE(Loading(), nullptr);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_FALSE(IsShown("CheatMenu"));  // a release build

    // The first run: 0.3 over 0.5 s, then the login.
    StepSeconds(0.5f - kFrame);
    EXPECT_FALSE(log().Contains("Login"));
    EXPECT_EQ(Loading()->Progress(), 0.3f);
    Step();
    EXPECT_TRUE(log().Contains("Login"));

    // The second run heads for 0.75 while the login is waited for; then the level.
    ASSERT_TRUE(StepFramesUntil([&] { return ActiveScene() == Corvane::kFirstLevelSceneName; }));
    EXPECT_TRUE(log().Contains("Login success!"));
    EXPECT_EQ(newDays, 1);  // checked once the save is in
    EXPECT_EQ(Corvane::MainManager::I()->CurLevelData()->sceneName, Corvane::kFirstLevelSceneName);
    EXPECT_NE(world().Scenes().GetSceneByName(Corvane::kMainSceneName), nullptr);
    EXPECT_FALSE(IsShown("FaderMenu"));  // the first level loads behind the bar
    Step(2);
    EXPECT_TRUE(IsShown("MainMenu"));
    EXPECT_TRUE(IsShown("TutorialPopup"));  // a fresh profile starts the tutorial

    // The last run: to 1 over 0.75 s, a quarter second, then the bar is gone; the banner is asked
    // for as the run starts.
    ASSERT_NE(Loading(), nullptr);
    EXPECT_EQ(Orvex::SDK::OrvexSupport::bannerPosition(), Orvex::SDK::Ads::OrvexBannerPosition::BOTTOM);
    StepSeconds(1.0f + kFrame);
    EXPECT_FALSE(IsShown("LoadingMenu"));
    EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty())
        << ::testing::PrintToString(log().Messages(engine::LogLevel::Error));
}

TEST_F(StartupTest, FailedLoginOffersARetryAndTheLaunchGoesOnAfterItSucceeds) {
    server.SetLoginMode(testing_support::BackendServer::LoginMode::Http500);
    LoadMain();
    ASSERT_TRUE(StepFramesUntil([&] { return IsShown("DialogPopup"); }));
    EXPECT_TRUE(log().Contains("Login fail!"));
    engine::UiDriver driver(world());
    engine::GameObject* message = driver.Find("DialogPopup/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<engine::Label>()->text,
              "Login failed!\r\nPlease check your connection and retry again!");
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), Corvane::kMainSceneName);  // still waiting, the bar where it was
    EXPECT_EQ(Loading()->Progress(), 0.75f);

    server.SetLoginMode(testing_support::BackendServer::LoginMode::Normal);
    ASSERT_TRUE(driver.Click("DialogPopup/Button"));
    EXPECT_FALSE(IsShown("DialogPopup"));
    ASSERT_TRUE(StepFramesUntil([&] { return ActiveScene() == Corvane::kFirstLevelSceneName; }));
    EXPECT_EQ(log().Count("Login"), 2);
    EXPECT_EQ(log().Count("Login success!"), 1);
}

// The save participants of "Main" and its manager, without the launch, over a logged-in record.
class LoadSaveTest : public StartupTest {
protected:
    LoadSaveTest() {
        Spawn<Mosskit::SaveManager>("SaveManager");
        profile = Spawn<Corvane::UserData>("UserData");
        Spawn<Mosskit::SoundManager>("SoundManager");
        Spawn<Mosskit::VibrationManager>("VibrationManager");
        main = Spawn<Corvane::MainManager>("MainManager");
        main->_launchOnStart = false;
        Step();
        user = &LogIn();
    }

    // Saves the profile with that money to the local file; the document saved.
    std::string SaveLocally(int32_t money) {
        std::string saved;
        const engine::EventToken token =
            Mosskit::SaveManager::OnSave.Add([&](const std::string& json) { saved = json; });
        profile->SetCurrency(money);
        EXPECT_TRUE(Mosskit::SaveManager::I()->Save());
        Mosskit::SaveManager::OnSave.Remove(token);
        return saved;
    }

    Corvane::UserData* profile = nullptr;
    Corvane::MainManager* main = nullptr;
    Orvex::SDK::OrvexUser* user = nullptr;
};

TEST_F(LoadSaveTest, BackendCopyWinsUnlessItIsEmptyOrUnreadable) {
    main->LoadSave();  // registers the participants, from a fresh record
    const std::string backendDocument = SaveLocally(300);
    SaveLocally(700);
    struct Case {
        std::string backendCopy;
        bool fromServer;
        int32_t money;
        const char* why;
    } cases[] = {
        {backendDocument, true, 300, "the backend's copy is the one loaded"},
        {backendDocument, false, 700, "set to the local file"},
        {"", true, 700, "an empty copy (a fresh record) keeps the local progress"},
        {"{\"UserData\":", true, 700, "a copy that does not parse keeps the local progress"},
        {"[1, 2]", true, 700, "a copy that is not a document keeps the local progress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        user->SetGameData(c.backendCopy);
        main->_syncDataFromServer = c.fromServer;
        profile->SetCurrency(0);
        main->LoadSave();
        EXPECT_EQ(profile->Currency(), c.money);
    }
}

// With the bridge beside the manager, whose uploads leave the local save unsent when they fail.
class UnsentSaveLoadTest : public LoadSaveTest {
protected:
    static constexpr const char* kLoadsTheLocalSave =
        "The newest save has not reached the backend; loading the local save and sending it";

    UnsentSaveLoadTest() {
        bridge = Spawn<Corvane::OrvexSDKAdapter>("OrvexSDKAdapter");
        Step();
        main->LoadSave();  // registers the participants, from a fresh record
        backendDocument = SaveLocally(300);
    }

    // Saves locally with that money, as the newest save, whose upload fails; the backend's record
    // keeps backendDocument.
    std::string SaveWithFailedUpload(int32_t money) {
        const std::string document = SaveLocally(money);
        server.FailRoute("PUT", "/api/v1/user", 500, 1);
        bridge->SaveManager_OnSaveData(document);
        EXPECT_TRUE(StepUntilDone([&] { return !bridge->IsUploadingSave(); }));
        EXPECT_TRUE(Corvane::OrvexSDKAdapter::HasUnsentLocalSave());
        user->SetGameData(backendDocument);  // as the next launch's login reads the record
        return document;
    }
    std::string BackendDocument() const {
        const auto player = server.Player(user->gamePackageId.value_or(""), user->deviceId.value_or(""));
        return player ? Orvex::SDK::FromBase64Text(player->gameData) : "";
    }
    void WriteSaveFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(dataFolder.Path() / "Save" / name, std::ios::binary) << bytes;
    }

    Corvane::OrvexSDKAdapter* bridge = nullptr;
    std::string backendDocument;
};

TEST_F(UnsentSaveLoadTest, AnUnsentLocalSaveIsLoadedOverTheBackendsCopyAndSent) {
    const std::string local = SaveWithFailedUpload(700);
    profile->SetCurrency(0);

    main->LoadSave();
    EXPECT_EQ(profile->Currency(), 700);
    EXPECT_EQ(log().Count(kLoadsTheLocalSave), 1);
    ASSERT_TRUE(StepUntilDone([&] { return !bridge->IsUploadingSave(); }));
    EXPECT_EQ(BackendDocument(), local);
    EXPECT_FALSE(Corvane::OrvexSDKAdapter::HasUnsentLocalSave());

    // Once it is sent, the backend's copy is the one loaded again, also where it differs.
    user->SetGameData(backendDocument);
    main->LoadSave();
    EXPECT_EQ(profile->Currency(), 300);
    EXPECT_EQ(log().Count(kLoadsTheLocalSave), 1);
}

TEST_F(UnsentSaveLoadTest, AnUnsentLocalSaveThatDoesNotLoadLeavesTheBackendsCopy) {
    struct Case {
        const char* why;
        std::function<void()> damage;
    } cases[] = {
        {"no save file", [&] { std::filesystem::remove_all(dataFolder.Path() / "Save"); }},
        {"neither file reads",
         [&] {
             WriteSaveFile(std::string(Mosskit::SaveManager::SAVE_NAME), "damaged");
             WriteSaveFile(std::string(Mosskit::SaveManager::BACKUP_SAVE_NAME), "damaged");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SaveWithFailedUpload(700);
        c.damage();
        profile->SetCurrency(0);
        main->LoadSave();
        EXPECT_EQ(profile->Currency(), 300);
        EXPECT_EQ(log().Count(kLoadsTheLocalSave), 0);
        EXPECT_FALSE(bridge->IsUploadingSave());
    }
}

}  // namespace
