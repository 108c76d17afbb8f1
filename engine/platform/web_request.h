#pragma once

#include "engine/async/task.h"
#include "engine/core/world_system.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class CurlSession;
class World;

enum class HttpMethod : int32_t { Get, Post, Put, Delete };

// The method as it goes on the request line: "GET", "POST", "PUT", "DELETE".
const char* HttpMethodText(HttpMethod method);

struct WebHeader {
    std::string name;
    std::string value;
};

// What to send. Only http and https addresses are fetched.
struct WebRequestSpec {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // A redirect is followed only within the address's own scheme. When it is not followed, the
    // redirect reply is the outcome: a protocol error.
    bool followRedirects = true;
    std::vector<WebHeader> headers;  // sent in this order; no CR or LF in names or values
    std::string body;                // sent as is; GET and DELETE send a body only when it is not empty
    // Seconds of the request clock (RequestClock: wall time) from the start of the request; 0 or
    // less (or not a number) sets no limit of its own. A limit of curl's stays as a safety net.
    double timeoutSeconds = 30.0;
};

// The outcome of one request.
struct WebRequestResult {
    static constexpr int kInProgress = 0;
    static constexpr int kSuccess = 1;
    static constexpr int kConnectionError = 2;  // no reply: DNS, refused, TLS, time-out, aborted
    static constexpr int kProtocolError = 3;    // the server answered with an HTTP status of 300 or more

    int result = kInProgress;
    long responseCode = 0;  // the HTTP status; 0 when no reply arrived
    std::string text;       // the reply body, on success and on a protocol error
    std::string error;      // on a failure: "Request timeout", "HTTP/1.1 401 Unauthorized", ...
};

using WebRequestId = uint64_t;  // 0 is no request

// The world's web requests: one libcurl multi session, pumped at each frame start without blocking.
// Every outcome, failures included, is delivered in a later frame start, never inside the call that
// started or aborted the request; an exception thrown by a callback is logged. Requests still
// running when the world goes are dropped without their callback (a task of SendAsync is
// abandoned: its awaiters never resume).
class WebRequests final : public WorldSystem {
public:
    using Callback = std::function<void(const WebRequestResult&)>;

    // The longest reply body taken in; a longer one fails the request with result 2 and the error
    // "Reply too large", whatever its status.
    static constexpr size_t kMaxReplyBytes = 16 * 1024 * 1024;

    explicit WebRequests(World& world);
    ~WebRequests() override;
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // On the current world's system. The task completes with the outcome; it never faults.
    static Task<WebRequestResult> SendAsync(WebRequestSpec spec);
    static WebRequestId Send(WebRequestSpec spec, Callback onDone);
    // Stops a request still running; it completes at the next frame start with result 2 and the
    // error "Request aborted". False when the request is not running (unknown, finished, delivered).
    static bool Abort(WebRequestId id);

    WebRequestId StartRequest(WebRequestSpec spec, Callback onDone);
    bool AbortRequest(WebRequestId id);
    // Requests started and not yet delivered.
    size_t PendingCount() const { return _running.size() + _finished.size(); }

    void OnFrameStart() override;

private:
    struct Running {
        Callback onDone;
        double deadline;  // on the request clock
    };
    struct Finished {
        Callback onDone;
        WebRequestResult result;
    };

    void Finish(Callback onDone, WebRequestResult result);

    std::unique_ptr<CurlSession> _session;
    std::map<WebRequestId, Running> _running;
    std::vector<Finished> _finished;  // delivered at the next frame start, in order of finishing
    WebRequestId _nextId = 1;
};

}  // namespace engine
