#include "publisher_sdk/backend/orvex_http_support.h"

#include "engine/core/log.h"
#include "engine/core/safe_call.h"
#include "engine/core/static_state.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/web_request.h"
#include "publisher_sdk/backend/access_token_mask.h"
#include "publisher_sdk/backend/backend_address.h"
#include "publisher_sdk/backend/fake_server.h"
#include "publisher_sdk/backend/jwt_utility.h"
#include "publisher_sdk/backend/orvex_constants.h"
#include "publisher_sdk/backend/orvex_login_support.h"
#include "publisher_sdk/backend/text_encoding.h"
#include "publisher_sdk/config/orvex_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Orvex::SDK {
namespace {

struct StaticSlots {
    engine::Ref<OrvexHttpSupport> instance;
    std::string token;  // the in-memory copy of the stored token
};

StaticSlots& Slots() {
    static StaticSlots slots;
    static const engine::StaticReset reset([] { slots = StaticSlots{}; });
    return slots;
}

engine::HttpMethod ParseMethod(const std::string& method) {
    if (method == "GET") return engine::HttpMethod::Get;
    if (method == "POST") return engine::HttpMethod::Post;
    if (method == "PUT") return engine::HttpMethod::Put;
    throw std::invalid_argument(fmt::format("Unknown request method \"{0}\"", method));
}

void LogRequestError(const std::string& error, const std::string& address) {
    if (error == "Request timeout") {
        engine::Log::Error("Error: Request timeout");
    } else {
        engine::Log::Error("Error: " + error + address);
    }
}

// The token for the Authorization header. The fake backend's token is for the fake alone: it is
// dropped rather than shown to a real backend. One that cannot go in a header at all is dropped
// too, or it would keep every request, the login's included, from going out.
std::string TokenForHeader() {
    std::string token = OrvexHttpSupport::Token();
    if (FakeServer::IsFakeToken(token)) {
        engine::Log::Warning(
            "OrvexHttpSupport: the offline backend's token is never sent to a real backend; "
            "it was cleared");
        OrvexHttpSupport::SetToken("");
        token.clear();
    } else if (!OrvexHttpSupport::IsSendableToken(token)) {
        engine::Log::Warning(
            "OrvexHttpSupport: the stored token holds a control character and cannot be sent; it was cleared");
        OrvexHttpSupport::SetToken("");
        token.clear();
    }
    return token;
}

bool LoginSucceeded(const engine::Task<std::optional<OrvexResultRequest>>& login) {
    if (login.IsFaulted()) {
        engine::Log::Error(ErrorText(login.Exception()));
        return false;
    }
    const std::optional<OrvexResultRequest>& result = login.Result();
    return result.has_value() && result->isSuccess;
}

}  // namespace

OrvexHttpSupport* OrvexHttpSupport::Instance() { return Slots().instance.Get(); }

std::string OrvexHttpSupport::Token() {
    std::string& token = Slots().token;
    if (token.empty()) token = engine::Credentials::Get(kTokenKey).value_or("");
    return token;
}

void OrvexHttpSupport::SetToken(std::string_view token) {
    Slots().token = std::string(token);
    if (token.empty()) {
        engine::Credentials::Delete(kTokenKey);
    } else {
        engine::Credentials::Set(kTokenKey, token);
    }
}

bool OrvexHttpSupport::IsSendableToken(std::string_view token) {
    return std::none_of(token.begin(), token.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < 0x20 || code == 0x7f;
    });
}

void OrvexHttpSupport::Awake() {
    Slots().instance = this;
    if (domain.empty() || probeAddress.empty()) {
        if (std::shared_ptr<OrvexConfig> config = OrvexConfig::Instance()) {
            if (domain.empty()) domain = config->domain;
            if (probeAddress.empty()) probeAddress = config->probeAddress;
        }
    }
    std::string reason;
    if (!IsAllowedAddress(probeAddress, reason)) {
        engine::Log::Error("OrvexHttpSupport: the internet probe is off: " + reason);
        return;
    }
    StartRoutine(CheckInternet(probeAddress));
}

engine::Task<WebRequest> OrvexHttpSupport::SendRequest(std::string url, std::string method, std::string jsonData) {
    co_await RefreshToken();
    engine::TaskCompletionSource<WebRequest> done;
    const engine::Task<WebRequest> completion = done.GetTask();
    // Only the routine's callbacks may hold completers once it runs (temporaries here, and this one
    // let go of), so that a routine ended without completing (its object destroyed) abandons the
    // task and frees the frames waiting on it.
    SendRequest(
        std::move(url), std::move(method), std::move(jsonData),
        [done](const WebRequest& record) mutable { done.TrySetResult(record); },
        [done](const WebRequest& record) mutable { done.TrySetResult(record); });
    done = {};
    co_return co_await completion;
}

