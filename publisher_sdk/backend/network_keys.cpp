#include "publisher_sdk/backend/network_keys.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Orvex::SDK {
namespace {

void RequireObject(const nlohmann::ordered_json& object, const char* what) {
    if (!object.is_object()) throw std::runtime_error(fmt::format("\"{0}\" is not a JSON object", what));
}

}  // namespace

std::optional<std::string> ReadStringMember(const nlohmann::ordered_json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw std::runtime_error(fmt::format("\"{0}\" is not a string", name));
    return it->get<std::string>();
}

IronSourceKey IronSourceKey::FromJson(const nlohmann::ordered_json& object) {
    RequireObject(object, "ironSource");
    IronSourceKey keys;
    keys.banner = ReadStringMember(object, "banner");
    keys.interstitial = ReadStringMember(object, "interstitial");
    keys.reward = ReadStringMember(object, "reward");
    keys.appId = ReadStringMember(object, "appId");
    return keys;
}

std::string IronSourceKey::ToString() const {
    return fmt::format("banner = {0}, interstitial = {1}, reward = {2}, appId = {3}", banner.value_or(""),
                       interstitial.value_or(""), reward.value_or(""), appId.value_or(""));
}

TapJoyKey TapJoyKey::FromJson(const nlohmann::ordered_json& object) {
    RequireObject(object, "tapJoy");
    TapJoyKey keys;
    keys.key = ReadStringMember(object, "key");
    return keys;
}

std::string TapJoyKey::ToString() const { return "key = " + key.value_or(""); }

}  // namespace Orvex::SDK
