#include "tests/apps/e2e/app_fixture.h"

#include "apps/corvane/app_platform.h"
#include "apps/corvane/level_autopilot.h"
#include "engine/content/resources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/base64.h"
#include "engine/platform/request_clock.h"
#include "engine/platform/web_request.h"
#include "framework/ui/ui_manager.h"
#include "game/app/game_content.h"
#include "game/app/main_scene.h"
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

AppFixture::~AppFixture() { Quit(); }

void AppFixture::Start(const AppStart& start) {
    Quit();
    _world = std::make_unique<engine::World>();
    engine::World& world = *_world;
    engine::RequestClock::SetSource([&world] { return world.GetClock().realTime; });
    server.SetClock(world.System<sdk_testing::VirtualWallClock>().ServerClock());

    corvane_app::PlatformOptions platform;
    platform.dataFolder = start.dataFolder.string();
    platform.deviceId = kDeviceId;
    ASSERT_TRUE(corvane_app::ConfigurePlatform(world, platform));
    ASSERT_TRUE(Corvane::RegisterGameContent(world.Scenes(), CORVANE_CONTENT_DIR));
    ASSERT_TRUE(Corvane::RegisterPublisherSdk(CORVANE_CONTENT_DIR));
    if (start.withBackend) {
        // Read from the resources: Instance() would keep the shipped settings for the whole run.
        auto settings = std::make_shared<Orvex::SDK::OrvexConfig>(
            *engine::Resources::Load<Orvex::SDK::OrvexConfig>(Orvex::SDK::OrvexConfig::kAssetName));
        settings->isFakeServer = false;
        settings->domain = server.BaseUrl();
        // The backend's host stands for the internet too: when it goes away, so does the internet.
        settings->probeAddress = server.ProbeUrl();
        engine::Resources::RegisterAsset<Orvex::SDK::OrvexConfig>(Orvex::SDK::OrvexConfig::kAssetName, settings);
    }
    _packageId = engine::Application::Identifier();

    _autopilot = {};
    _autopilotStart = Mosskit::UIManager::OnClosedView.Add([this](Mosskit::BaseUIView* view) {
        if (!_autopilot && view->Identifier() == "LoadingMenu") _autopilot = corvane_app::LevelAutopilot::Spawn();
    });
    world.Scenes().LoadSceneAsync(Corvane::kMainSceneName);
}

void AppFixture::Quit() {
    if (!_world) return;
    Mosskit::UIManager::OnClosedView.Remove(_autopilotStart);
    _world->Quit();
    _world.reset();
    _autopilot = {};
}

void AppFixture::BackendGoesAway() {
    server.SetAnswering(false);
    _waitForReplies = false;
}

void AppFixture::BackendComesBack() {
    server.SetAnswering(true);
    _waitForReplies = true;
}

bool AppFixture::WaitForReplies() {
    if (!_waitForReplies) return true;
    auto* requests = _world->FindSystem<engine::WebRequests>();
    if (requests == nullptr) return true;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (requests->PendingCount() > 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            ADD_FAILURE() << "a web request did not end";
            return false;
        }
        _world->Step(0.0f);
    }
    return true;
}

bool AppFixture::IsShown(const std::string& identifier) const {
    Mosskit::BaseUIView* view = nullptr;
    return Mosskit::UIManager::I() != nullptr && Mosskit::UIManager::I()->IsSpecificViewShown(identifier, view);
}

bool AppFixture::InLevel(const std::string& sceneName, Corvane::EGameState state) const {
    const engine::Scene* active = _world->Scenes().GetActiveScene();
    const Corvane::GameManager* level = Corvane::GameManager::I();
    return active != nullptr && active->Name() == sceneName && level != nullptr && level->GameState() == state;
}

corvane_app::LevelAutopilot* AppFixture::Autopilot() const { return _autopilot.Get(); }

testing_support::BackendPlayer AppFixture::BackendRecord() const {
    std::optional<testing_support::BackendPlayer> player = server.Player(_packageId, kDeviceId);
    EXPECT_TRUE(player.has_value()) << "no player on the backend for this device";
    return player.value_or(testing_support::BackendPlayer{});
}

std::optional<nlohmann::json> AppFixture::ProfileOf(const std::string& document) {
    const auto members = nlohmann::json::parse(document, nullptr, /*allow_exceptions*/ false);
    if (!members.is_object() || !members.contains("UserData") || !members["UserData"].is_string()) return std::nullopt;
    auto profile = nlohmann::json::parse(members["UserData"].get<std::string>(), nullptr, false);
    if (!profile.is_object()) return std::nullopt;
    return profile;
}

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
