#include "apps/corvane/headless_game.h"

#include "apps/corvane/level_autopilot.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/math/random.h"
#include "framework/ui/ui_manager.h"
#include "game/app/game_content.h"
#include "game/app/main_manager.h"
#include "game/app/main_scene.h"
#include "game/level/game_manager.h"
#include "game/profile/player_tank_config.h"
#include "game/profile/user_data.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"
#include "publisher_sdk/config/orvex_config.h"

#include <algorithm>
#include <thread>

namespace corvane_app {

std::unique_ptr<HeadlessGame> HeadlessGame::Boot(const AppOptions& options) {
    std::unique_ptr<HeadlessGame> game(new HeadlessGame(options));
    if (!game->Start()) return nullptr;
    return game;
}

HeadlessGame::HeadlessGame(const AppOptions& options)
    : _options(options), _cpuAtStart(std::clock()), _frameSeconds(1.0f / static_cast<float>(options.framesPerSecond)) {
    // After the world, which puts the shared generator back to its default seed.
    engine::Random::InitState(options.seed);
    _levelStateChanged = Corvane::GameManager::OnGameStateChanged.Add([this](Corvane::EGameState state) {
        if (state == Corvane::EGameState::Win) ++_levelsWon;
        if (state == Corvane::EGameState::Lose) ++_levelsLost;
    });
    // The autopilot takes the controls once the loading bar is gone: the tank takes no input while
    // it is up, and a press it did not see would be held for nothing.
    _viewClosed = Mosskit::UIManager::OnClosedView.Add([this](Mosskit::BaseUIView* view) {
        if (_options.autoplay && !_autopilot && view->Identifier() == "LoadingMenu")
            _autopilot = LevelAutopilot::Spawn();
    });
}

HeadlessGame::~HeadlessGame() {
    Corvane::GameManager::OnGameStateChanged.Remove(_levelStateChanged);
    Mosskit::UIManager::OnClosedView.Remove(_viewClosed);
}

bool HeadlessGame::Start() {
    if (!ConfigurePlatform(_world, _options.platform)) return false;
    auto& scenes = _world.Scenes();
    if (!Corvane::RegisterGameContent(scenes, _options.contentFolder) ||
        !Corvane::RegisterPublisherSdk(_options.contentFolder)) {
        engine::Log::Error("Cannot read the game content from " + _options.contentFolder);
        return false;
    }
    if (!_options.backendUrl.empty()) {
        // A copy, so the settings read from the content stay as they were for anyone else. Read
        // from the resources, not through Instance(), which would keep the content's settings for
        // the whole run.
        auto settings = std::make_shared<Orvex::SDK::OrvexConfig>(
            *engine::Resources::Load<Orvex::SDK::OrvexConfig>(Orvex::SDK::OrvexConfig::kAssetName));
        settings->isFakeServer = false;
        settings->domain = _options.backendUrl;
        engine::Resources::RegisterAsset<Orvex::SDK::OrvexConfig>(Orvex::SDK::OrvexConfig::kAssetName, settings);
    }
    // The launch of "Main" logs in, loads the save and then the profile's level.
    scenes.LoadSceneAsync(Corvane::kMainSceneName);
    return true;
}

void HeadlessGame::StepFrame() {
    if (_options.realtime) {
        StepPaced();
    } else {
        _world.Step(_frameSeconds);
    }
}

void HeadlessGame::StepPaced() {
    _world.Step(_frameSeconds);
    // A late frame, or a pause between steps, is not made up for by rushing the frames after it.
    _nextFrameDue =
        std::max(_nextFrameDue, std::chrono::steady_clock::now()) +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(_frameSeconds));
    std::this_thread::sleep_until(_nextFrameDue);
}

void HeadlessGame::Quit() {
    if (_quit) return;
    _secondsAtQuit = SimulatedSeconds();
    _quit = true;
    _world.Quit();
    // The next launch loads the backend's copy of the save before the local file, so the upload
    // the quit started is seen to its outcome. Its request gives up on its own after a time-out of
    // wall time, hence frames paced against the wall while waiting, and a bound beyond that.
    const auto uploading = [] {
        const auto* bridge = Corvane::OrvexSDKAdapter::I();
        return bridge != nullptr && bridge->IsUploadingSave();
    };
    const auto start = std::chrono::steady_clock::now();
    while (uploading() && std::chrono::steady_clock::now() - start < kQuitUploadWait) StepPaced();
}

double HeadlessGame::CpuSeconds() const { return static_cast<double>(std::clock() - _cpuAtStart) / CLOCKS_PER_SEC; }

bool HeadlessGame::HasWon(int levels) const {
    const auto* level = Corvane::GameManager::I();
    return _levelsWon >= levels && level != nullptr && level->GameState() == Corvane::EGameState::Neutral;
}

int32_t HeadlessGame::Money() const {
    const auto* profile = Corvane::UserData::I();
    return profile != nullptr ? profile->Currency() : 0;
}

int32_t HeadlessGame::Gems() const {
    const auto* bridge = Corvane::OrvexSDKAdapter::I();
    return bridge != nullptr ? bridge->Gem() : 0;
}

std::string HeadlessGame::TankModel() const {
    const auto* profile = Corvane::UserData::I();
    const auto* app = Corvane::MainManager::I();
    const Corvane::PlayerTankConfig* tanks = app != nullptr ? app->PlayerTankConfig() : nullptr;
    if (profile == nullptr || tanks == nullptr) return "";
    const auto row = tanks->GetPlayerTankDataByIndex(profile->TankIndex());
    return row ? row->displayName : "";
}

const LevelAutopilot* HeadlessGame::Autopilot() const { return _autopilot.Get(); }

}  // namespace corvane_app
