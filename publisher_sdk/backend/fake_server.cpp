/*
 * Answers backend paths locally: GetFakeUrl picks a handler by path, the handler checks the JSON
 * body, reads or changes the stored preferences and returns the reply as text. The object itself
 * holds no data, so what one call stores reaches a later one only through those preferences, which
 * Login reads back into its reply. Most update handlers share AddStored for counters and
 * UpdateReply for the envelope. Bad input is reported by exception, not by a failure reply.
 */
#include "publisher_sdk/backend/fake_server.h"

#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/system_info.h"
#include "publisher_sdk/backend/fake_server_records.h"
#include "publisher_sdk/config/orvex_config.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Orvex::SDK {
namespace {

using Json = nlohmann::ordered_json;

Json ParseBody(std::string_view json) {
    // With exceptions turned off, a text that does not parse comes back as a discarded value, so
    // both kinds of bad body end in the one error below. An empty text is discarded too.
    Json body = Json::parse(json.begin(), json.end(), nullptr, false);
    if (body.is_discarded() || !body.is_object())
        throw std::runtime_error("The fake backend got a body that is not a JSON object");
    return body;
}

int32_t ReadBodyInt(const Json& body, const char* name) {
    auto it = body.find(name);
    // A missing member counts as 0, so an add handler then leaves its counter as it was and
    // replies with the current total. A member that is present but null or fractional throws.
    if (it == body.end()) return 0;
    // The unsigned case comes first because is_number_integer is true for unsigned numbers as
    // well. 3000000000 parses as unsigned, fails the range test and falls through to the throw.
    if (it->is_number_unsigned()) {
        if (std::in_range<int32_t>(it->get<uint64_t>())) return static_cast<int32_t>(it->get<uint64_t>());
    } else if (it->is_number_integer() && std::in_range<int32_t>(it->get<int64_t>())) {
        return static_cast<int32_t>(it->get<int64_t>());
    }
    throw std::runtime_error(fmt::format("The fake backend got a \"{0}\" that is not a 32-bit integer", name));
}

// The stored total plus `amount`; a total past the int range is refused rather than wrapped.
int32_t AddStored(const char* key, int32_t amount) {
    // Added in 64 bits so the sum itself cannot overflow: 2147483647 plus 1 gives 2147483648,
    // which the range test refuses before anything is stored. A negative amount lowers the total.
    const int64_t total = static_cast<int64_t>(engine::PlayerPrefs::GetInt(key, 0)) + amount;
    if (!std::in_range<int32_t>(total))
        throw std::runtime_error(fmt::format("The fake backend's \"{0}\" would overflow", key));
    engine::PlayerPrefs::SetInt(key, static_cast<int32_t>(total));
    return static_cast<int32_t>(total);
}

// Wraps the handler's data in the success envelope; an empty object is valid data for handlers
// with nothing to report.
std::string UpdateReply(Json data) {
    Json reply = Json::object();
    reply["data"] = std::move(data);
    reply["isSuccess"] = true;
    reply["statusCode"] = 200;
    reply["success"] = Json{{"code", "UPDATE_SUCCESS"}, {"message", "Update success."}};
    // The replace handler writes a substitute character for invalid UTF-8, where the default one
    // would throw.
    return reply.dump(2, ' ', false, Json::error_handler_t::replace);
}

// No settings or an empty text gives an empty object. Any other text must parse to an object, or
// the login and info replies both fail with the exception.
Json SettingsGameConfig() {
    const std::shared_ptr<OrvexConfig> config = OrvexConfig::Instance();
    const std::string text = config ? config->gameConfig : std::string();
    if (text.empty()) return Json::object();
    Json gameConfig = Json::parse(text, nullptr, false);
    if (gameConfig.is_discarded() || !gameConfig.is_object())
        throw std::runtime_error("The settings' gameConfig is not a JSON object text");
    return gameConfig;
}

// Absent and null both give nullopt, while an empty string is kept as a value.
std::optional<std::string> BodyText(const Json& body, const char* name) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) return std::nullopt;
    if (!it->is_string())
        throw std::runtime_error(fmt::format("The fake backend got a \"{0}\" that is not a string", name));
    return it->get<std::string>();
}

}  // namespace

FakeServer& FakeServer::Instance() {
    static FakeServer instance;
    return instance;
}

// Whole-string comparison, so the order of the tests does not matter and a path with a query
// string gives nullopt.
std::optional<std::string> FakeServer::GetFakeUrl(std::string_view url, std::string_view json) {
    if (url == "/api/v1/user/login") return Login(json);
    if (url == "/api/v1/user/info") return UserInfo(json);
    if (url == "/api/v1/user/reward") return GetRewar(json);
    if (url == "/api/v1/user/reward/received") return Received(json);
    if (url == "/api/v1/user/coin") return AddCoin(json);
    if (url == "/api/v1/user/money") return AddMoney(json);
    if (url == "/api/v1/user/exp") return AddExp(json);
    if (url == "/api/v1/user/level-map-current") return SetLevelCurMap(json);
    if (url == "/api/v1/user") return SetAll(json);
    if (url == "/api/v1/user/sync") return SetData(json);
    if (url == "/api/v1/user/win-lose") return SetWinLose(json);
    return std::nullopt;
}

