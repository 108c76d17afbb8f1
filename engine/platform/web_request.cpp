/*
 * Carries each request from start to callback. An accepted request goes to the curl session and
 * waits in the running map with its deadline; a refused or aborted one goes straight to the
 * finished list. The frame start gathers that list, the session's completed transfers and the
 * expired requests, and only then calls the callbacks. The static calls forward to the current
 * world's instance.
 */
#include "engine/platform/web_request.h"

#include "engine/core/log.h"
#include "engine/core/safe_call.h"
#include "engine/core/world.h"
#include "engine/platform/curl_session.h"
#include "engine/platform/request_clock.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// A header name is a token and a value one line; anything else could smuggle in a header (or a
// request) of its own.
bool IsValidHeader(const WebHeader& header) {
    if (header.name.empty()) return false;
    // Accepts '!' (33) to '~' (126) except the colon, which separates name from value on the wire.
    for (char c : header.name) {
        const auto code = static_cast<unsigned char>(c);
        if (code <= ' ' || code >= 127 || c == ':') return false;
    }
    for (char c : header.value)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}

double Deadline(double now, double timeoutSeconds) {
    // Infinity keeps the deadline test in OnFrameStart false for good, so no special case is
    // needed there.
    if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0.0) return std::numeric_limits<double>::infinity();
    return now + timeoutSeconds;
}

WebRequestResult ConnectionError(std::string error) {
    WebRequestResult result;
    result.result = WebRequestResult::kConnectionError;
    result.error = std::move(error);
    return result;
}

}  // namespace

const char* HttpMethodText(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
    }
    return "GET";
}

WebRequests::WebRequests(World&) : _session(std::make_unique<CurlSession>()) {}

WebRequests::~WebRequests() {
    // The transfers stop first. Then the callbacks go uncalled; dropping one may destroy coroutine
    // frames that waited on it, and their destructors must find no session to start requests on.
    _session.reset();
    // The callbacks die with these locals, when both members are already empty. An AbortRequest
    // made from a destructor then finds no entry and never reaches the null session.
    auto running = std::move(_running);
    auto finished = std::move(_finished);
    _running.clear();
    _finished.clear();
}

Task<WebRequestResult> WebRequests::SendAsync(WebRequestSpec spec) {
    TaskCompletionSource<WebRequestResult> source;
    Task<WebRequestResult> task = source.GetTask();
    // The callback holds a copy of the source and completes the task when it runs. If it is
    // dropped uncalled, the task stays incomplete.
    Send(std::move(spec), [source](const WebRequestResult& result) mutable { source.TrySetResult(result); });
    return task;
}

WebRequestId WebRequests::Send(WebRequestSpec spec, Callback onDone) {
    return World::Current().System<WebRequests>().StartRequest(std::move(spec), std::move(onDone));
}

bool WebRequests::Abort(WebRequestId id) {
    if (!World::HasCurrent()) return false;
    WebRequests* requests = World::Current().FindSystem<WebRequests>();
    return requests != nullptr && requests->AbortRequest(id);
}

WebRequestId WebRequests::StartRequest(WebRequestSpec spec, Callback onDone) {
    if (_session == nullptr) return 0;  // the world is going: nothing would deliver the outcome
    // A request that fails to start uses up an id too: the caller gets a non-zero id and hears of
    // the failure through the callback.
    const WebRequestId id = _nextId++;
    for (const WebHeader& header : spec.headers) {
        if (!IsValidHeader(header)) {
            Log::Error(
                "WebRequest: refused a header with an invalid name or a line break in its value; "
                "the request was not sent");
            Finish(std::move(onDone), ConnectionError("Invalid header"));
            return id;
        }
    }
    std::string error;
    if (!_session->Start(id, spec, error)) {
        Finish(std::move(onDone), ConnectionError(std::move(error)));
        return id;
    }
    _running.emplace(id, Running{std::move(onDone), Deadline(RequestClock::Now(), spec.timeoutSeconds)});
    return id;
}

bool WebRequests::AbortRequest(WebRequestId id) {
    auto it = _running.find(id);
    if (it == _running.end()) return false;
    _session->Remove(id);
    // Moved out before the erase, which destroys the entry that owns it.
    Callback onDone = std::move(it->second.onDone);
    _running.erase(it);
    Finish(std::move(onDone), ConnectionError("Request aborted"));
    return true;
}

void WebRequests::Finish(Callback onDone, WebRequestResult result) {
    _finished.push_back({std::move(onDone), std::move(result)});
}

void WebRequests::OnFrameStart() {
    if (_running.empty() && _finished.empty()) return;
    // Outcomes queued since the last frame go first. Emptying the member lets anything finished by
    // a callback below wait for the next frame.
    std::vector<Finished> deliver = std::move(_finished);
    _finished.clear();
    for (CurlSession::Done& done : _session->Perform()) {
        auto it = _running.find(done.id);
        if (it == _running.end()) continue;
        deliver.push_back({std::move(it->second.onDone), std::move(done.result)});
        _running.erase(it);
    }
    // A reply that arrived in this same pump wins over the time-out.
    const double now = RequestClock::Now();
    for (auto it = _running.begin(); it != _running.end();) {
        // A request started at 100.0 with a limit of 30 expires in the first frame where the clock
        // reads 130.0 or later.
        if (now >= it->second.deadline) {
            _session->Remove(it->first);
            deliver.push_back({std::move(it->second.onDone), ConnectionError("Request timeout")});
            it = _running.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks may start or abort requests; the lists above are already settled.
    for (Finished& finished : deliver) {
        // An empty callback is allowed and its outcome is dropped. Entries in this list have left
        // both members, so PendingCount no longer counts them and AbortRequest returns false for
        // them.
        if (finished.onDone) SafeCall(nullptr, [&finished] { finished.onDone(finished.result); });
    }
}

}  // namespace engine
