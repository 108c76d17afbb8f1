#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "publisher_sdk/backend/orvex_result_request.h"

#include <optional>
#include <string>

namespace Orvex::SDK {

class OrvexUser;

// The SDK's login state: logs the device in to the backend, keeps the access token the login
// returns (through OrvexHttpSupport), owns the one player record of the run and the logged-in
// flag, and reloads the record on request. Static; main thread only. Nothing prevents two logins
// at once; the last one to finish leaves its token.
class OrvexLoginSupport final {
public:
    // The player record; null until the first successful login or load. Once made it is the same
    // object for the rest of the run: later logins and loads reload it in place.
    static OrvexUser* User();
    static bool IsLoggeds();
    static void SetIsLoggeds(bool value);

    // Raised by LoginAsync after each successful login, once the record and the token are stored:
    // the ad manager subscribes to start the ad networks with the record's keys. A handler's
    // exception is logged; the login still succeeds.
    static engine::Event<>& onLoginSucceeded();

    // LoginUser, then onLoginSucceeded when its result is a success. Fails with the login's error,
    // and also when the login gave no result.
    static engine::Task<OrvexResultRequest> LoginAsync();
    // The login request: advertising id, then POST "/api/v1/user/login". On "isSuccess" true the
    // record is made or reloaded, then the token stored, then the flag set. A failure outcome gives
    // CreateResultFail(error); a reply that is not a JSON object, or a missing or failing
    // advertising-id reader, fails the task.
    static engine::Task<std::optional<OrvexResultRequest>> LoginUser();
    // Reloads the record from "/api/v1/user/info". Without a token: "No Token"; with an expired
    // one: the token is cleared and "Token Expired"; neither sends anything nor logs in. A token
    // the expiry test cannot read, or a reply that is not a JSON object, fails the task.
    static engine::Task<std::optional<OrvexResultRequest>> LoadUser();
    // The advertising id, or nullopt when the platform gives none.
    static engine::Task<std::optional<std::string>> GetAdsID();
};

}  // namespace Orvex::SDK
