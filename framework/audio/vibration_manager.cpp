#include "framework/audio/vibration_manager.h"

#include "engine/core/static_state.h"
#include "engine/sdk/haptics_player.h"

#include <stdexcept>

namespace Mosskit {

engine::Event<bool> VibrationManager::OnStatusChanged;
namespace {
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
    // The presets carry the same numbers; any other number is the library's to refuse.
    engine::HapticsPlayer::Current().PlayPreset(static_cast<engine::HapticPreset>(type));
}

std::string VibrationManager::GetData() { return ToJson(_saveData); }

void VibrationManager::SetData(const std::string& data) {
    SaveData loaded;
    if (!data.empty() && !FromJson(data, loaded))
        throw std::invalid_argument("VibrationManager data is not a JSON object");
    _saveData = loaded;
    OnStatusChanged.Invoke(_saveData.status);
}

}  // namespace Mosskit
