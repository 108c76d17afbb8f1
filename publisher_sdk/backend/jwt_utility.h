#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Orvex::SDK {

// The little the device needs of the backend's access tokens (JWTs: three base64url segments
// joined by "."): the payload's "exp" claim for the expiry test. Signatures are never verified on
// the device.
class JwtUtility final {
public:
    static constexpr const char* DeviceIdKey = "DeviceId";

    // True when the payload's "exp" (Unix seconds) is strictly before the current UTC second.
    // Throws when the token has no readable payload or no integer "exp".
    static bool IsTokenExpired(std::string_view jwt);
    // The payload text. nullopt, with "Invalid JWT token" logged, when the token is not three
    // parts; throws when the payload is not base64url of JSON text.
    static std::optional<std::string> DecodeJwt(std::string_view jwt);
    // Throws std::invalid_argument on text that is not base64url.
    static std::string Base64UrlDecode(std::string_view text);
    static std::string Base64UrlEncode(std::string_view bytes);
    // An HS256 token of `payload`, signed with the UTF-8 bytes of `secret`. The secret is always
    // the caller's: none is built in.
    static std::string EncodeJwt(const nlohmann::ordered_json& payload, std::string_view secret);
    // base64url of HMAC-SHA256 over `text`, keyed with `secret`.
    static std::string CreateSignature(std::string_view text, std::string_view secret);
    // The stored preference "DeviceId"; when it is missing or empty, a new random GUID (36 characters,
    // hyphenated), stored, saved at once and returned.
    static std::string GetDeviceId();
};

}  // namespace Orvex::SDK
