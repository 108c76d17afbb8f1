/*
 * Holds the player's profile and tells the game about changes through static events. Setters write
 * into the save record, mark it as changed and then raise their event; the displayed currency
 * lives outside the record. SetData must run before GetData, which turns the record into text.
 * Loading raises none of these events, so listeners have to read the starting values themselves.
 */
#include "game/profile/user_data.h"

#include "engine/core/static_state.h"
#include "engine/platform/date_time.h"
#include "engine/platform/time_span.h"
#include "framework/core/logger.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Corvane {

engine::Event<> UserData::OnNewDay;
engine::Event<int32_t> UserData::OnLevelIndexChanged;
engine::Event<int32_t> UserData::OnTankIndexChanged;
engine::Event<int32_t> UserData::OnCurrencyChanged;
engine::Event<int32_t> UserData::OnDisplayCurrencyChanged;
engine::Event<int32_t> UserData::OnUpgradeLevelChanged;
engine::Event<int32_t> UserData::OnUpgradeProgressChanged;
engine::Event<ETutorialState> UserData::OnTutorialChanged;
engine::Event<int32_t> UserData::OnTankColorIndexChanged;
engine::Event<> UserData::OnTankColorUnlockedIndexesChanged;
engine::Event<int32_t> UserData::OnTankDecalIndexChanged;
engine::Event<> UserData::OnTankDecalUnlockedIndexesChanged;

namespace {

// Initialised with this file, which every user of the profile links.
const engine::StaticReset kEventsReset([] {
    // Covers each event defined above; a new event needs its own line here, or its listeners
    // survive the reset.
    UserData::OnNewDay.Clear();
    UserData::OnLevelIndexChanged.Clear();
    UserData::OnTankIndexChanged.Clear();
    UserData::OnCurrencyChanged.Clear();
    UserData::OnDisplayCurrencyChanged.Clear();
    UserData::OnUpgradeLevelChanged.Clear();
    UserData::OnUpgradeProgressChanged.Clear();
    UserData::OnTutorialChanged.Clear();
    UserData::OnTankColorIndexChanged.Clear();
    UserData::OnTankColorUnlockedIndexesChanged.Clear();
    UserData::OnTankDecalIndexChanged.Clear();
    UserData::OnTankDecalUnlockedIndexesChanged.Clear();
});

// Narrows to int32_t by stopping at the limits: 2147483647 + 1 stays 2147483647 and does not turn
// negative.
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool Contains(const std::vector<int32_t>& list, int32_t index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

}  // namespace

// The common path of the setters for single saved values. The field is written before the event is
// raised, so a listener that reads the profile already sees the new value.
template <class T>
void UserData::Change(T& field, T value, const engine::Event<T>& changed) {
    // Setting the same value again neither marks the record nor raises the event, which also ends
    // loops of listeners that set the value they were just given.
    if (field == value) return;
    field = value;
    _dataChanged = true;
    changed.Invoke(value);
}

void UserData::SetLevelIndex(int32_t value) { Change(_saveData.levelIndex, value, OnLevelIndexChanged); }
void UserData::SetTankIndex(int32_t value) { Change(_saveData.tankIndex, value, OnTankIndexChanged); }
void UserData::SetCurrency(int32_t value) { Change(_saveData.currency, value, OnCurrencyChanged); }
void UserData::SetUpgradeLevel(int32_t value) { Change(_saveData.upgradeLevel, value, OnUpgradeLevelChanged); }
void UserData::SetUpgradeProgress(int32_t value) { Change(_saveData.upgradeProgress, value, OnUpgradeProgressChanged); }
void UserData::SetTutorialState(ETutorialState value) { Change(_saveData.tutorialState, value, OnTutorialChanged); }
void UserData::SetTankColorIndex(int32_t value) { Change(_saveData.tankColorIndex, value, OnTankColorIndexChanged); }
void UserData::SetTankDecalIndex(int32_t value) { Change(_saveData.tankDecalIndex, value, OnTankDecalIndexChanged); }

// Does not touch _dataChanged, because the displayed amount is not part of the save record.
void UserData::SetDisplayCurrency(int32_t value) {
    if (_displayCurrency == value) return;
    _displayCurrency = value;
    OnDisplayCurrencyChanged.Invoke(value);
}

void UserData::AddCurrency(int32_t amount, bool syncDisplay) {
    // Widened to 64 bits before adding, since the sum of two int32_t values may not fit in 32.
    // With syncDisplay false the displayed amount stays behind until SyncDisplayCurrency is
    // called.
    SetCurrency(Saturate(static_cast<int64_t>(Currency()) + amount));
    if (syncDisplay) SyncDisplayCurrency();
}

void UserData::SpendCoin(int32_t amount, bool syncDisplay) {
    // The lower limit is that of int32_t and not zero: spending 50 out of 30 leaves -20.
    SetCurrency(Saturate(static_cast<int64_t>(Currency()) - amount));
    if (syncDisplay) SyncDisplayCurrency();
}

void UserData::SyncDisplayCurrency() { SetDisplayCurrency(Currency()); }

bool UserData::IsTankColorUnlocked(int32_t index) const { return Contains(_saveData.tankColorUnlockedIndexes, index); }

bool UserData::IsTankDecalUnlocked(int32_t index) const { return Contains(_saveData.tankDecalUnlockedIndexes, index); }

void UserData::UnlockTankColor(int32_t index) {
    // Appends without searching the list first, so a repeated unlock adds a second entry and
    // raises the event again. IsTankColorUnlocked gives the same answer either way.
    _saveData.tankColorUnlockedIndexes.push_back(index);
    _dataChanged = true;
    OnTankColorUnlockedIndexesChanged.Invoke();
}

void UserData::UnlockTankDecal(int32_t index) {
    _saveData.tankDecalUnlockedIndexes.push_back(index);
    _dataChanged = true;
    OnTankDecalUnlockedIndexesChanged.Invoke();
}

void UserData::CheckNewDay() {
    // Local ticks count from 0001-01-01 00:00, so whole days are a plain division.
    const auto day = static_cast<int32_t>(engine::DateTime::Now().Ticks() / engine::TimeSpan::kTicksPerDay);
    // Compares for a different day, not a later one, so a clock set back to yesterday counts as a
    // new day too.
    if (day == _saveData.lastCheckDay) return;
    // Stored before the event, so a listener that calls CheckNewDay again returns at once instead
    // of raising it a second time.
    _saveData.lastCheckDay = day;
    _dataChanged = true;
    OnNewDay.Invoke();
}

std::string UserData::GetData() {
    // Stops the default record from being written out as if it were the player's. Any SetData call
    // lifts this, even one whose text could not be read.
    if (!_loaded) throw std::logic_error("UserData has no record before the save is loaded");
    return ToJson(_saveData);
}

void UserData::SetData(const std::string& data) {
    _loaded = true;
    if (data.empty()) {
        _saveData = SaveData{};
        // A new profile counts as changed from the start, although no setter has run.
        _dataChanged = true;
        return;
    }
    // Parsed into a local record first, so text that fails halfway leaves no partly filled
    // profile.
    SaveData record;
    if (!FromJson(data, record)) {
        Mosskit::Logger::LogError("The saved profile cannot be read; it starts from a fresh record", this);
        // Unlike the empty case above, this fresh record is not marked as changed; _dataChanged
        // keeps its value until something modifies the profile.
        _saveData = SaveData{};
        return;
    }
    _saveData = std::move(record);
}

}  // namespace Corvane
