#pragma once

#include <cstdint>
#include <string>

namespace Orvex::SDK {

// The outcome of one backend request, made per request and handed to the caller. Callers treat
// kSuccess as success, kConnectionError and kProtocolError as failure, every other value as "no
// result".
struct WebRequest {
    static constexpr int32_t kInProgress = 0;
    static constexpr int32_t kSuccess = 1;
    static constexpr int32_t kConnectionError = 2;  // no reply, or the request could not be made
    static constexpr int32_t kProtocolError = 3;    // the backend answered with an HTTP error status
    static constexpr int32_t kDataProcessingError = 4;

    int32_t result = kInProgress;
    std::string text;   // the reply body, whenever the outcome is not a failure
    std::string error;  // the transport's error text on a failure

    bool IsFailure() const { return result == kConnectionError || result == kProtocolError; }
};

}  // namespace Orvex::SDK
