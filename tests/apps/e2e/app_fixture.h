#pragma once

#include "engine/core/world.h"
#include "tests/support/backend_server.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane_app {
class HeadlessGame;
class LevelAutopilot;
}  // namespace corvane_app

namespace Corvane {
enum class EGameState : int32_t;
}

namespace e2e_testing {

// Where one start of the app keeps its files, and what it talks to.
struct AppStart {
    std::filesystem::path dataFolder;
    bool withBackend = true;  // the local backend server; false: the SDK's embedded fake, as shipped
};

// The whole app in-process, booted by the executable's own HeadlessGame (the platform on a data
// folder with the test's device identifier, the shipped content and SDK settings, the persistent
// scene "Main" and its launch) against the local backend server over HTTP, with the built-in
// autopilot taking the controls once the loading bar is gone. Each start is a world of its own on the virtual
// clock: the request clock, the wall clock and the server's clock follow it, and time stands still
// while a request is on its way, so the backend's answers land at the same frames in every run.
// The log is captured over every start.
class AppFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr const char* kDeviceId = "e2e-device-0001";

    AppFixture();
    ~AppFixture() override;

    // Starts the app in a new world; a running one quits first.
    void Start(const AppStart& start);
    void Start() { Start(AppStart{DataFolder(), true}); }
    // Ends the run as the executable does: the app quits (its last save) and the world goes.
    void Quit();

    engine::World& world();
    std::filesystem::path DataFolder(const std::string& name = "data") const { return _folder.Path() / name; }

    // Steps frames until `done` holds or `seconds` of virtual time have passed; true when it held.
    // A request that the server takes more than 10 s of wall-clock time to answer fails the test.
    template <class F>
    bool StepUntil(F&& done, double seconds) {
        const double end = world().GetClock().realTime + seconds;
        while (!done()) {
            if (!WaitForReplies()) return false;
            if (world().GetClock().realTime >= end - 1e-6) return false;
            world().Step(kFrame);
        }
        return true;
    }
    void StepSeconds(double seconds) {
        StepUntil([] { return false; }, seconds);
    }

    // The backend stops answering (the requests on their way and new ones wait until their clients
    // time them out), and time runs on while requests are pending; and back.
    void BackendGoesAway();
    void BackendComesBack();

    bool IsShown(const std::string& identifier) const;
    // The active scene is that level, in that state.
    bool InLevel(const std::string& sceneName, Corvane::EGameState state) const;
    // The autopilot once it has taken the controls; null before.
    const corvane_app::LevelAutopilot* Autopilot() const;

    // This device's player on the backend; a failure of the test when there is none.
    testing_support::BackendPlayer BackendRecord() const;
    // The profile record ("UserData") of a save document, or of the backend's copy (none before the
    // first login).
    static std::optional<nlohmann::json> ProfileOf(const std::string& document);
    std::optional<nlohmann::json> BackendProfile() const;
    // The requests of one backend route, in arrival order.
    std::vector<testing_support::HttpRequestRecord> SentTo(const std::string& method, const std::string& path) const;

    testing_support::LogCapture log;  // first, so it outlives every world
    testing_support::BackendServer server;

private:
    // Steps frames that take no time while a request is on its way; false when one takes too long.
    bool WaitForReplies();

    testing_support::TempFolder _folder{"corvane-e2e"};
    std::unique_ptr<corvane_app::HeadlessGame> _game;
    std::string _packageId;
    bool _waitForReplies = true;
};

}  // namespace e2e_testing
