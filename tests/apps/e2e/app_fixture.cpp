/*
 * Boots, steps and ends the app for the end-to-end tests, and reads what reached the backend. The
 * server and the data folder belong to the fixture and outlast each run, so a test can quit, alter
 * the backend's record and start again on the same files. Start ties the clocks to the new world,
 * and _waitForReplies decides whether StepUntil holds time for pending requests or lets them time
 * out.
 */
#include "tests/apps/e2e/app_fixture.h"

#include "apps/corvane/headless_game.h"
#include "engine/content/resources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/base64.h"
#include "engine/platform/request_clock.h"
#include "engine/platform/web_request.h"
#include "framework/ui/ui_manager.h"
#include "game/level/game_manager.h"
#include "publisher_sdk/config/orvex_config.h"
#include "tests/publisher_sdk/support/virtual_wall_clock.h"

#include <chrono>

namespace e2e_testing {

AppFixture::AppFixture() {
    // The players the backend makes carry the ad networks' keys, so the app's ads can start.
    testing_support::BackendPlayer player;
    player.ironSourceReward = "reward-key";
    player.ironSourceInterstitial = "interstitial-key";
    player.ironSourceBanner = "banner-key";
    player.tapJoyKey = "tapjoy-key";
    server.SetNewPlayerDefaults(player);
}

// Quits in the body, while the server, folder and log that the last save may use are still alive.
AppFixture::~AppFixture() { Quit(); }

void AppFixture::Start(const AppStart& start) {
    Quit();
    corvane_app::AppOptions options;
    options.platform.dataFolder = start.dataFolder.string();
    options.platform.deviceId = kDeviceId;
    options.contentFolder = CORVANE_CONTENT_DIR;
    if (start.withBackend) options.backendUrl = server.BaseUrl();
    _game = corvane_app::HeadlessGame::Boot(options);
    // A failed boot returns from Start alone and leaves _game null, so a test must not go on to
    // use world().
    ASSERT_NE(_game, nullptr);
    engine::World& world = _game->World();
    // The source refers to this world, so it holds only for this run; each Start sets one for its
    // own.
    engine::RequestClock::SetSource([&world] { return world.GetClock().realTime; });
    server.SetClock(world.System<sdk_testing::VirtualWallClock>().ServerClock());
    // The backend's host stands for the internet too: when it goes away, so does the internet. The
    // settings are the game's own copy, read when "Main" starts in the first frame.
    if (start.withBackend)
        engine::Resources::Load<Orvex::SDK::OrvexConfig>(Orvex::SDK::OrvexConfig::kAssetName)->probeAddress =
            server.ProbeUrl();
    // Copied because the backend's player is also looked up after Quit, when the world is gone.
    _packageId = engine::Application::Identifier();
}

void AppFixture::Quit() {
    // Start and the destructor call this whether or not a run is on, so having none is no error.
    if (!_game) return;
    // The world quits as the app does (its last save), without the executable's wait for the upload.
    _game->World().Quit();
    _game.reset();
}

engine::World& AppFixture::world() { return _game->World(); }

void AppFixture::BackendGoesAway() {
    server.SetAnswering(false);
    // Without this, StepUntil would hold virtual time at the pending requests, and they would
    // never reach their timeouts.
    _waitForReplies = false;
}

// Touches only the server and the flag, so it may also be called between two runs.
void AppFixture::BackendComesBack() {
    server.SetAnswering(true);
    _waitForReplies = true;
}

bool AppFixture::WaitForReplies() {
    if (!_waitForReplies) return true;
    auto* requests = world().FindSystem<engine::WebRequests>();
    if (requests == nullptr) return true;
    // Wall-clock time, because virtual time does not move in this loop and could never reach a
    // limit.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (requests->PendingCount() > 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            ADD_FAILURE() << "a web request did not end";
            return false;
        }
        // A frame of zero length lets the app handle replies without ageing anything. It may also
        // send a new request, so the count is checked again.
        world().Step(0.0f);
    }
    return true;
}

bool AppFixture::IsShown(const std::string& identifier) const {
    Mosskit::BaseUIView* view = nullptr;
    // False until the UI manager exists, so it can be polled from the first frame; the view found
    // is not used.
    return Mosskit::UIManager::I() != nullptr && Mosskit::UIManager::I()->IsSpecificViewShown(identifier, view);
}

bool AppFixture::InLevel(const std::string& sceneName, Corvane::EGameState state) const {
    const engine::Scene* active = _game->World().Scenes().GetActiveScene();
    const Corvane::GameManager* level = Corvane::GameManager::I();
    // Both the scene and the state must match, as another level can be in the same state.
    return active != nullptr && active->Name() == sceneName && level != nullptr && level->GameState() == state;
}

const corvane_app::LevelAutopilot* AppFixture::Autopilot() const { return _game->Autopilot(); }

testing_support::BackendPlayer AppFixture::BackendRecord() const {
    std::optional<testing_support::BackendPlayer> player = server.Player(_packageId, kDeviceId);
    EXPECT_TRUE(player.has_value()) << "no player on the backend for this device";
    // ASSERT cannot be used in a function that returns a value, so the test is marked as failed
    // and gets a default player.
    return player.value_or(testing_support::BackendPlayer{});
}

// The profile is JSON text inside JSON, so it is parsed twice: {"UserData":"{\"levelIndex\":1}"}
// gives {"levelIndex":1}. With exceptions off, malformed text parses to a value that is no object
// and ends as nullopt.
std::optional<nlohmann::json> AppFixture::ProfileOf(const std::string& document) {
    const auto members = nlohmann::json::parse(document, nullptr, /*allow_exceptions*/ false);
    if (!members.is_object() || !members.contains("UserData") || !members["UserData"].is_string()) return std::nullopt;
    auto profile = nlohmann::json::parse(members["UserData"].get<std::string>(), nullptr, false);
    if (!profile.is_object()) return std::nullopt;
    return profile;
}

// Unlike BackendRecord, a missing player is no failure here, so a test can poll this until the
// save arrives.
std::optional<nlohmann::json> AppFixture::BackendProfile() const {
    const std::optional<testing_support::BackendPlayer> player = server.Player(_packageId, kDeviceId);
    if (!player) return std::nullopt;
    const std::optional<std::string> document = engine::Base64Decode(player->gameData);
    if (!document) return std::nullopt;
    return ProfileOf(*document);
}

std::vector<testing_support::HttpRequestRecord> AppFixture::SentTo(const std::string& method,
                                                                   const std::string& path) const {
    std::vector<testing_support::HttpRequestRecord> matching;
    for (const auto& request : server.BackendRequests())
        if (request.method == method && request.path == path) matching.push_back(request);
    return matching;
}

}  // namespace e2e_testing
