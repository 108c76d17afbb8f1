#include "publisher_sdk/backend/orvex_result_request.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Orvex::SDK {
namespace {

std::optional<std::string> StringMember(const nlohmann::ordered_json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

}  // namespace

OrvexResultRequest OrvexResultRequest::Parse(const nlohmann::ordered_json& reply) {
    OrvexResultRequest result;
    if (!reply.is_object()) return result;
    if (auto it = reply.find("isSuccess"); it != reply.end() && it->is_boolean()) result.isSuccess = it->get<bool>();
    if (auto it = reply.find("success"); it != reply.end() && it->is_object()) {
        result.code = StringMember(*it, "code");
        result.message = StringMember(*it, "message");
    }
    return result;
}

OrvexResultRequest OrvexResultRequest::CreateResultFail(std::string error) {
    OrvexResultRequest result;
    result.code = error;
    result.message = std::move(error);
    return result;
}

std::optional<OrvexResultRequest> OrvexResultRequest::FromWebRequest(const WebRequest& request) {
    if (request.IsFailure()) return CreateResultFail(request.error);
    if (request.result != WebRequest::kSuccess) return std::nullopt;
    return Parse(ParseReplyObject(request.text));
}

std::string OrvexResultRequest::ToString() const {
    return fmt::format("ResultRequest {{ isSuccess = {0}, code = {1}, message = {2}, coin = {3}, exp = {4} }}",
                       isSuccess ? "True" : "False", code.value_or(""), message.value_or(""), coin, exp);
}

nlohmann::ordered_json ParseReplyObject(std::string_view text) {
    if (text.empty()) throw std::runtime_error("The reply is empty");
    nlohmann::ordered_json reply = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (reply.is_discarded()) throw std::runtime_error("The reply is not JSON");
    if (!reply.is_object()) throw std::runtime_error("The reply is not a JSON object");
    return reply;
}

}  // namespace Orvex::SDK