engine::RoutineHandle OrvexHttpSupport::SendRequest(std::string url, std::string method, std::string jsonData,
                                                    RequestCallback onSuccess, RequestCallback onFail) {
    OrvexHttpSupport* instance = Instance();
    if (instance == nullptr) throw std::runtime_error("OrvexHttpSupport has no instance to send the request");
    // Refused there, the routine would never call back.
    if (!instance->gameObject()->ActiveInHierarchy())
        throw std::runtime_error("OrvexHttpSupport cannot run the request: its object is inactive");
    return instance->StartRoutine(instance->RequestRoutine(std::move(url), std::move(method), std::move(jsonData),
                                                           std::move(onSuccess), std::move(onFail)));
}

engine::Task<void> OrvexHttpSupport::RefreshToken() {
    try {
        const std::string token = Token();
        if (token.empty()) co_return;
        if (JwtUtility::IsTokenExpired(token)) {
            engine::Log::Info("Token Expired");
            SetToken("");
            co_await OrvexLoginSupport::LoginUser();
        }
    } catch (...) {
        engine::Log::Error(ErrorText(std::current_exception()));
    }
}

engine::Routine OrvexHttpSupport::RequestRoutine(std::string path, std::string method, std::string jsonData,
                                                 RequestCallback onSuccess, RequestCallback onFail) {
    WebRequest record;
    std::string address = path;
    bool logBody = false;
    bool fake = false;
    std::optional<std::string> failure;
    try {
        const std::shared_ptr<OrvexConfig> config = OrvexConfig::Instance();
        if (!config) throw std::runtime_error("The settings asset OrvexConfig is missing");
        logBody = config->isDebugMode;
        fake = config->isFakeServer;
        if (fake) {
            co_await engine::NextFrame{};
            record.text = FakeServer::Instance().GetFakeUrl(path, jsonData).value_or("");
            record.result = WebRequest::kSuccess;
        } else {
            std::string reason;
            if (!IsAllowedAddress(domain, reason))
                throw std::runtime_error("The backend address is refused: " + reason);
            address = domain + path;
            engine::WebRequestSpec spec;
            spec.method = ParseMethod(method);
            spec.url = address;
            spec.body = jsonData;
            spec.timeoutSeconds = kRequestTimeoutSeconds;
            // One call is one request: a redirect would carry the body and the token to an address
            // that was never checked.
            spec.followRedirects = false;
            for (int resends = 0;; ++resends) {
                spec.headers = {{"Authorization", "Bearer " + TokenForHeader()}, {"Content-Type", "application/json"}};
                const engine::WebRequestResult reply = co_await engine::WebRequests::SendAsync(spec);
                record.result = reply.result;
                const bool failed = reply.result == engine::WebRequestResult::kConnectionError ||
                                    reply.result == engine::WebRequestResult::kProtocolError;
                if (!failed) {
                    record.text = reply.text;
                    break;
                }
                if (reply.responseCode == 401 && path != OrvexConstants::Http::Login && resends < kMaxResends) {
                    SetToken("");
                    const engine::Task<std::optional<OrvexResultRequest>> login = OrvexLoginSupport::LoginUser();
                    // Named first: GCC 12 destroys a lambda temporary inside a co_await twice.
                    const auto loginDone = [login] { return login.IsCompleted(); };
                    co_await engine::Until(loginDone);
                    if (LoginSucceeded(login)) continue;
                }
                LogRequestError(reply.error, address);
                record.error = reply.error;
                break;
            }
        }
    } catch (...) {
        failure = ErrorText(std::current_exception());
    }
    if (failure) {
        LogRequestError(*failure, address);
        record = WebRequest{WebRequest::kConnectionError, "", *failure};
    }
    // The caller may resume inline and even destroy this component: nothing below touches it.
    const bool logReply = logBody && !record.IsFailure();
    if (logReply && fake) engine::Log::Info(MaskAccessTokens(record.text));
    const RequestCallback& callback = record.IsFailure() ? onFail : onSuccess;
    if (callback) engine::SafeCall(nullptr, [&] { callback(record); });
    if (logReply && !fake) engine::Log::Info(MaskAccessTokens(record.text));
}

engine::Routine OrvexHttpSupport::CheckInternet(std::string address) {
    while (true) {
        engine::WebRequestSpec spec;
        spec.url = address;
        spec.timeoutSeconds = kProbeTimeoutSeconds;
        const engine::WebRequestResult reply = co_await engine::WebRequests::SendAsync(spec);
        if (reply.result != engine::WebRequestResult::kSuccess) {
            if (_isInternetConnected) {
                engine::SafeCall(this, [this] { onInternetDisconnected.Invoke(); });
                _isInternetConnected = false;
            }
        } else if (!_isInternetConnected) {
            engine::SafeCall(this, [this] { onInternetConnected.Invoke(); });
            _isInternetConnected = true;
        }
        co_await engine::RealSeconds(kProbeIntervalSeconds);
    }
}

std::string ToRequestBody(const nlohmann::ordered_json& body) {
    return body.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Orvex::SDK
