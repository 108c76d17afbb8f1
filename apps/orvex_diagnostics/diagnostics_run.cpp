/*
 * Runs the diagnostics in a world of its own: the settings are applied, the plugin is registered,
 * and a scene with a single harness object is loaded. Once the guard agrees, the harness gets
 * either the test screen, whose buttons are pressed one after another, or the scripted sequence.
 * Both depend on PacedFrames, because routines, tasks and scene loading advance only while this
 * thread steps the world.
 */
#include "apps/orvex_diagnostics/diagnostics_run.h"

#include "engine/async/routine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "publisher_sdk/config/orvex_config.h"
#include "publisher_sdk/config/orvex_plugin.h"
#include "publisher_sdk/selftest/self_test_guard.h"
#include "publisher_sdk/selftest/step_time_limit.h"
#include "publisher_sdk/selftest/test.h"
#include "publisher_sdk/selftest/unit_test.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>

namespace orvex_diagnostics {
namespace {

using Orvex::SDK::Test;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr const char* kSceneName = "Diagnostics";

// Steps frames of the wall clock's pace until `done` holds.
class PacedFrames {
public:
    explicit PacedFrames(engine::World& world) : _world(world), _next(std::chrono::steady_clock::now()) {}

    // The condition is tested before each step, so one that already holds costs no frame. A
    // condition that never comes true blocks forever, so a caller that needs a time limit must
    // build it into `done`.
    template <class F>
    void Until(F&& done) {
        while (!done()) {
            _world.Step(kFrameSeconds);
            // The deadline advances by a fixed amount instead of restarting from the current time.
            // After a 50 ms frame the next sleeps return at once until the schedule of about 16.7
            // ms per frame is caught up, so simulated time keeps to the wall clock on average.
            _next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<float>(kFrameSeconds));
            std::this_thread::sleep_until(_next);
        }
    }

private:
    engine::World& _world;
    std::chrono::steady_clock::time_point _next;
};

// Changes the registered config in place, so options given on the command line override the file.
// A backend address is applied after the fake flag and would win if both were set; the command
// line excludes that pair.
bool ApplySettings(const DiagnosticsOptions& options) {
    if (!Orvex::SDK::OrvexConfig::RegisterFromFile(options.settingsFile)) return false;
    const std::shared_ptr<Orvex::SDK::OrvexConfig> config = Orvex::SDK::OrvexConfig::Instance();
    if (!config) return false;
    if (options.fake) config->isFakeServer = true;
    if (options.backend) {
        config->domain = *options.backend;
        config->isFakeServer = false;
    }
    if (options.probe) config->probeAddress = *options.probe;
    return true;
}

// Presses each button once its previous one has ended (or has run for the step limit) and logs the
// screen's text after it.
void PressButtons(const std::vector<std::string>& buttons, Test& screen, const engine::Label& label,
                  PacedFrames& frames) {
    // Every name in kButtons needs an entry here, as `at` throws for a missing one. Actions that
    // return no routine use the comma operator to call the method and then yield an empty handle,
    // so all entries share one signature.
    const std::map<std::string, std::function<engine::RoutineHandle()>> actions = {
        {"Login", [&] { return screen.Login(); }},
        {"ShowISVideo", [&] { return screen.ShowISVideo(); }},
        {"ShowTapjoyVideo", [&] { return screen.ShowTapjoyVideo(); }},
        {"ShowUser", [&] { return screen.ShowUser(), engine::RoutineHandle(); }},
        {"ReceivedReward", [&] { return screen.ReceivedReward(); }},
        {"GetData", [&] { return screen.GetData(), engine::RoutineHandle(); }},
        {"SetData", [&] { return screen.SetData(); }},
        {"GetAdsId", [&] { return screen.GetAdsId(); }},
        {"ShowToken", [&] { return screen.ShowToken(), engine::RoutineHandle(); }},
        {"ShowBanner", [&] { return screen.ShowBanner(), engine::RoutineHandle(); }},
        {"ShowInterstitial", [&] { return screen.ShowInterstitial(); }},
        {"HideBanner", [&] { return screen.HideBanner(), engine::RoutineHandle(); }},
    };
    engine::World& world = engine::World::Current();
    for (const std::string& button : buttons) {
        engine::Log::Info("Button " + button);
        const engine::RoutineHandle routine = actions.at(button)();
        // The limit counts from the press, on the world's real-time clock. A routine that reaches
        // it is not stopped here; the loop logs the text and presses the next button.
        const double deadline = world.GetClock().realTime + Orvex::SDK::kSelfTestStepLimitSeconds;
        frames.Until([&] { return !routine.IsRunning() || world.GetClock().realTime >= deadline; });
        engine::Log::Info("Text: " + label.text);
    }
}

}  // namespace

int RunDiagnostics(const DiagnosticsOptions& options) {
    // Declared first so that it outlives the frames object and the scene objects used below, and
    // is there when PressButtons asks for the current world.
    engine::World world;
    if (!ApplySettings(options)) {
        engine::Log::Error("Cannot read the SDK settings " + options.settingsFile);
        return 1;
    }
    Orvex::SDK::OrvexPlugin::RegisterTemplate();
    Orvex::SDK::OrvexPlugin::InstallLoadTimeHook();
    engine::GameObject* harness = nullptr;
    // The callback writes to a local by reference, so the scene has to be built before this
    // function returns; the wait below sees to that.
    world.Scenes().RegisterScene(kSceneName,
                                 [&harness](engine::Scene&) { harness = engine::GameObject::Create("Harness"); });
    world.Scenes().LoadSceneAsync(kSceneName);
    PacedFrames frames(world);
    frames.Until([&] { return harness != nullptr && harness->scene()->IsLoaded(); });
    // Asked before either test component is added, so a refusal ends the run with no button
    // pressed and no sequence started.
    if (!Orvex::SDK::SelfTestGuard::MayRun("orvex_diagnostics", options.allowRemoteBackend)) return 1;

    if (!options.buttons.empty()) {
        auto* label = harness->AddComponent<engine::Label>();
        auto* screen = harness->AddComponent<Test>();
        screen->text = label;
        screen->allowRemoteBackend = options.allowRemoteBackend;
        // Counted after the components are added: if the count is 10 here, the wait ends once it
        // reaches 11, so the screen has been through a frame before the first press.
        const int64_t added = world.GetClock().frameCount;
        frames.Until([&] { return world.GetClock().frameCount > added; });  // the screen's first frame
        PressButtons(options.buttons, *screen, *label, frames);
        return 0;
    }
    auto* unitTest = harness->AddComponent<Orvex::SDK::UnitTest>();
    unitTest->allowRemoteBackend = options.allowRemoteBackend;
    // The task is held until it completes, since its fault is read from it afterwards; an error in
    // the sequence arrives that way, not as an exception thrown out of the frame loop.
    const engine::Task<void> sequence = unitTest->Test();
    frames.Until([&] { return sequence.IsCompleted(); });
    if (sequence.IsFaulted()) {
        engine::Log::Exception(sequence.Exception());
        return 1;
    }
    return 0;
}

}  // namespace orvex_diagnostics
