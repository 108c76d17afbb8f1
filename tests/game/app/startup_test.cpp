#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/rect_transform_extension.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/app/game_content.h"
#include "game/app/main_manager.h"
#include "game/app/main_scene.h"
#include "game/profile/user_data.h"
#include "game/screens/loading_menu.h"
#include "publisher_sdk/ads/orvex_support_ads.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "tests/publisher_sdk/support/sdk_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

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

}  // namespace
