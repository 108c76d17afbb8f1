#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Orvex::SDK {

// The ad-mediation network's keys from the player record's "ironSource" object: one per ad unit,
// or one app key in appId. nullopt is a missing or null member.
struct IronSourceKey {
    std::optional<std::string> banner;
    std::optional<std::string> interstitial;
    std::optional<std::string> reward;
    std::optional<std::string> appId;

    // Throws std::runtime_error when `object` is not an object or a member is not a string.
    static IronSourceKey FromJson(const nlohmann::ordered_json& object);
    // "banner = ..., interstitial = ..., reward = ..., appId = ..."
    std::string ToString() const;
};

// The offerwall network's key from the player record's "tapJoy" object.
struct TapJoyKey {
    std::optional<std::string> key;

    static TapJoyKey FromJson(const nlohmann::ordered_json& object);
    // "key = ..."
    std::string ToString() const;
};

// A string member of a backend object: nullopt when missing or null; throws std::runtime_error
// naming the member when it holds something else.
std::optional<std::string> ReadStringMember(const nlohmann::ordered_json& object, const char* name);

}  // namespace Orvex::SDK
