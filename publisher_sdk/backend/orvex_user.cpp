#include "publisher_sdk/backend/orvex_user.h"

#include "publisher_sdk/backend/orvex_constants.h"
#include "publisher_sdk/backend/orvex_http_support.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>

namespace Orvex::SDK {
namespace {

using Json = nlohmann::ordered_json;

// The backend's total is what counts; the local copy saturates rather than overflow.
int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

std::runtime_error MemberError(const char* name, const char* problem) {
    return std::runtime_error(fmt::format("The player record's \"{0}\" {1}", name, problem));
}

int32_t ReadInt(const Json& data, const char* name) {
    auto it = data.find(name);
    if (it == data.end()) return 0;
    if (it->is_null()) throw MemberError(name, "is null");
    if (it->is_number_unsigned()) {
        if (it->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return static_cast<int32_t>(it->get<uint64_t>());
    } else if (it->is_number_integer()) {
        if (std::in_range<int32_t>(it->get<int64_t>())) return static_cast<int32_t>(it->get<int64_t>());
    } else if (it->is_number_float()) {
        const double number = it->get<double>();
        if (number == std::trunc(number) && number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(number);
    }
    throw MemberError(name, "is not a 32-bit integer");
}

bool ReadBool(const Json& data, const char* name) {
    auto it = data.find(name);
    if (it == data.end()) return false;
    if (!it->is_boolean()) throw MemberError(name, "is not a bool");
    return it->get<bool>();
}

std::optional<Json> ReadObject(const Json& data, const char* name) {
    auto it = data.find(name);
    if (it == data.end()) return std::nullopt;
    if (!it->is_object()) throw MemberError(name, "is not a JSON object");
    return *it;
}

std::string ReadGameData(const Json& data) {
    auto it = data.find("gameData");
    if (it == data.end()) throw MemberError("gameData", "is missing");
    if (!it->is_string()) throw MemberError("gameData", "is not a string");
    try {
        return FromBase64Text(it->get<std::string>());
    } catch (const std::invalid_argument&) {
        throw MemberError("gameData", "is not valid base64");
    }
}

}  // namespace

OrvexUser::OrvexUser(const Json& data) { LoadUser(data); }

void OrvexUser::LoadUser(const Json& data) {
    try {
        if (!data.is_object()) throw std::runtime_error("The player record is not a JSON object");
        _id = ReadStringMember(data, "id");
        gamePackageId = ReadStringMember(data, "gamePackageId");
        gameId = ReadInt(data, "gameId");
        deviceId = ReadStringMember(data, "deviceId");
        adsId = ReadStringMember(data, "adsId");
        platform = static_cast<Platform>(ReadInt(data, "platform"));
        gameConfig = ReadObject(data, "gameConfig");
        locked = ReadBool(data, "locked");
        _coin = ReadInt(data, "coin");
        _money = ReadInt(data, "money");
        _exp = ReadInt(data, "exp");
        _levelMapCurrent = ReadInt(data, "levelMapCurrent");
        _win = ReadInt(data, "win");
        _lose = ReadInt(data, "lose");
        _highRecord = ReadInt(data, "highRecord");
        if (auto it = data.find("ironSource"); it != data.end()) ironSource = IronSourceKey::FromJson(*it);
        if (auto it = data.find("tapJoy"); it != data.end()) tapJoy = TapJoyKey::FromJson(*it);
        _gameData = ReadGameData(data);
        onReLoadUser.Invoke();
    } catch (...) {
        engine::Log::Error(ErrorText(std::current_exception()));
    }
}

void OrvexUser::SetCoin(int32_t value) {
    _coin = value;
    onChangeCoin.Invoke(value);
}

void OrvexUser::SetExp(int32_t value) {
    _exp = value;
    onChangeExp.Invoke(value);
}

void OrvexUser::SetLevelMapCurrent(int32_t value) {
    _levelMapCurrent = value;
    onChangeLevelMapCurrent.Invoke(value);
}

void OrvexUser::SetHightRecord(int32_t value) {
    _highRecord = value;
    onChangeHighRecord.Invoke(value);
}

void OrvexUser::SetGameData(std::string value) {
    _gameData = std::move(value);
    onChangeGameData.Invoke(_gameData);
}

engine::Task<OrvexResultRequest> OrvexUser::AddCoinAsync(int32_t coin) {
    return CounterAsync("coin", coin, [this, coin] { SetCoin(SaturatingAdd(_coin, coin)); });
}

engine::Task<OrvexResultRequest> OrvexUser::AddExpAsync(int32_t exp) {
    return CounterAsync("exp", exp, [this, exp] { SetExp(SaturatingAdd(_exp, exp)); });
}

engine::Task<OrvexResultRequest> OrvexUser::SetLevelMapCurrentAsync(int32_t levelMapCurrent) {
    return CounterAsync("levelMapCurrent", levelMapCurrent, [this, levelMapCurrent] {
        SetLevelMapCurrent(SaturatingAdd(_levelMapCurrent, levelMapCurrent));
    });
}

engine::Task<OrvexResultRequest> OrvexUser::SetHighRecordAsync(int32_t highRecord) {
    return CounterAsync("highRecord", highRecord, [this, highRecord] { SetHightRecord(highRecord); });
}

engine::Task<OrvexResultRequest> OrvexUser::UseMoneyAsync(int32_t money) {
    if (_money < money) {
        engine::Log::Error("Không đủ money");
        return engine::Task<OrvexResultRequest>::FromResult(OrvexResultRequest{});
    }
    if (money < 0) {
        engine::Log::Error("money không thể truyền số âm");
        return engine::Task<OrvexResultRequest>::FromResult(OrvexResultRequest{});
    }
    return CounterAsync("money", -money, [this, money] {
        _money = SaturatingAdd(_money, -money);
        onChangeMoney.Invoke(_money);
    });
}

engine::Task<OrvexResultRequest> OrvexUser::CounterAsync(std::string currency, int32_t amount,
                                                         std::function<void()> applyLocally) {
    try {
        const std::optional<OrvexResultRequest> result = co_await AddCurrency(std::move(currency), amount);
        if (!result) throw std::runtime_error("The request gave no result");
        if (result->isSuccess) applyLocally();
        co_return *result;
    } catch (...) {
        engine::Log::Error(ErrorText(std::current_exception()));
    }
    co_return OrvexResultRequest{};
}

engine::Task<std::optional<OrvexResultRequest>> OrvexUser::AddCurrency(std::string currency, int32_t amount) {
    static const std::map<std::string, std::string, std::less<>> kSegments = {
        {"coin", "coin"},
        {"money", "money"},
        {"exp", "exp"},
        {"levelMapCurrent", "level-map-current"},
        {"highRecord", "high-record"},
    };
    auto segment = kSegments.find(currency);
    if (segment == kSegments.end()) throw std::invalid_argument(fmt::format("Unknown counter \"{0}\"", currency));
    Json body;
    body[currency] = amount;
    const WebRequest request =
        co_await OrvexHttpSupport::SendRequest("/api/v1/user/" + segment->second, "PUT", ToRequestBody(body));
    co_return OrvexResultRequest::FromWebRequest(request);
}

engine::Task<std::optional<OrvexResultRequest>> OrvexUser::SetWinLoseAsync(bool isWin) {
    Json body;
    body["result"] = isWin;
    const WebRequest request =
        co_await OrvexHttpSupport::SendRequest("/api/v1/user/win-lose", "PUT", ToRequestBody(body));
    co_return OrvexResultRequest::FromWebRequest(request);
}

engine::Task<OrvexResultRequest> OrvexUser::SaveDataAsync(std::string data) {
    _gameData = data;
    Json body;
    body["gameData"] = ToBase64Text(data);
    const WebRequest request =
        co_await OrvexHttpSupport::SendRequest(std::string(OrvexConstants::Http::SaveData), "PUT", ToRequestBody(body));
    if (request.result == WebRequest::kSuccess) co_return OrvexResultRequest::Parse(ParseReplyObject(request.text));
    co_return OrvexResultRequest::CreateResultFail(request.error);
}

engine::Task<std::optional<OrvexResultRequest>> OrvexUser::SaveAllAsync() {
    std::string error;
    try {
        Json body;
        body["coin"] = _coin;
        body["exp"] = _exp;
        body["levelMapCurrent"] = _levelMapCurrent;
        body["highRecord"] = _highRecord;
        body["gameData"] = ToBase64Text(_gameData);
        const WebRequest request = co_await OrvexHttpSupport::SendRequest("/api/v1/user", "PUT", ToRequestBody(body));
        co_return OrvexResultRequest::FromWebRequest(request);
    } catch (...) {
        error = ErrorText(std::current_exception());
    }
    engine::Log::Error(error);
    co_return OrvexResultRequest::CreateResultFail(error);
}

engine::Task<void> OrvexUser::ResetData() {
    co_await UseMoneyAsync(_money);
    SetCoin(0);
    SetExp(0);
    SetLevelMapCurrent(0);
    SetGameData("");
    co_await SaveAllAsync();
}

std::string OrvexUser::ToString() const {
    return fmt::format(
        "User {{ id = {0}, gamePackageId = {1}, gameId = {2}, deviceId = {3}, adsId = {4}, platform = {5}, "
        "gameConfig = {6}, locked = {7}, coin = {8}, exp = {9}, levelMapCurrent = {10}, gameData = {11}, "
        "tapJoy = {12}, ironSource = {13} }}",
        _id.value_or(""), gamePackageId.value_or(""), gameId, deviceId.value_or(""), adsId.value_or(""),
        engine::EnumName(platform), gameConfig ? gameConfig->dump(2) : "", locked ? "True" : "False", _coin, _exp,
        _levelMapCurrent, _gameData, tapJoy ? tapJoy->ToString() : "", ironSource ? ironSource->ToString() : "");
}

}  // namespace Orvex::SDK
