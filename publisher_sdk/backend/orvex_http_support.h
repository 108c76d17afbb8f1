#pragma once

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "publisher_sdk/backend/web_request.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace Orvex::SDK {

// The transport of every backend call: one request per call with a JSON body and the bearer access
// token, the token itself (kept only in the engine's credential store), its expiry test before
// every call, a silent re-login when the backend answers 401, and the internet probe. With the
// settings' fake backend on, nothing is sent and FakeServer answers one frame later.
//
// Lives on the SDK's plugin object for the whole run; must have woken before the first request.
// Each request runs as a routine on this component: destroying the component ends the requests
// still in flight without completing them.
class OrvexHttpSupport final : public engine::Behaviour {
public:
    static constexpr double kRequestTimeoutSeconds = 20.0;  // real time, per request
    static constexpr double kProbeTimeoutSeconds = 10.0;    // real time, per probe
    static constexpr float kProbeIntervalSeconds = 5.0f;    // real time between probes
    // Resends of one request after a 401 answer and a successful silent re-login.
    static constexpr int kMaxResends = 1;
    static constexpr const char* kTokenKey = "_token";

    // The backend's base address without a trailing "/", and what the probe fetches. Empty ones are
    // taken from OrvexConfig when the component wakes. https, or http to a loopback host only.
    std::string domain;
    std::string probeAddress;

    // Raised by the probe on a transition only: the first success (the flag starts false) fires
    // onInternetConnected; a failure after a success fires onInternetDisconnected. Raised during the
    // routines phase of the frame; a handler's exception is logged and the probe goes on.
    engine::Event<> onInternetConnected;
    engine::Event<> onInternetDisconnected;

    // The component that woke last; null before that and once it is destroyed.
    static OrvexHttpSupport* Instance();

    // The access token: read from the credential store entry "_token" when none is held in
    // memory; empty when there is none. Setting stores it there (never among the preferences);
    // an empty value clears both.
    static std::string Token();
    static void SetToken(std::string_view token);
    // Whether `token` can travel in the Authorization header: it holds no control character (a
    // line break there would make every request fail before it is sent).
    static bool IsSendableToken(std::string_view token);

    // The outcome of the last probe.
    bool IsInternetConnected() const { return _isInternetConnected; }

    using RequestCallback = std::function<void(const WebRequest&)>;

    // Sends one request (`url` is the path, `jsonData` the body, empty for GET) after the token
    // refresh. Completes with the record on success and failure alike; an error raised on the way
    // (a missing setting, a refused address, a fake reply that fails) ends it as a failure with
    // the error's text. The task itself fails only when there is no active Instance to run it.
    static engine::Task<WebRequest> SendRequest(std::string url, std::string method, std::string jsonData);
    // The same request without the token refresh: runs on Instance and calls `onSuccess` or
    // `onFail` (an empty one is skipped; an exception from one is logged) in a later frame, or at
    // once when it fails before anything is sent. Returns the request's routine: stopping it, or
    // destroying Instance, ends the request without either call. Throws std::runtime_error when
    // there is no active Instance to run it.
    static engine::RoutineHandle SendRequest(std::string url, std::string method, std::string jsonData,
                                             RequestCallback onSuccess, RequestCallback onFail);
    // When the token has expired: logs "Token Expired", clears it and logs in again. Errors are
    // logged and swallowed.
    static engine::Task<void> RefreshToken();

protected:
    void Awake() override;

private:
    engine::Routine RequestRoutine(std::string path, std::string method, std::string jsonData,
                                   RequestCallback onSuccess, RequestCallback onFail);
    engine::Routine CheckInternet(std::string address);

    bool _isInternetConnected = false;
};

// A request body as the backend expects it: the JSON tree written indented by two spaces.
std::string ToRequestBody(const nlohmann::ordered_json& body);

}  // namespace Orvex::SDK
