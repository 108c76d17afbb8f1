#pragma once

#include "framework/core/singleton_mono.h"

#include <memory>
#include <string>

namespace Corvane {

class PlayerTankConfig;
class PlayerTankColorConfig;
class PlayerTankDecalConfig;

// The app-root manager of the persistent scene "Main": it holds the catalogue tables the other
// managers read through it.
class MainManager final : public Mosskit::SingletonMono<MainManager> {
public:
    // A level scene opened alone in the editor; the next level load loads it instead of the
    // level table's choice, then empties it.
    static std::string CacheSceneName;

    // Editor settings: the catalogue's table assets.
    std::shared_ptr<const Corvane::PlayerTankConfig> _playerTankConfig;
    std::shared_ptr<const Corvane::PlayerTankColorConfig> _playerTankColorConfig;
    std::shared_ptr<const Corvane::PlayerTankDecalConfig> _playerTankDecalConfig;

    // Null while the setting is empty.
    const Corvane::PlayerTankConfig* PlayerTankConfig() const { return _playerTankConfig.get(); }
    const Corvane::PlayerTankColorConfig* PlayerTankColorConfig() const { return _playerTankColorConfig.get(); }
    const Corvane::PlayerTankDecalConfig* PlayerTankDecalConfig() const { return _playerTankDecalConfig.get(); }
};

}  // namespace Corvane
