#pragma once

#include "engine/content/json_record.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "framework/core/singleton_mono.h"
#include "framework/save/isaveable.h"

#include <cstdint>
#include <string>

namespace Mosskit {

// Plays short haptic patterns through the device's haptics library and keeps the player's
// vibration switch, saved under "VibrationManager". A scene singleton; register it with the save
// manager to have the switch loaded and saved.
class VibrationManager final : public SingletonMono<VibrationManager>, public ISaveable {
public:
    enum class EHapticType : int32_t {
        Selection = 0,
        Success = 1,
        Warning = 2,
        Failure = 3,
        LightImpact = 4,
        MediumImpact = 5,
        HeavyImpact = 6,
        RigidImpact = 7,
        SoftImpact = 8,
        None = 9,  // not a preset: plays nothing
    };

    struct SaveData {
        bool status = true;
    };

    // Raised with the switch's value when Status changes and after every SetData (also when the
    // loaded value is the one already held).
    static engine::Event<bool> OnStatusChanged;

    bool Status() const { return _saveData.status; }
    // A new value is stored, the record marked changed, then OnStatusChanged raised.
    void SetStatus(bool status);
    // Plays the preset of that kind while the switch is on.
    void Haptic(EHapticType type);

    std::string SaveKey() const override { return "VibrationManager"; }
    bool DataChanged() const override { return _dataChanged; }
    void SetDataChanged(bool changed) override { _dataChanged = changed; }
    std::string GetData() override;
    // "" starts from the defaults; a text that is not a JSON object throws, leaving the record and
    // the switch as they were.
    void SetData(const std::string& data) override;
    void OnAllDataLoaded() override {}

private:
    SaveData _saveData;
    bool _dataChanged = false;
};

ENGINE_JSON_RECORD(VibrationManager::SaveData, status)

}  // namespace Mosskit

ENGINE_ENUM_NAMES(Mosskit::VibrationManager::EHapticType, Selection, Success, Warning, Failure, LightImpact,
                  MediumImpact, HeavyImpact, RigidImpact, SoftImpact, None);
