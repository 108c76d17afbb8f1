#include "publisher_sdk/backend/orvex_reward.h"

#include "publisher_sdk/backend/network_keys.h"
#include "publisher_sdk/backend/orvex_constants.h"
#include "publisher_sdk/backend/orvex_http_support.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Orvex::SDK {
namespace {

using Json = nlohmann::ordered_json;

int32_t ReadRewardInt(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return 0;
    if (it->is_number_unsigned()) {
        if (std::in_range<int32_t>(it->get<uint64_t>())) return static_cast<int32_t>(it->get<uint64_t>());
    } else if (it->is_number_integer() && std::in_range<int32_t>(it->get<int64_t>())) {
        return static_cast<int32_t>(it->get<int64_t>());
    }
    throw std::runtime_error(fmt::format("\"{0}\" is not a 32-bit integer", name));
}

bool ReadRewardBool(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return false;
    if (!it->is_boolean()) throw std::runtime_error(fmt::format("\"{0}\" is not a bool", name));
    return it->get<bool>();
}

}  // namespace

OrvexReward OrvexReward::FromJson(const Json& data) {
    if (!data.is_object()) throw std::runtime_error("The reward is not a JSON object");
    OrvexReward reward;
    reward.id = ReadStringMember(data, "id");
    reward.amount = ReadRewardInt(data, "amount");
    reward.isReceived = ReadRewardBool(data, "isReceived");
    reward.user = ReadStringMember(data, "user");
    reward.isSuccess = ReadRewardBool(data, "isSuccess");
    return reward;
}

engine::Task<std::optional<OrvexResultRequest>> OrvexReward::ReceivedAsync() {
    Json body;
    body["rewardId"] = id ? Json(*id) : Json(nullptr);
    const WebRequest request = co_await OrvexHttpSupport::SendRequest(std::string(OrvexConstants::Http::Received),
                                                                      "POST", ToRequestBody(body));
    if (request.IsFailure()) co_return OrvexResultRequest::CreateResultFail(request.error);
    if (request.result != WebRequest::kSuccess) co_return std::nullopt;
    const Json reply = ParseReplyObject(request.text);
    OrvexResultRequest result = OrvexResultRequest::Parse(reply);
    if (result.isSuccess) {
        if (auto data = reply.find("data"); data != reply.end() && data->is_object()) {
            if (data->contains("coin")) {
                result.coin = ReadRewardInt(*data, "coin");
            } else if (data->contains("exp")) {
                result.exp = ReadRewardInt(*data, "exp");
            }
            isReceived = true;
        }
    }
    co_return result;
}

std::string OrvexReward::ToString() const {
    return fmt::format("AdReward {{ id = {0}, amount = {1}, isReceived = {2}, user = {3} }}", id.value_or(""), amount,
                       isReceived ? "True" : "False", user.value_or(""));
}

}  // namespace Orvex::SDK
