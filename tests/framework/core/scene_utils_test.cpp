/*
 * Drives the loading and unloading routines of SceneUtils through the world's scene manager and
 * checks when, and whether, their callbacks run. The fixture starts each routine on a Runner
 * object, Step lets the world advance, and _calls counts the callbacks made through Count. The
 * scenes are also addressed by index, so the order of registration matters: "Menu" is 0 and
 * "Level" is 1.
 */
#include "framework/core/scene_utils.h"

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "tests/support/world_fixture.h"

#include <functional>

namespace {

using Mosskit::SceneUtils;
using testing_support::WorldFixture;

class Runner : public engine::Behaviour {};

class SceneUtilsTest : public WorldFixture {
protected:
    SceneUtilsTest() {
        scenes().RegisterScene("Menu", [](engine::Scene&) {});
        scenes().RegisterScene("Level", [](engine::Scene&) {});
        _runner = Spawn<Runner>("Runner");
        // The runner has to survive a load that replaces the open scenes; otherwise the routine it
        // is running would end with it before the callback.
        engine::DontDestroyOnLoad(_runner->gameObject());
    }
    engine::SceneManager& scenes() { return world().Scenes(); }
    void Run(engine::Routine routine) { _runner->StartRoutine(std::move(routine)); }
    // The closure holds this, so it must not be called after the fixture is gone.
    std::function<void()> Count() {
        return [this] { ++_calls; };
    }

    Runner* _runner = nullptr;
    int _calls = 0;
};

TEST_F(SceneUtilsTest, UnloadingASceneThatIsNotLoadedCallsBackAtOnce) {
    // No Step is needed: with nothing to unload, the routine reaches its callback while it is
    // being started, by name and by index alike.
    Run(SceneUtils::CRUnloadSceneAsync("Level", Count()));
    Run(SceneUtils::CRUnloadSceneAsync(1, Count()));
    EXPECT_EQ(_calls, 2);
}

TEST_F(SceneUtilsTest, UnloadingALoadedSceneCallsBackOnceItIsGone) {
    scenes().LoadSceneAsync("Level", engine::LoadSceneMode::Additive);
    // The load completes in this step, so the scene is really there when the unload begins.
    Step();
    Run(SceneUtils::CRUnloadSceneAsync("Level", Count()));
    EXPECT_EQ(_calls, 0);
    Step();
    EXPECT_EQ(_calls, 1);
    EXPECT_EQ(scenes().GetSceneByName("Level"), nullptr);
}

TEST_F(SceneUtilsTest, EmptyOrUnknownNameNeverCallsBack) {
    struct Case {
        const char* why;
        std::function<engine::Routine(std::function<void()>)> make;
        const char* expectedError;
    };
    const Case cases[] = {
        {"load, empty", [](auto done) { return SceneUtils::CRLoadSceneAsync("", true, true, done); },
         "Invalid sceneName: "},
        {"unload, empty", [](auto done) { return SceneUtils::CRUnloadSceneAsync("", done); }, "Invalid sceneName: "},
        {"load, not registered", [](auto done) { return SceneUtils::CRLoadSceneAsync("Nowhere", false, false, done); },
         "Scene 'Nowhere' couldn't be loaded because it has not been added to the build settings."},
        {"load, index not registered", [](auto done) { return SceneUtils::CRLoadSceneAsync(7, false, false, done); },
         "Scene with build index 7 couldn't be loaded because it is not in the build settings."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share the log and the counter, and the error list is compared as a whole, so
        // both start empty.
        log().Clear();
        _calls = 0;
        Run(c.make(Count()));
        // Several steps leave room for a late callback, so a count of zero means skipped and not
        // just delayed.
        Step(3);
        EXPECT_EQ(_calls, 0);
        EXPECT_EQ(log().Messages(engine::LogLevel::Error), std::vector<std::string>{c.expectedError});
    }
}

TEST_F(SceneUtilsTest, AdditiveLoadByNameCanBecomeTheActiveScene) {
    std::string activeAtCallback;
    Run(SceneUtils::CRLoadSceneAsync("Level", true, true,
                                     [&] { activeAtCallback = scenes().GetActiveScene()->Name(); }));
    // Still empty, as the load needs a step. The name read inside the callback then shows that the
    // scene is made active before the callback runs.
    EXPECT_TRUE(activeAtCallback.empty());
    Step();
    EXPECT_EQ(activeAtCallback, "Level");
    EXPECT_NE(scenes().GetSceneByName("Untitled"), nullptr);  // additive keeps the others
}

TEST_F(SceneUtilsTest, LoadByIndexReplacesOrAddsScenes) {
    Run(SceneUtils::CRLoadSceneAsync(0, false, false, Count()));
    Step();
    EXPECT_EQ(_calls, 1);
    // The load that is not additive drops the initial scene and leaves 1; the additive one below
    // brings the count to 2.
    EXPECT_EQ(scenes().SceneCount(), 1);
    EXPECT_EQ(scenes().GetActiveScene()->Name(), "Menu");

    Run(SceneUtils::CRLoadSceneAsync(1, true, true));  // no callback
    Step();
    EXPECT_EQ(_calls, 1);
    EXPECT_EQ(scenes().SceneCount(), 2);
    EXPECT_EQ(scenes().GetActiveScene()->Name(), "Level");
}

}  // namespace
