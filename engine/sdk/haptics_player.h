#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/world_system.h"

#include <cstdint>
#include <vector>

namespace engine {

class World;

// The haptics library's preset patterns, by number.
enum class HapticPreset : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

// Stand-in for the device's haptics library, one per world (World::System<HapticsPlayer>()). It
// plays nothing; each preset played is recorded, in order, for tests and the headless player.
class HapticsPlayer final : public WorldSystem {
public:
    explicit HapticsPlayer(World&) {}

    // The current world's player.
    static HapticsPlayer& Current();

    // A number that is not one of the presets is refused with a warning and not recorded.
    void PlayPreset(HapticPreset preset);
    const std::vector<HapticPreset>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }

private:
    std::vector<HapticPreset> _played;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::HapticPreset, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
                  RigidImpact, SoftImpact);
