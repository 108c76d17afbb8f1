/*
 * Follows a level load from the profile's index to the active scene: the index selects a scene
 * through the table, the fader covers the screen, the old level is unloaded and the new one is
 * loaded beside "Main". The tests set the index on one singleton, start the load on another and
 * step time, since the work is spread over frames. Both singletons come from "Main", so the
 * fixture loads that scene first. The recorded events show the order, the scene count what was
 * left loaded.
 */
#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_manager.h"
#include "game/app/main_manager.h"
#include "game/app/main_scene.h"
#include "game/app/startup_view_templates.h"
#include "game/level/level_config.h"
#include "game/profile/user_data.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A "Main" of the UI root, the profile and the app-root manager (its launch off) over a level
// table of its own: rows A, B, both pools' and both special levels' scenes, a cycle of 3. Level
// scenes are empty. Scene loads and unloads are recorded in order.
class LevelLoadingTest : public testing_support::WorldFixture {
protected:
    LevelLoadingTest() {
        Corvane::RegisterStartupViewTemplates();
        auto& scenes = world().Scenes();
        for (const char* name : {"A", "B", "Loop1", "Loop2", "Special1", "Special2"})
            scenes.RegisterScene(name, [](engine::Scene&) { engine::GameObject::Create("Ground"); });
        auto table = std::make_shared<Corvane::LevelConfig>();
        table->_loopLevelSceneNames = {"Loop1"};
        table->_loopLevel2SceneNames = {"Loop2"};
        table->_specialLevelSceneName = "Special1";
        table->_specialLevel2SceneName = "Special2";
        table->_speciaLevelAppearAfterLevelAmount = 3;
        // Six rows take the indices 0 to 5, with A at 0 and B at 1. From index 6 on the scene
        // comes from the pools and the special names set above.
        table->OnSyncedRuntime({{"A"}, {"B"}, {"Loop1"}, {"Loop2"}, {"Special1"}, {"Special2"}});
        // The table is captured as a shared pointer, so it lives on after the constructor for as
        // long as the builder is kept.
        scenes.RegisterScene(Corvane::kMainSceneName, [table](engine::Scene&) {
            engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
            root->AddComponent<engine::Canvas>();
            root->AddComponent<engine::GraphicRaycaster>();
            root->AddComponent<Mosskit::UIManager>();
            engine::GameObject::Create("UserData")->AddComponent<Corvane::UserData>();
            auto* main = engine::GameObject::Create("MainManager")->AddComponent<Corvane::MainManager>();
            // Set before the first frame runs, so the manager starts nothing by itself and the
            // tests decide when a level loads.
            main->_launchOnStart = false;
            main->_levelConfig = table;
        });
        scenes.SceneLoaded.Add(
            [this](engine::Scene* scene, engine::LoadSceneMode) { events.push_back("load " + scene->Name()); });
        scenes.SceneUnloaded.Add([this](engine::Scene* scene) { events.push_back("unload " + scene->Name()); });
        scenes.LoadSceneAsync(Corvane::kMainSceneName);
        Step();
        // Drops what loading "Main" recorded, so the tests see only their own levels.
        events.clear();
    }

    // Loads the level of that index behind the fader and runs to the end of the fade-out.
    void Load(int32_t levelIndex) {
        Corvane::UserData::I()->SetLevelIndex(levelIndex);
        // The callback notes the moment of full cover among the scene events, which makes its
        // place in the order testable.
        Corvane::MainManager::I()->LoadLevel([this] { events.push_back("covered"); });
        StepSeconds(1.5f);
    }
    std::string ActiveScene() { return world().Scenes().GetActiveScene()->Name(); }
    bool IsFaderShown() const {
        Mosskit::BaseUIView* view = nullptr;
        return Mosskit::UIManager::I()->IsSpecificViewShown("FaderMenu", view);
    }

    std::vector<std::string> events;
};

