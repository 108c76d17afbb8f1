/*
 * Turns the reply records into JSON trees through overloads that nest: JsonResponse calls those
 * for Data and Success, and Data calls those for TapJoy and IronSource2. ordered_json keeps
 * insertion order, so the order of the assignments is the order of members in the reply text.
 */
#include "publisher_sdk/backend/fake_server_records.h"

namespace Orvex::SDK {
namespace {

using Json = nlohmann::ordered_json;

// An absent text becomes an explicit null, so the member still appears in the reply.
Json OptionalText(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

}  // namespace

// Braced pairs that each start with a string build a JSON object, not an array of arrays.
Json ToJsonTree(const Success& record) { return Json{{"code", record.code}, {"message", record.message}}; }

Json ToJsonTree(const TapJoy& record) { return Json{{"key", record.key}}; }

Json ToJsonTree(const IronSource2& record) {
    return Json{{"banner", record.banner}, {"interstitial", record.interstitial}, {"reward", record.reward}};
}

Json ToJsonTree(const Data& record) {
    Json tree = Json::object();
    tree["accessToken"] = OptionalText(record.accessToken);
    tree["timeExpired"] = record.timeExpired;
    tree["gamePackageId"] = OptionalText(record.gamePackageId);
    tree["gameId"] = record.gameId;
    tree["deviceId"] = OptionalText(record.deviceId);
    tree["adsId"] = OptionalText(record.adsId);
    tree["platform"] = record.platform;
    tree["gameConfig"] = record.gameConfig;
    tree["locked"] = record.locked;
    tree["coin"] = record.coin;
    tree["money"] = record.money;
    tree["exp"] = record.exp;
    tree["levelMapCurrent"] = record.levelMapCurrent;
    tree["gameData"] = record.gameData;
    tree["win"] = record.win;
    tree["lose"] = record.lose;
    tree["_id"] = record._id;
    tree["createdAt"] = record.createdAt;
    tree["lastLogin"] = record.lastLogin;
    tree["__v"] = record.versionKey;
    tree["id"] = record.id;
    // FakeServer::Login fills neither of these two, so its replies carry them with empty strings.
    tree["tapJoy"] = ToJsonTree(record.tapJoy);
    tree["ironSource"] = ToJsonTree(record.ironSource);
    return tree;
}

Json ToJsonTree(const JsonResponse& record) {
    Json tree = Json::object();
    tree["data"] = ToJsonTree(record.data);
    tree["isSuccess"] = record.isSuccess;
    tree["statusCode"] = record.statusCode;
    tree["success"] = ToJsonTree(record.success);
    return tree;
}

}  // namespace Orvex::SDK
