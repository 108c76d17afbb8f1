#pragma once

#include "publisher_sdk/backend/web_request.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvex::SDK {

// The result of every backend operation. A new record is a failure without a code or message
// (nullopt is the backend's null) and with coin and exp at -1.
struct OrvexResultRequest {
    bool isSuccess = false;
    std::optional<std::string> code;
    std::optional<std::string> message;
    int32_t coin = -1;
    int32_t exp = -1;

    // From a reply envelope: "isSuccess" (false when missing or not a bool) and, when "success" is
    // an object, its "code" and "message" (null when missing).
    static OrvexResultRequest Parse(const nlohmann::ordered_json& reply);
    // A failure whose code and message are both `error`.
    static OrvexResultRequest CreateResultFail(std::string error);
    // The mapping the backend operations share: a failure outcome gives CreateResultFail(error),
    // success gives Parse of the reply body (throws when it is not a JSON object), any other
    // outcome gives no result.
    static std::optional<OrvexResultRequest> FromWebRequest(const WebRequest& request);

    // "ResultRequest { isSuccess = True, code = ..., message = ..., coin = -1, exp = -1 }"
    std::string ToString() const;
};

// A reply body parsed as a JSON object; throws std::runtime_error otherwise. The message never
// quotes the body, which may hold a credential.
nlohmann::ordered_json ParseReplyObject(std::string_view text);

}  // namespace Orvex::SDK
