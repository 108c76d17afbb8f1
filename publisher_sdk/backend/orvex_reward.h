#pragma once

#include "engine/async/task.h"
#include "publisher_sdk/backend/orvex_result_request.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Orvex::SDK {

// A reward the backend granted the player; claimed with ReceivedAsync.
struct OrvexReward {
    std::optional<std::string> id;
    int32_t amount = 0;
    bool isReceived = false;
    std::optional<std::string> user;
    bool isSuccess = false;

    // Reads "id", "amount", "isReceived", "user" and "isSuccess"; missing members give null, 0 or
    // false. Throws std::runtime_error for a member of the wrong type.
    static OrvexReward FromJson(const nlohmann::ordered_json& data);

    // Claims the reward; on "isSuccess" true the result carries the "coin" of the reply's data, or
    // else its "exp", and the reward is marked received. Errors reach the awaiting caller. The
    // reward must outlive the task.
    engine::Task<std::optional<OrvexResultRequest>> ReceivedAsync();

    // "AdReward { id = ..., amount = ..., isReceived = ..., user = ... }"
    std::string ToString() const;
};

}  // namespace Orvex::SDK
