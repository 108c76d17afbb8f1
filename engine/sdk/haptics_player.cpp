/*
 * Checks a haptic preset's number and records it if it is known.
 */
#include "engine/sdk/haptics_player.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

#include <fmt/format.h>

namespace engine {

HapticsPlayer& HapticsPlayer::Current() { return World::Current().System<HapticsPlayer>(); }

void HapticsPlayer::PlayPreset(HapticPreset preset) {
    const auto number = static_cast<int32_t>(preset);
    // The enum can hold any int32_t, so -1 or 9 can arrive here; the two bounds suffice because
    // the presets run from 0 to 8 without gaps.
    if (number < static_cast<int32_t>(HapticPreset::Selection) ||
        number > static_cast<int32_t>(HapticPreset::SoftImpact)) {
        Log::Warning(fmt::format("Unknown haptic preset {0}", number));
        return;
    }
    _played.push_back(preset);
}

}  // namespace engine
