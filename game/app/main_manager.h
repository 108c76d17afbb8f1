#pragma once

#include "engine/async/routine.h"
#include "framework/core/singleton_mono.h"
#include "game/level/level_config.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane {

class PlayerTankConfig;
class PlayerTankColorConfig;
class PlayerTankDecalConfig;

// The app-root manager of the persistent scene "Main". From its first frame it runs the launch:
// 60 frames per second and single touch, the cheat panel in development builds, the loading bar,
// the publisher login (waited for, however many retries it takes), the save document, the new-day
// check and the first level behind the loading bar, then the bottom banner. Every later level
// change runs behind "FaderMenu": the level scene is unloaded first, then the next one is loaded
// additively and made the active scene. It also holds the table assets the other managers read
// through it.
class MainManager final : public Mosskit::SingletonMono<MainManager> {
public:
    // A level scene opened alone in the editor; the next level load loads it instead of the
    // level table's choice, then empties it.
    static std::string CacheSceneName;

    // Editor settings: the table assets.
    std::shared_ptr<const LevelConfig> _levelConfig;
    std::shared_ptr<const Corvane::PlayerTankConfig> _playerTankConfig;
    std::shared_ptr<const Corvane::PlayerTankColorConfig> _playerTankColorConfig;
    std::shared_ptr<const Corvane::PlayerTankDecalConfig> _playerTankDecalConfig;
    // Load the save document from the backend's copy in the player record rather than the local
    // file; an empty or unreadable copy falls back to the local file, and so does a newest local
    // save that never reached the backend (the local file is then sent to it).
    bool _syncDataFromServer = true;
    // Run the launch from the first frame; off where a level is placed by hand (tests, tools).
    bool _launchOnStart = true;

    // Null while the setting is empty.
    const Corvane::PlayerTankConfig* PlayerTankConfig() const { return _playerTankConfig.get(); }
    const Corvane::PlayerTankColorConfig* PlayerTankColorConfig() const { return _playerTankColorConfig.get(); }
    const Corvane::PlayerTankDecalConfig* PlayerTankDecalConfig() const { return _playerTankDecalConfig.get(); }

    // The row of the level being loaded or played; none before the first load, or when not even
    // the table's first row exists.
    const std::optional<LevelData>& CurLevelData() const { return _curLevelData; }
    void SetCurLevelData(std::optional<LevelData> data) { _curLevelData = std::move(data); }

    // Loads the level of the profile's level index behind the fader; onFadeInCompleted (may be
    // empty) runs once the screen is covered. Ignored, with a warning, while a level is loading.
    void LoadLevel(std::function<void()> onFadeInCompleted = {});
    // The level load itself: see the class comment. The level index is read once the old level
    // is unloaded; an index with no row logs "<index> null level data" and plays the first row.
    engine::Routine CRLoadLevel(bool useFader = true, std::function<void()> onFadeInComplete = {});
    // Registers the profile, the sound manager and the haptics manager with the save manager, in
    // that order, and loads the save document with notification: the local file while the newest
    // local save is unsent and the file reads back whole, else as `_syncDataFromServer` says.
    void LoadSave();

protected:
    void Start() override;

private:
    engine::Routine CRLaunch();

    std::optional<LevelData> _curLevelData;
    bool _isLoadingLevel = false;
};

}  // namespace Corvane
