/*
 * Keeps the vibration switch and lets a haptic request through to the platform player only while
 * it is on. The switch changes in two ways: SetStatus marks the record as needing a save, while
 * SetData takes over a stored record and leaves that mark alone. Both store the value before
 * raising the static event, so a handler that reads Status sees the new one.
 */
#include "framework/audio/vibration_manager.h"

#include "engine/core/static_state.h"
#include "engine/sdk/haptics_player.h"

#include <stdexcept>

namespace Mosskit {
namespace {

using Type = VibrationManager::EHapticType;
using engine::HapticPreset;

// Haptic passes a type to the library unchanged, so each preset must carry its type's number.
constexpr bool SameNumber(Type type, HapticPreset preset) {
    return static_cast<int32_t>(type) == static_cast<int32_t>(preset);
}
static_assert(SameNumber(Type::Selection, HapticPreset::Selection));
static_assert(SameNumber(Type::Success, HapticPreset::Success));
static_assert(SameNumber(Type::Warning, HapticPreset::Warning));
static_assert(SameNumber(Type::Failure, HapticPreset::Failure));
static_assert(SameNumber(Type::LightImpact, HapticPreset::LightImpact));
static_assert(SameNumber(Type::MediumImpact, HapticPreset::MediumImpact));
static_assert(SameNumber(Type::HeavyImpact, HapticPreset::HeavyImpact));
static_assert(SameNumber(Type::RigidImpact, HapticPreset::RigidImpact));
static_assert(SameNumber(Type::SoftImpact, HapticPreset::SoftImpact));

}  // namespace

engine::Event<bool> VibrationManager::OnStatusChanged;
namespace {
// The event is static and outlives a single manager, so its handlers are cleared by the static
// reset and not by an instance.
const engine::StaticReset kEventsReset([] { VibrationManager::OnStatusChanged.Clear(); });
}

void VibrationManager::SetStatus(bool status) {
    if (status == _saveData.status) return;
    _saveData.status = status;
    _dataChanged = true;
    OnStatusChanged.Invoke(status);
}

void VibrationManager::Haptic(EHapticType type) {
    if (!_saveData.status || type == EHapticType::None) return;
    // Numbers pinned equal above; any other number is the library's to refuse.
    engine::HapticsPlayer::Current().PlayPreset(static_cast<HapticPreset>(type));
}

std::string VibrationManager::GetData() { return ToJson(_saveData); }

void VibrationManager::SetData(const std::string& data) {
    // Parsed into a local record first, so a failed parse throws before the held switch is
    // touched.
    SaveData loaded;
    if (!data.empty() && !FromJson(data, loaded))
        throw std::invalid_argument("VibrationManager data is not a JSON object");
    _saveData = loaded;
    OnStatusChanged.Invoke(_saveData.status);
}

}  // namespace Mosskit
