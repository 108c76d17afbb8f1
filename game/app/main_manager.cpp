/*
 * Runs the launch and the level changes as coroutines on the main manager. The launch waits for
 * the login, loads the save and then awaits the same level routine that LoadLevel starts on its
 * own later. The save has to come before the first level, because the level index is read from the
 * profile. Both paths share _isLoadingLevel, so a LoadLevel call made during the launch's own
 * level load is refused.
 */
#include "game/app/main_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/vibration_manager.h"
#include "framework/core/device_info.h"
#include "framework/core/scene_utils.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/app/main_scene.h"
#include "game/profile/user_data.h"
#include "game/publisher_bridge/game_ads.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"
#include "game/screens/fader_menu.h"
#include "game/screens/loading_menu.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/facade/orvex_support.h"

#include <fmt/format.h>

#include <utility>

namespace Corvane {

std::string MainManager::CacheSceneName;

namespace {

// The name is static and outlives the manager, so it is emptied with the other static state and
// cannot leak into a later run.
const engine::StaticReset kCacheSceneNameReset([] { MainManager::CacheSceneName.clear(); });

constexpr int kTargetFrameRate = 60;

// The call demands an output view, which is ignored here. Without a UIManager the answer is false.
bool IsShown(const char* identifier) {
    Mosskit::BaseUIView* view = nullptr;
    return Mosskit::UIManager::I() != nullptr && Mosskit::UIManager::I()->IsSpecificViewShown(identifier, view);
}

// The backend's copy of the save document, when it holds one that reads: a fresh or damaged copy
// must not replace the progress kept in the local file.
std::optional<std::string> BackendSaveDocument() {
    const Orvex::SDK::OrvexUser* user = Orvex::SDK::OrvexSupport::GetUser();
    if (user == nullptr) return std::nullopt;
    const std::string& document = user->GameData();
    // No user and unreadable text both come back as nullopt, so LoadSave needs a single test
    // before it falls back to the local file.
    if (!Mosskit::SaveManager::IsDocument(document)) return std::nullopt;
    return document;
}

}  // namespace

void MainManager::Start() {
    if (_launchOnStart) StartRoutine(CRLaunch());
}

engine::Routine MainManager::CRLaunch() {
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    engine::Input::SetMultiTouchEnabled(false);
    Mosskit::UIManager* ui = Mosskit::UIManager::I();
    if (ui == nullptr) {
        engine::Log::Error("MainManager: no UIManager to start the app with", this);
        co_return;
    }
    if (Mosskit::DeviceInfo::IsDevelopment()) ui->Open("CheatMenu");
    // Held as a Ref and tested again before each use, since the view may be gone by the time this
    // routine resumes.
    const engine::Ref<LoadingMenu> loading(ui->Open<LoadingMenu>("LoadingMenu"));
    if (loading) loading->SetProgress(0.3f, 0.5f);
    // The same 0.5 is passed to SetProgress above, so the two values should change together.
    co_await engine::Seconds(0.5f);

    if (loading) loading->SetProgress(0.75f, 1.25f);
    // Shared with the login's callback, which may outlive this sequence.
    auto loggedIn = std::make_shared<bool>(false);
    if (OrvexSDKAdapter* bridge = OrvexSDKAdapter::I()) {
        bridge->Login([loggedIn] { *loggedIn = true; }).Forget();
    } else {
        engine::Log::Error("MainManager: no OrvexSDKAdapter to log in with", this);
    }
    const auto isLoggedIn = [loggedIn] { return *loggedIn; };
    // Waits on the flag rather than on the Login task: that task ends after a failed try, and each
    // retry from the dialog is a new task carrying the same callback.
    co_await engine::Until(isLoggedIn);

    LoadSave();
    // Runs after LoadSave so the check works on the loaded profile, not on its defaults.
    if (UserData* profile = UserData::I()) profile->CheckNewDay();
    // No fader is needed here, as the loading menu is still open over the screen.
    engine::Routine firstLevel = CRLoadLevel(false);
    co_await std::move(firstLevel);

    if (loading) {
        // The menu is closed from the completion callback, and this routine does not wait for it,
        // so the banner is requested without waiting for the menu to close.
        loading->SetProgress(1.0f, 0.75f, [loading] {
            if (loading && Mosskit::UIManager::I() != nullptr) Mosskit::UIManager::I()->Close(loading.Get(), true);
        });
    }
    if (GameAds* ads = GameAds::I()) ads->ShowBanner();
}

void MainManager::LoadSave() {
    // Registration precedes every load path below, so the three objects are known to the save
    // manager when a document is read.
    Mosskit::SaveManager::RegisterSaveData(UserData::I());
    Mosskit::SaveManager::RegisterSaveData(Mosskit::SoundManager::I());
    Mosskit::SaveManager::RegisterSaveData(Mosskit::VibrationManager::I());
    Mosskit::SaveManager* save = Mosskit::SaveManager::I();
    if (save == nullptr) {
        engine::Log::Error("MainManager: no SaveManager to load the save with", this);
        return;
    }
    if (!_syncDataFromServer) {
        save->Load(true);
        return;
    }
    // The app ended before its newest save reached the backend: the backend's copy is older.
    if (OrvexSDKAdapter::HasUnsentLocalSave()) {
        // An empty result does not end the method: control falls through to the backend's copy,
        // and after that to a plain local load.
        if (std::optional<std::string> local = save->LoadWholeFile(true)) {
            engine::Log::Info("The newest save has not reached the backend; loading the local save and sending it",
                              this);
            // Uses the same entry point as an ordinary save event, so the document goes through
            // the adapter's upload queue.
            if (OrvexSDKAdapter* bridge = OrvexSDKAdapter::I()) bridge->SaveManager_OnSaveData(*local);
            return;
        }
    }
    if (std::optional<std::string> document = BackendSaveDocument()) {
        save->Load(std::move(document), true);
        return;
    }
    engine::Log::Info("The backend holds no readable save document; loading the local save", this);
    save->Load(true);
}

void MainManager::LoadLevel(std::function<void()> onFadeInCompleted) {
    // A refused request also drops its callback, which is then never called.
    if (_isLoadingLevel) {
        engine::Log::Warning("LoadLevel ignored: a level is already loading", this);
        return;
    }
    StartRoutine(CRLoadLevel(true, std::move(onFadeInCompleted)));
}

engine::Routine MainManager::CRLoadLevel(bool useFader, std::function<void()> onFadeInComplete) {
    // Cleared however the sequence ends, also when its owner goes away mid-load.
    struct LoadingFlag {
        bool& flag;
        explicit LoadingFlag(bool& f) : flag(f) { flag = true; }
        ~LoadingFlag() { flag = false; }
    };
    const LoadingFlag loadingFlag(_isLoadingLevel);

    Mosskit::UIManager* ui = Mosskit::UIManager::I();
    if (ui != nullptr && IsShown("MainMenu")) ui->Close("MainMenu");

    engine::Ref<FaderMenu> fader;
    if (useFader && ui != nullptr) fader = ui->Open<FaderMenu>("FaderMenu");
    // The callback depends on the fader. When none opens, the load still goes on but
    // onFadeInComplete is not called.
    if (fader) {
        engine::Routine fadeIn = fader->FadeIn();
        co_await std::move(fadeIn);
        if (onFadeInComplete) onFadeInComplete();
    }

    auto& scenes = engine::World::Current().Scenes();
    // The main scene must stay loaded because it holds the managers. At launch it may be the
    // active scene, so nothing is unloaded; when a level such as "Level01" is active, that level
    // goes first.
    if (const engine::Scene* active = scenes.GetActiveScene(); active != nullptr && active->Name() != kMainSceneName) {
        engine::Routine unload = Mosskit::SceneUtils::CRUnloadSceneAsync(active->Name());
        co_await std::move(unload);
    }

    const int32_t levelIndex = UserData::I() != nullptr ? UserData::I()->LevelIndex() : 0;
    _curLevelData = _levelConfig ? _levelConfig->GetLevelData(levelIndex) : std::nullopt;
    if (!_curLevelData) {
        engine::Log::Error(fmt::format("{0} null level data", levelIndex), this);
        // The first level rather than none, so the player is never left behind the curtain.
        if (_levelConfig) _curLevelData = _levelConfig->GetLevelData(0);
    }

    // The cached name wins, then the row's scene, then an empty string when there is no row. A
    // cached name changes only which scene is loaded: _curLevelData still holds the row chosen
    // above.
    std::string sceneName = !CacheSceneName.empty() ? CacheSceneName : _curLevelData ? _curLevelData->sceneName : "";
    engine::Routine load = Mosskit::SceneUtils::CRLoadSceneAsync(std::move(sceneName), true, true);
    co_await std::move(load);
    // Emptied only after the load has finished, so the next level change follows the table again.
    CacheSceneName.clear();

    // Headless, nothing is held that a level change would release; the frames it took are kept.
    co_await engine::EndOfFrame{};
    co_await engine::NextFrame{};

    if (fader) {
        engine::Routine fadeOut = fader->FadeOut();
        co_await std::move(fadeOut);
    }
}

}  // namespace Corvane