TEST_F(LevelLoadingTest, PreviousLevelIsUnloadedBehindTheFaderBeforeTheNextLoads) {
    Load(0);
    EXPECT_EQ(events, (std::vector<std::string>{"covered", "load A"}));  // from "Main": nothing to unload
    events.clear();

    // Written out instead of calling Load(), which would run past the moment when the fader is up
    // and nothing has been swapped yet.
    Corvane::UserData::I()->SetLevelIndex(1);
    Corvane::MainManager::I()->LoadLevel([this] { events.push_back("covered"); });
    Step();
    EXPECT_TRUE(IsFaderShown());
    EXPECT_TRUE(events.empty());
    StepSeconds(1.5f);
    // Cover comes before the swap, so it is not seen, and the unload comes before the load, so the
    // two levels are not loaded together.
    EXPECT_EQ(events, (std::vector<std::string>{"covered", "unload A", "load B"}));
    EXPECT_EQ(ActiveScene(), "B");
    EXPECT_EQ(Corvane::MainManager::I()->CurLevelData()->sceneName, "B");
    EXPECT_FALSE(IsFaderShown());
    EXPECT_EQ(world().Scenes().SceneCount(), 2);  // "Main" and the level
}

TEST_F(LevelLoadingTest, LevelsBeyondTheTableAlternatePoolsAndCloseEachCycleWithASpecialLevel) {
    // In these cases a cycle is two pool levels and a special one: 6, 7 and then 8, followed by 9,
    // 10 and then 11. Even indices take Loop1 and odd ones Loop2, so the second cycle starts with
    // Loop2 at 9. The special scenes take turns, Special1 at 8 and Special2 at 11.
    struct Case {
        int32_t levelIndex;
        const char* scene;
    } cases[] = {{6, "Loop1"}, {7, "Loop2"}, {8, "Special1"}, {9, "Loop2"}, {10, "Loop1"}, {11, "Special2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelIndex);
        Load(c.levelIndex);
        EXPECT_EQ(ActiveScene(), c.scene);
        // A level left behind by the previous case would raise the count to 3.
        EXPECT_EQ(world().Scenes().SceneCount(), 2);
    }
}

TEST_F(LevelLoadingTest, SecondLoadWhileOneRunsIsIgnoredWithAWarning) {
    Corvane::UserData::I()->SetLevelIndex(1);
    Corvane::MainManager::I()->LoadLevel();
    // One frame gets the first load under way, so the next call meets a load in progress.
    Step();
    Corvane::MainManager::I()->LoadLevel();
    StepSeconds(1.5f);
    EXPECT_EQ(log().Count("LoadLevel ignored: a level is already loading"), 1);
    // Neither call passed a callback, so no "covered" appears, and the ignored call adds no second
    // load.
    EXPECT_EQ(events, (std::vector<std::string>{"load B"}));
    events.clear();

    Load(0);  // once done, loads go through again
    EXPECT_EQ(ActiveScene(), "A");
}

TEST_F(LevelLoadingTest, IndexWithNoRowLogsAndPlaysTheFirstRow) {
    Load(-1);
    // The index is reported as having no data, and the load still runs to its end with row 0,
    // fader included.
    EXPECT_TRUE(log().Contains("-1 null level data"));
    EXPECT_EQ(ActiveScene(), "A");
    EXPECT_FALSE(IsFaderShown());
}

TEST_F(LevelLoadingTest, CachedSceneNameIsLoadedOnceThenTheTableChoosesAgain) {
    Corvane::MainManager::CacheSceneName = "Special2";
    // Row 1 is B, so "Special2" can only come from the cached name, which takes precedence over
    // the table.
    Load(1);
    EXPECT_EQ(ActiveScene(), "Special2");
    // The name is emptied once used; if it stayed, the next load would go to "Special2" again.
    EXPECT_TRUE(Corvane::MainManager::CacheSceneName.empty());
    Load(1);
    EXPECT_EQ(ActiveScene(), "B");
}

}  // namespace
