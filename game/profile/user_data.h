#pragma once

#include "engine/content/json_record.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "framework/core/singleton_mono.h"
#include "framework/save/isaveable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane {

enum class ETutorialState : int32_t { Shoot = 0, OpenShop = 1, Upgrade = 2, Complete = 3 };
// `Money` is the profile's currency; `Gem` is the publisher's balance, mirrored by the bridge.
enum class ECurrencyType : int32_t { Money = 0, Gem = 1 };

// The player profile: level, equipped tank, money, upgrade and tutorial steps, paints and decals.
// A singleton of the persistent scene and the save participant "UserData". Every change goes
// through a setter that marks the profile as changed and raises the matching static event, inside
// the setter and after the value is stored. The record arrives with the save system's load; before
// it the profile reads as a fresh record and refuses to be saved, so a save cannot overwrite the
// stored profile with one that was never loaded.
class UserData final : public Mosskit::SingletonMono<UserData>, public Mosskit::ISaveable {
public:
    // The saved record. Its JSON keys and their meaning are a stored format: the same text is kept
    // in the backend's player record.
    struct SaveData {
        int32_t lastCheckDay = -1;    // whole days since 0001-01-01, local time, of the last new-day check
        int32_t levelIndex = 0;       // 0-based, shown plus 1
        int32_t tankIndex = 0;        // row of the equipped tank
        int32_t currency = 0;         // money
        int32_t upgradeLevel = 1;     // tank models unlocked so far
        int32_t upgradeProgress = 0;  // steps bought toward the next model, 0 to 9
        ETutorialState tutorialState = ETutorialState::Shoot;
        int32_t tankColorIndex = 0;
        std::vector<int32_t> tankColorUnlockedIndexes{0};  // in unlock order
        int32_t tankDecalIndex = 0;
        std::vector<int32_t> tankDecalUnlockedIndexes{0};  // in unlock order
    };

    // Each raised by the matching setter with the new value; the list events carry nothing.
    static engine::Event<> OnNewDay;
    static engine::Event<int32_t> OnLevelIndexChanged;
    static engine::Event<int32_t> OnTankIndexChanged;
    static engine::Event<int32_t> OnCurrencyChanged;
    static engine::Event<int32_t> OnDisplayCurrencyChanged;
    static engine::Event<int32_t> OnUpgradeLevelChanged;
    static engine::Event<int32_t> OnUpgradeProgressChanged;
    static engine::Event<ETutorialState> OnTutorialChanged;
    static engine::Event<int32_t> OnTankColorIndexChanged;
    static engine::Event<> OnTankColorUnlockedIndexesChanged;
    static engine::Event<int32_t> OnTankDecalIndexChanged;
    static engine::Event<> OnTankDecalUnlockedIndexesChanged;

    // A write of the stored value does nothing; any other marks the profile as changed and raises
    // the property's event.
    int32_t LevelIndex() const { return _saveData.levelIndex; }
    void SetLevelIndex(int32_t value);
    int32_t TankIndex() const { return _saveData.tankIndex; }
    void SetTankIndex(int32_t value);
    int32_t Currency() const { return _saveData.currency; }
    void SetCurrency(int32_t value);
    int32_t UpgradeLevel() const { return _saveData.upgradeLevel; }
    void SetUpgradeLevel(int32_t value);
    int32_t UpgradeProgress() const { return _saveData.upgradeProgress; }
    void SetUpgradeProgress(int32_t value);
    ETutorialState TutorialState() const { return _saveData.tutorialState; }
    void SetTutorialState(ETutorialState value);
    int32_t TankColorIndex() const { return _saveData.tankColorIndex; }
    void SetTankColorIndex(int32_t value);
    int32_t TankDecalIndex() const { return _saveData.tankDecalIndex; }
    void SetTankDecalIndex(int32_t value);

    // The money the counters show; never saved and never marks the profile as changed.
    int32_t DisplayCurrency() const { return _displayCurrency; }
    void SetDisplayCurrency(int32_t value);

    // Money saturates at the 32-bit range. Nothing keeps it from going negative: callers test first.
    void AddCurrency(int32_t amount, bool syncDisplay = true);
    void SpendCoin(int32_t amount, bool syncDisplay = true);
    void SyncDisplayCurrency();

    bool IsTankColorUnlocked(int32_t index) const;
    bool IsTankDecalUnlocked(int32_t index) const;
    // Appends the index to the owned list, also when it is there already.
    void UnlockTankColor(int32_t index);
    void UnlockTankDecal(int32_t index);

    // Stores today's local day number and raises OnNewDay when it differs from the stored one.
    void CheckNewDay();

    std::string SaveKey() const override { return "UserData"; }
    bool DataChanged() const override { return _dataChanged; }
    void SetDataChanged(bool changed) override { _dataChanged = changed; }
    // Throws std::logic_error before the first SetData.
    std::string GetData() override;
    // "" gives a fresh record, marked as changed so a first start writes it. A text that is not a
    // record is logged and gives a fresh record that is not marked. Missing keys keep the fresh
    // record's values, and so does a list given as null. Raises no event.
    void SetData(const std::string& data) override;
    void OnAllDataLoaded() override { SyncDisplayCurrency(); }

private:
    template <class T>
    void Change(T& field, T value, const engine::Event<T>& changed);

    SaveData _saveData;
    bool _loaded = false;
    bool _dataChanged = false;
    int32_t _displayCurrency = 0;
};

ENGINE_JSON_RECORD(UserData::SaveData, lastCheckDay, levelIndex, tankIndex, currency, upgradeLevel, upgradeProgress,
                   tutorialState, tankColorIndex, tankColorUnlockedIndexes, tankDecalIndex, tankDecalUnlockedIndexes)

}  // namespace Corvane

ENGINE_ENUM_NAMES(Corvane::ETutorialState, Shoot, OpenShop, Upgrade, Complete);
ENGINE_ENUM_NAMES(Corvane::ECurrencyType, Money, Gem);
