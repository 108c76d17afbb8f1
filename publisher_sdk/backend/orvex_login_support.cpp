#include "publisher_sdk/backend/orvex_login_support.h"

#include "engine/core/log.h"
#include "engine/core/safe_call.h"
#include "engine/core/static_state.h"
#include "engine/platform/application.h"
#include "engine/platform/system_info.h"
#include "publisher_sdk/backend/jwt_utility.h"
#include "publisher_sdk/backend/orvex_constants.h"
#include "publisher_sdk/backend/orvex_http_support.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/config/advertise_id_manager.h"

#include <memory>
#include <stdexcept>

namespace Orvex::SDK {
namespace {

using Json = nlohmann::ordered_json;

struct LoginState {
    std::unique_ptr<OrvexUser> userInfo;
    bool isLoggeds = false;
    engine::Event<> loginSucceeded;
};

LoginState& State() {
    static LoginState state;
    static const engine::StaticReset reset([] { state = LoginState{}; });
    return state;
}

// The record is made on the first success and reloaded in place afterwards.
void StoreUser(const Json& reply) {
    static const Json kNoData;
    auto data = reply.find("data");
    const Json& player = data != reply.end() ? *data : kNoData;
    LoginState& state = State();
    if (!state.userInfo) {
        state.userInfo = std::make_unique<OrvexUser>(player);
    } else {
        state.userInfo->LoadUser(player);
    }
}

std::optional<std::string> AccessToken(const Json& reply) {
    auto data = reply.find("data");
    if (data == reply.end() || !data->is_object()) return std::nullopt;
    auto token = data->find("accessToken");
    if (token == data->end() || !token->is_string() || token->get_ref<const std::string&>().empty())
        return std::nullopt;
    return token->get<std::string>();
}

// The token of the login reply to keep, if any. Without one the next request logs in again; an
// older token would only be refused later.
std::string TokenToKeep(const Json& reply) {
    const std::optional<std::string> token = AccessToken(reply);
    if (!token) {
        engine::Log::Error("OrvexLoginSupport: the login reply carries no access token");
        return {};
    }
    // Kept, it would make every later request fail before it is sent, the logins' included.
    if (!OrvexHttpSupport::IsSendableToken(*token)) {
        engine::Log::Error(
            "OrvexLoginSupport: the login reply's access token holds a control character; it was not kept");
        return {};
    }
    return *token;
}

}  // namespace

OrvexUser* OrvexLoginSupport::User() { return State().userInfo.get(); }

bool OrvexLoginSupport::IsLoggeds() { return State().isLoggeds; }

void OrvexLoginSupport::SetIsLoggeds(bool value) { State().isLoggeds = value; }

engine::Event<>& OrvexLoginSupport::onLoginSucceeded() { return State().loginSucceeded; }

engine::Task<OrvexResultRequest> OrvexLoginSupport::LoginAsync() {
    const std::optional<OrvexResultRequest> result = co_await LoginUser();
    if (!result) throw std::runtime_error("The login gave no result");
    if (result->isSuccess) engine::SafeCall(nullptr, [] { State().loginSucceeded.Invoke(); });
    co_return *result;
}

engine::Task<std::optional<OrvexResultRequest>> OrvexLoginSupport::LoginUser() {
    const std::optional<std::string> adsId = co_await GetAdsID();
    Json body;
    body["adsId"] = adsId ? Json(*adsId) : Json(nullptr);
    body["gamePackageId"] = engine::Application::Identifier();
    body["deviceId"] = engine::SystemInfo::DeviceUniqueIdentifier();
    body["platform"] = static_cast<int32_t>(Platform::Android);
    const WebRequest request =
        co_await OrvexHttpSupport::SendRequest(std::string(OrvexConstants::Http::Login), "POST", ToRequestBody(body));
    if (request.IsFailure()) co_return OrvexResultRequest::CreateResultFail(request.error);
    if (request.result != WebRequest::kSuccess) co_return std::nullopt;
    const Json reply = ParseReplyObject(request.text);
    const OrvexResultRequest result = OrvexResultRequest::Parse(reply);
    if (result.isSuccess) {
        StoreUser(reply);
        OrvexHttpSupport::SetToken(TokenToKeep(reply));
        State().isLoggeds = true;
    }
    co_return result;
}

engine::Task<std::optional<OrvexResultRequest>> OrvexLoginSupport::LoadUser() {
    const std::string token = OrvexHttpSupport::Token();
    if (token.empty()) co_return OrvexResultRequest::CreateResultFail("No Token");
    if (JwtUtility::IsTokenExpired(token)) {
        OrvexHttpSupport::SetToken("");
        co_return OrvexResultRequest::CreateResultFail("Token Expired");
    }
    const WebRequest request =
        co_await OrvexHttpSupport::SendRequest(std::string(OrvexConstants::Http::Info), "GET", "");
    if (request.IsFailure()) co_return OrvexResultRequest::CreateResultFail(request.error);
    if (request.result != WebRequest::kSuccess) co_return std::nullopt;
    const Json reply = ParseReplyObject(request.text);
    const OrvexResultRequest result = OrvexResultRequest::Parse(reply);
    if (result.isSuccess) {
        StoreUser(reply);
        State().isLoggeds = true;
    }
    co_return result;
}

engine::Task<std::optional<std::string>> OrvexLoginSupport::GetAdsID() {
    AdvertiseIdManager* manager = AdvertiseIdManager::Instance();
    if (manager == nullptr) throw std::runtime_error("No AdvertiseIdManager is in a loaded scene");
    co_return co_await manager->GetAdvertisingIdForAndroid();
}

}  // namespace Orvex::SDK
