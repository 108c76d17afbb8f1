#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Orvex::SDK {

// The records the fake backend serialises for its login and info replies, written by member name
// in declaration order as compact JSON; date-times are ISO 8601 text.

struct Success {
    std::string code;
    std::string message;
};

struct TapJoy {
    std::string key;
};

struct IronSource2 {
    std::string banner;
    std::string interstitial;
    std::string reward;
};

struct Data {
    std::optional<std::string> accessToken;
    std::string timeExpired;
    std::optional<std::string> gamePackageId;
    int32_t gameId = 0;
    std::optional<std::string> deviceId;
    std::optional<std::string> adsId;
    int32_t platform = 0;
    nlohmann::ordered_json gameConfig = nlohmann::ordered_json::object();
    bool locked = false;
    int32_t coin = 0;
    int32_t money = 0;
    int32_t exp = 0;
    int32_t levelMapCurrent = 0;
    std::string gameData;
    int32_t win = 0;
    int32_t lose = 0;
    std::string _id;
    std::string createdAt;
    std::string lastLogin;
    int32_t versionKey = 0;  // written as "__v": names with two leading underscores are reserved in C++
    std::string id;
    TapJoy tapJoy;
    IronSource2 ironSource;
};

struct JsonResponse {
    Data data;
    bool isSuccess = false;
    int32_t statusCode = 0;
    Success success;
};

nlohmann::ordered_json ToJsonTree(const Success& record);
nlohmann::ordered_json ToJsonTree(const TapJoy& record);
nlohmann::ordered_json ToJsonTree(const IronSource2& record);
nlohmann::ordered_json ToJsonTree(const Data& record);
nlohmann::ordered_json ToJsonTree(const JsonResponse& record);

}  // namespace Orvex::SDK
