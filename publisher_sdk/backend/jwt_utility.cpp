#include "publisher_sdk/backend/jwt_utility.h"

#include "engine/core/log.h"
#include "engine/platform/base64.h"
#include "engine/platform/crypto.h"
#include "engine/platform/date_time.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/time_span.h"
#include "publisher_sdk/backend/text_encoding.h"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>

namespace Orvex::SDK {
namespace {

int64_t UnixSecondsNow() {
    return (engine::DateTime::UtcNow().Ticks() - engine::DateTime::kUnixEpochTicks) / engine::TimeSpan::kTicksPerSecond;
}

std::string NewGuid() {
    std::string bytes;
    if (!engine::SecureRandomBytes(16, bytes)) throw std::runtime_error("The secure random generator failed");
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", static_cast<unsigned char>(bytes[i]));
    }
    return text;
}

}  // namespace

bool JwtUtility::IsTokenExpired(std::string_view jwt) {
    const std::optional<std::string> payload = DecodeJwt(jwt);
    if (!payload) throw std::runtime_error("The token has no payload");
    const auto claims = nlohmann::ordered_json::parse(*payload);
    const auto exp = claims.is_object() ? claims.find("exp") : claims.end();
    if (exp == claims.end()) throw std::runtime_error("The token has no exp claim");
    if (!exp->is_number_integer() || (exp->is_number_unsigned() && exp->get<uint64_t>() > INT64_MAX))
        throw std::runtime_error("The token's exp claim is not a 64-bit integer");
    return exp->get<int64_t>() < UnixSecondsNow();
}

std::optional<std::string> JwtUtility::DecodeJwt(std::string_view jwt) {
    size_t dots = 0;
    for (char c : jwt) dots += c == '.' ? 1 : 0;
    if (dots != 2) {
        engine::Log::Error("Invalid JWT token");
        return std::nullopt;
    }
    const size_t first = jwt.find('.');
    const size_t second = jwt.find('.', first + 1);
    std::string payload = Base64UrlDecode(jwt.substr(first + 1, second - first - 1));
    if (!nlohmann::ordered_json::accept(payload)) throw std::runtime_error("The token's payload is not JSON");
    return payload;
}

std::string JwtUtility::Base64UrlDecode(std::string_view text) {
    std::string base64(text);
    for (char& c : base64) {
        if (c == '-')
            c = '+';
        else if (c == '_')
            c = '/';
    }
    if (base64.size() % 4 == 2)
        base64 += "==";
    else if (base64.size() % 4 == 3)
        base64 += "=";
    return FromBase64Text(base64);
}

std::string JwtUtility::Base64UrlEncode(std::string_view bytes) {
    std::string text = engine::Base64Encode(bytes);
    if (const size_t padding = text.find('='); padding != std::string::npos) text.erase(padding);
    for (char& c : text) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    return text;
}

std::string JwtUtility::EncodeJwt(const nlohmann::ordered_json& payload, std::string_view secret) {
    const nlohmann::ordered_json header = {{"alg", "HS256"}, {"typ", "JWT"}};
    const std::string encoded = Base64UrlEncode(header.dump()) + "." + Base64UrlEncode(payload.dump());
    return encoded + "." + CreateSignature(encoded, secret);
}

std::string JwtUtility::CreateSignature(std::string_view text, std::string_view secret) {
    return Base64UrlEncode(engine::HmacSha256(secret, text));
}

std::string JwtUtility::GetDeviceId() {
    if (std::string stored = engine::PlayerPrefs::GetString(DeviceIdKey); !stored.empty()) return stored;
    std::string id = NewGuid();
    engine::PlayerPrefs::SetString(DeviceIdKey, id);
    engine::PlayerPrefs::Save();
    return id;
}

}  // namespace Orvex::SDK
