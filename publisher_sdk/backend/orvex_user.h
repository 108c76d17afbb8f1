#pragma once

#include "engine/async/task.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "publisher_sdk/backend/game_config_value.h"
#include "publisher_sdk/backend/network_keys.h"
#include "publisher_sdk/backend/orvex_result_request.h"
#include "publisher_sdk/backend/text_encoding.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Orvex::SDK {

enum class Platform : int32_t { Android = 0, IOS = 1 };

// The player's record on the backend as the device sees it: identities, the game's remote
// configuration, the counters, wins and losses, the game's save text and the ad networks' keys.
// The login creates one per run (OrvexLoginSupport owns it) and reloads it in place afterwards, so
// subscribers of its events stay attached. Each counter operation changes the local value only
// after the backend has answered with "isSuccess" true. Main thread only; the record outlives
// every operation started on it.
class OrvexUser final {
public:
    // Loads `data` (see LoadUser); a read error is logged and leaves the fields not yet read at
    // their defaults.
    explicit OrvexUser(const nlohmann::ordered_json& data);
    OrvexUser(const OrvexUser&) = delete;
    OrvexUser& operator=(const OrvexUser&) = delete;

    // Fills the record from the backend's player object, in a fixed order with "gameData" last,
    // then raises onReLoadUser. No change event fires. The first error (a JSON null in an int
    // member, a non-object "gameConfig", "ironSource" or "tapJoy", a missing or non-base64
    // "gameData") is logged and ends the load there, without onReLoadUser.
    void LoadUser(const nlohmann::ordered_json& data);

    // As the backend sent them; nullopt is a missing or null member.
    std::optional<std::string> gamePackageId;
    int32_t gameId = 0;
    std::optional<std::string> deviceId;
    std::optional<std::string> adsId;
    Platform platform = Platform::Android;
    std::optional<nlohmann::ordered_json> gameConfig;  // always an object when present
    bool locked = false;
    // Kept from the previous load when a reload lacks the member; nullopt until one had it.
    std::optional<TapJoyKey> tapJoy;
    std::optional<IronSourceKey> ironSource;

    // Raised by every setter (and by UseMoneyAsync for money) with the new value, synchronously.
    engine::Event<int32_t> onChangeCoin;
    engine::Event<int32_t> onChangeMoney;
    engine::Event<int32_t> onChangeExp;
    engine::Event<int32_t> onChangeLevelMapCurrent;
    engine::Event<std::string> onChangeGameData;
    engine::Event<int32_t> onChangeHighRecord;
    // Raised at the end of every complete load.
    engine::Event<> onReLoadUser;

    const std::optional<std::string>& Id() const { return _id; }
    int32_t Coin() const { return _coin; }
    void SetCoin(int32_t value);
    int32_t Money() const { return _money; }
    int32_t Exp() const { return _exp; }
    void SetExp(int32_t value);
    int32_t Win() const { return _win; }
    int32_t Lose() const { return _lose; }
    int32_t LevelMapCurrent() const { return _levelMapCurrent; }
    void SetLevelMapCurrent(int32_t value);
    int32_t HightRecord() const { return _highRecord; }
    void SetHightRecord(int32_t value);
    const std::string& GameData() const { return _gameData; }
    void SetGameData(std::string value);
    const std::string& GetData() const { return _gameData; }

    // Counter operations: they never fail with an error; an error or a missing result is logged
    // and gives a new (failed) OrvexResultRequest.
    engine::Task<OrvexResultRequest> AddCoinAsync(int32_t coin);
    engine::Task<OrvexResultRequest> AddExpAsync(int32_t exp);
    // The backend adds to its level map; so does the record.
    engine::Task<OrvexResultRequest> SetLevelMapCurrentAsync(int32_t levelMapCurrent);
    // The backend adds to its high record; the record takes the value as it is.
    engine::Task<OrvexResultRequest> SetHighRecordAsync(int32_t highRecord);
    // Refused without a request when the balance is short ("Không đủ money") or the amount
    // negative ("money không thể truyền số âm"), checked in that order. 0 is sent.
    engine::Task<OrvexResultRequest> UseMoneyAsync(int32_t money);
    // Wins and losses change only with a reload. Errors reach the awaiting caller.
    engine::Task<std::optional<OrvexResultRequest>> SetWinLoseAsync(bool isWin);
    // Sets the game data (without an event), then uploads it; every outcome but success gives
    // CreateResultFail. Errors reach the awaiting caller.
    engine::Task<OrvexResultRequest> SaveDataAsync(std::string data);
    // Uploads coin, exp, level map, high record and game data; never fails with an error.
    engine::Task<std::optional<OrvexResultRequest>> SaveAllAsync();
    // Spends the whole balance, zeroes coin, exp and level map, empties the game data (each with
    // its event) and uploads the record.
    engine::Task<void> ResetData();

    // The configuration member `key` converted to T; T's default (nullopt for a string, a list or
    // a record) when the member is missing. Any error is logged and gives the default too.
    template <class T>
    GameConfigValue<T> GetConfig(std::string_view key) const;
    // The whole configuration read into a record; an error is logged and gives nullopt.
    template <class T>
    std::optional<T> ParseGameConfigToObject() const;

    // "User { id = ..., gamePackageId = ..., ... }": neither money, wins, losses nor the high
    // record are part of it.
    std::string ToString() const;

private:
    // PUT "/api/v1/user/" + the counter's path segment with {currency: amount}; throws for a
    // counter name it does not know. Result by the shared mapping.
    static engine::Task<std::optional<OrvexResultRequest>> AddCurrency(std::string currency, int32_t amount);
    engine::Task<OrvexResultRequest> CounterAsync(std::string currency, int32_t amount,
                                                  std::function<void()> applyLocally);

    std::optional<std::string> _id;
    int32_t _coin = 0;
    int32_t _money = 0;
    int32_t _exp = 0;
    int32_t _win = 0;
    int32_t _lose = 0;
    int32_t _levelMapCurrent = 0;
    int32_t _highRecord = 0;
    std::string _gameData;
};

template <class T>
GameConfigValue<T> OrvexUser::GetConfig(std::string_view key) const {
    try {
        if (!gameConfig) throw std::runtime_error("The player record has no game configuration");
        auto it = gameConfig->find(std::string(key));
        if (it == gameConfig->end()) return GameConfigValue<T>{};
        return ConvertGameConfig<T>(*it);
    } catch (...) {
        engine::Log::Error(ErrorText(std::current_exception()));
        return GameConfigValue<T>{};
    }
}

template <class T>
std::optional<T> OrvexUser::ParseGameConfigToObject() const {
    static_assert(engine::json_record::Record<T>, "the configuration is read into a record type");
    try {
        if (!gameConfig) throw std::runtime_error("The player record has no game configuration");
        return ConvertGameConfig<T>(*gameConfig);
    } catch (...) {
        engine::Log::Error(ErrorText(std::current_exception()));
        return std::nullopt;
    }
}

}  // namespace Orvex::SDK

ENGINE_ENUM_NAMES(Orvex::SDK::Platform, Android, IOS);
