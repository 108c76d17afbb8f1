#include "game/level/game_manager.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/tween/tweens.h"
#include "framework/audio/vibration_manager.h"
#include "framework/core/component_invoke_extension.h"
#include "framework/core/logger.h"
#include "framework/ui/ui_manager.h"
#include "game/app/game_sound.h"
#include "game/app/main_manager.h"
#include "game/enemies/base_enemy.h"
#include "game/player/player_tank.h"
#include "game/player/player_tank_templates.h"
#include "game/profile/player_tank_config.h"
#include "game/profile/user_data.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>

namespace Corvane {

engine::Event<EGameState> GameManager::OnGameStateChanged;
engine::Event<int32_t> GameManager::OnEnemyRemainCountChanged;

namespace {

constexpr const char* kMainMenu = "MainMenu";
constexpr const char* kShopPopup = "ShopPopup";

const engine::StaticReset kEventsReset([] {
    GameManager::OnGameStateChanged.Clear();
    GameManager::OnEnemyRemainCountChanged.Clear();
});

void OpenView(const char* identifier) {
    if (auto* ui = Mosskit::UIManager::I()) ui->Open(identifier);
}

void CloseView(const char* identifier) {
    if (auto* ui = Mosskit::UIManager::I()) ui->Close(identifier);
}

void ReportResult(bool isWin) {
    // Fire and forget: the bridge logs the outcome and the sequence goes on either way.
    if (auto* bridge = OrvexSDKAdapter::I()) bridge->SetWinLoseAsync(isWin).Forget();
}

std::optional<PlayerTankData> EquippedTankRow(int32_t tankIndex) {
    const MainManager* main = MainManager::I();
    const PlayerTankConfig* table = main != nullptr ? main->PlayerTankConfig() : nullptr;
    if (table == nullptr) {
        Mosskit::Logger::LogError("No tank table to create the player tank from");
        return std::nullopt;
    }
    return table->GetPlayerTankDataByIndex(tankIndex);
}

}  // namespace

void GameManager::SetGameState(EGameState value) {
    if (value == _gameState) return;
    _gameState = value;
    OnGameStateChanged.Invoke(value);
    engine::Log::Info(fmt::format("GameState => {0}", engine::EnumName(value)));
}

void GameManager::SetEnemyRemainCount(int32_t value) {
    _enemyRemainCount = value;
    OnEnemyRemainCountChanged.Invoke(value);
}

void GameManager::Awake() {
    SingletonMono<GameManager>::Awake();
    if (I() != this) return;  // a duplicate on its way out

    if (engine::Application::IsEditor() && !MainManager::IsSingletonAlive()) {
        // The level was opened on its own: start the app and come back to this level.
        // Its own scene: a scene being woken by its load is not the active one yet.
        const engine::Scene* level = gameObject()->scene();
        MainManager::CacheSceneName = level != nullptr ? level->Name() : std::string();
        engine::World::Current().Scenes().LoadSceneAsync("Main", engine::LoadSceneMode::Single);
        return;
    }

    CreatePlayerTank();
    OpenView(kMainMenu);
    Mosskit::UIManager::OnClosedView.Add(this, &GameManager::UIManager_OnClosedView);

    if (UserData* profile = UserData::I()) {
        if (profile->TutorialState() == ETutorialState::Upgrade) profile->SetTutorialState(ETutorialState::OpenShop);
        if (profile->TutorialState() != ETutorialState::Complete) OpenView("TutorialPopup");
    }
}

void GameManager::Start() {
    if (I() == this) StartRoutine(CRStart());
}

void GameManager::OnDestroy() {
    SingletonMono<GameManager>::OnDestroy();
    // Nothing to remove for a duplicate or a level that left for "Main": they never subscribed.
    Mosskit::UIManager::OnClosedView.Remove(this, &GameManager::UIManager_OnClosedView);
}

engine::Routine GameManager::CRStart() {
    // Neutral only once every object of the scene has woken and run its first frame.
    co_await engine::NextFrame();
    SetGameState(EGameState::Neutral);
    if (auto* sound = GameSound::I()) sound->PlayBGM();
}

void GameManager::RegisterEnemy(BaseEnemy* enemy) {
    if (enemy == nullptr) return;
    _enemies.emplace_back(enemy);
    enemy->OnDied.Add([self = engine::Ref<GameManager>(this), dead = engine::Ref<BaseEnemy>(enemy)] {
        if (self) self->Enemy_OnDied(dead.Get());
    });
    SetEnemyRemainCount(_enemyRemainCount + 1);
    _enemyTotalCount += 1;
}

void GameManager::Enemy_OnDied(BaseEnemy* enemy) {
    std::erase_if(_enemies, [enemy](const engine::Ref<BaseEnemy>& entry) { return !entry || entry.Get() == enemy; });
    SetEnemyRemainCount(_enemyRemainCount - 1);
    if (_enemyRemainCount == 0) Win();
}

void GameManager::Battle() {
    SetGameState(EGameState::Battle);
    if (auto* sound = GameSound::I()) sound->StopBGM();
}

void GameManager::Win() {
    if (_gameState == EGameState::Battle) StartRoutine(CRWin());
}

void GameManager::Lose() {
    if (_gameState == EGameState::Battle) StartRoutine(CRLose());
}

void GameManager::Revive() {
    OpenView(kMainMenu);
    if (PlayerTank* tank = _playerTank.Get()) tank->Revive();
    SetGameState(EGameState::Battle);
    // Enemies that died during the lose sequence leave nobody to beat; the level is won.
    if (_enemyRemainCount <= 0) Win();
}

engine::Routine GameManager::CRWin() {
    SetGameState(EGameState::Win);
    CloseView(kMainMenu);
    engine::Time::SetTimeScale(0.5f);
    co_await engine::RealSeconds(1.0f);

    // Not tied to this object: the time scale must reach 1 even if the level goes meanwhile.
    engine::Tweens::To([] { return engine::Time::TimeScale(); }, [](float value) { engine::Time::SetTimeScale(value); },
                       1.0f, 0.25f)
        .SetEase(engine::Ease::Linear);
    co_await engine::RealSeconds(2.0f);

    ReportResult(true);
    if (UserData* profile = UserData::I()) profile->SetLevelIndex(profile->LevelIndex() + 1);
    OpenView("WinMenu");
}

engine::Routine GameManager::CRLose() {
    co_await engine::Seconds(0.5f);
    if (_gameState != EGameState::Battle) co_return;  // won meanwhile

    SetGameState(EGameState::Lose);
    if (auto* haptics = Mosskit::VibrationManager::I())
        haptics->Haptic(Mosskit::VibrationManager::EHapticType::Failure);
    CloseView(kMainMenu);
    co_await engine::Seconds(1.5f);

    ReportResult(false);
    OpenView("LoseMenu");
}

void GameManager::CreatePlayerTank() {
    UserData* profile = UserData::I();
    const int32_t tankIndex = profile != nullptr ? profile->TankIndex() : 0;
    const std::optional<PlayerTankData> row = EquippedTankRow(tankIndex);

    // While a replacement is on its way there is no tank in the scene to look for.
    const bool replacing = _tankReplacement.IsRunning();
    if (!_playerTank && !replacing) _playerTank = engine::World::Current().FindObjectOfType<PlayerTank>();
    PlayerTank* current = _playerTank.Get();
    if (current != nullptr && current->TankIndex() == tankIndex) return;
    if (!row) {
        // Nothing to replace it with: the scene's tank stays.
        Mosskit::Logger::LogError(fmt::format("No tank model for tank index {0}; the scene's tank stays", tankIndex));
        return;
    }

    if (current != nullptr) {
        _replacementPosition = current->transform()->Position();
        _replacementRotation = current->transform()->Rotation();
        engine::Destroy(current->gameObject());
    } else if (!replacing) {
        _replacementPosition = engine::Vector3{0.0f};
        _replacementRotation = engine::QuaternionIdentity();
    }
    _playerTank.Reset();
    // A newer choice replaces one still pending, at the same place.
    StopRoutine(_tankReplacement);

    const std::string path = kPlayerTankTemplateFolder + row->resourcePath;
    _tankReplacement = Mosskit::ComponentInvokeExtension::InvokeDelayFrame(this, 1, [this, path] {
        const engine::Template* original = engine::Resources::LoadTemplate(path);
        if (original == nullptr) {
            Mosskit::Logger::LogError(fmt::format("No player tank template at {0}", path));
            return;
        }
        engine::GameObject* tank = engine::Instantiate(*original, _replacementPosition, _replacementRotation);
        _playerTank = tank->GetComponent<PlayerTank>();
    });
}

void GameManager::UIManager_OnClosedView(Mosskit::BaseUIView* view) {
    if (view != nullptr && view->Identifier() == kShopPopup) CreatePlayerTank();
}

}  // namespace Corvane