std::string FakeServer::Login(std::string_view json) {
    const Json body = ParseBody(json);
    JsonResponse response;
    Data& data = response.data;
    data.accessToken = std::string(kAccessToken);
    data.timeExpired = "2027-04-28T09:31:01.003Z";
    // The identifiers are echoed from the request and not stored; one that is absent goes out as
    // null.
    data.gamePackageId = BodyText(body, "gamePackageId");
    data.deviceId = BodyText(body, "deviceId");
    data.adsId = BodyText(body, "adsId");
    data.platform = ReadBodyInt(body, "platform");
    data.gameId = 0;
    data.locked = false;
    data.gameConfig = SettingsGameConfig();
    // Read afresh at each login, so the reply shows what the update handlers have stored so far,
    // with 0 for a counter never set.
    data.coin = engine::PlayerPrefs::GetInt("__coin", 0);
    data.money = engine::PlayerPrefs::GetInt("__money", 0);
    data.exp = engine::PlayerPrefs::GetInt("__exp", 0);
    data.levelMapCurrent = engine::PlayerPrefs::GetInt("__levelMapCurrent", 0);
    data.gameData = engine::PlayerPrefs::GetString("__gameData", "");
    data.win = engine::PlayerPrefs::GetInt("__win", 0);
    data.lose = engine::PlayerPrefs::GetInt("__lose", 0);
    data._id = std::string(kRecordId);
    data.id = std::string(kRecordId);
    data.createdAt = "2024-08-01T09:31:00.922Z";
    data.lastLogin = "2024-08-01T09:31:01.003Z";
    data.versionKey = 0;
    response.isSuccess = true;
    response.statusCode = 200;
    response.success = Success{"LOGIN_SUCCESS", "Login success "};
    return ToJsonTree(response).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Ignores the request body and builds a login body for this device, so the info reply has the
// login reply's full shape, access token and LOGIN_SUCCESS code included.
std::string FakeServer::UserInfo(std::string_view) {
    Json body = Json::object();
    body["adsId"] = "1defsf";
    body["gamePackageId"] = engine::Application::Identifier();
    body["deviceId"] = engine::SystemInfo::DeviceUniqueIdentifier();
    body["platform"] = 0;
    return Login(body.dump());
}

// A fixed reply that reads and stores nothing, so every poll reports a reward.
std::string FakeServer::GetRewar(std::string_view) {
    Json data = Json::object();
    data["amount"] = 1;
    data["isSuccess"] = true;
    data["user"] = std::string(kRecordId);
    data["id"] = std::string(kRewardId);
    Json reply = Json::object();
    reply["data"] = std::move(data);
    reply["isSuccess"] = true;
    reply["statusCode"] = 200;
    reply["success"] = Json{{"code", "GET_SUCCESS"}, {"message", "Get data success."}};
    return reply.dump(2);
}

// Fixed figures, not the stored counters, which stay unchanged.
std::string FakeServer::Received(std::string_view) { return UpdateReply(Json{{"coin", 1}, {"money", 701}}); }

std::string FakeServer::AddCoin(std::string_view json) {
    return UpdateReply(Json{{"coin", AddStored("__coin", ReadBodyInt(ParseBody(json), "coin"))}});
}

std::string FakeServer::AddMoney(std::string_view json) {
    return UpdateReply(Json{{"money", AddStored("__money", ReadBodyInt(ParseBody(json), "money"))}});
}

std::string FakeServer::AddExp(std::string_view json) {
    return UpdateReply(Json{{"exp", AddStored("__exp", ReadBodyInt(ParseBody(json), "exp"))}});
}

// The posted number is added, not assigned: with 4 stored, a posted 1 stores and returns 5.
std::string FakeServer::SetLevelCurMap(std::string_view json) {
    const int32_t total = AddStored("__levelMapCurrent", ReadBodyInt(ParseBody(json), "levelMapCurrent"));
    return UpdateReply(Json{{"levelMapCurrent", total}});
}

std::string FakeServer::SetAll(std::string_view json) {
    const Json body = ParseBody(json);
    // All members are read before the first write, so a body with one bad member throws with
    // nothing stored. The values replace the stored ones, and a missing member resets its entry to
    // 0 or an empty text.
    const int32_t levelMapCurrent = ReadBodyInt(body, "levelMapCurrent");
    const int32_t coin = ReadBodyInt(body, "coin");
    const int32_t exp = ReadBodyInt(body, "exp");
    const std::string gameData = BodyText(body, "gameData").value_or("");
    engine::PlayerPrefs::SetInt("__coin", coin);
    engine::PlayerPrefs::SetInt("__exp", exp);
    engine::PlayerPrefs::SetInt("__levelMapCurrent", levelMapCurrent);
    engine::PlayerPrefs::SetString("__gameData", gameData);
    return UpdateReply(Json::object());
}

std::string FakeServer::SetData(std::string_view json) {
    engine::PlayerPrefs::SetString("__gameData", BodyText(ParseBody(json), "gameData").value_or(""));
    return UpdateReply(Json::object());
}

std::string FakeServer::SetWinLose(std::string_view json) {
    const Json body = ParseBody(json);
    auto result = body.find("result");
    if (result != body.end() && !result->is_boolean())
        throw std::runtime_error("The fake backend got a \"result\" that is not a bool");
    // A missing result counts as a loss.
    const bool isWin = result != body.end() && result->get<bool>();
    // Just one counter goes up and the other is only read: from 2 wins and 1 loss, a true result
    // replies win 3, lose 1.
    const int32_t win = isWin ? AddStored("__win", 1) : engine::PlayerPrefs::GetInt("__win", 0);
    const int32_t lose = isWin ? engine::PlayerPrefs::GetInt("__lose", 0) : AddStored("__lose", 1);
    return UpdateReply(Json{{"win", win}, {"lose", lose}});
}

}  // namespace Orvex::SDK
