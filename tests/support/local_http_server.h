#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// What a route answers.
struct HttpReply {
    int status = 200;
    std::string body;
    HttpHeaders headers;  // "Content-Type" is "text/plain" unless given here
};

// One request as the server received it.
struct HttpRequestRecord {
    std::string method;
    std::string path;     // without the query
    HttpHeaders headers;  // by name, case-insensitively sorted
    std::string body;
    std::chrono::steady_clock::time_point arrival;
    double time = 0.0;  // the arrival on the server's clock (LocalHttpServer::SetClock), in seconds
    int status = 0;     // the status answered; 0 while the reply is still being made

    // The first value of a header, the name matched without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

using HttpHandler = std::function<HttpReply(const HttpRequestRecord&)>;
// Seconds on some clock; called on the server's threads, so it must be safe to call from any thread.
using HttpClock = std::function<double()>;

// An HTTP/1.1 server on 127.0.0.1 at an ephemeral port, answering on threads of its own, for tests
// of code that talks to a backend. Routes match method and path exactly; anything else gets 404.
// Every request is logged as it arrives. Stops by itself when destroyed.
class LocalHttpServer final {
public:
    LocalHttpServer();  // listening when it returns; throws std::runtime_error when it cannot
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const;
    std::string BaseUrl() const;  // "http://127.0.0.1:<port>"

    // Replaces the handler of the route. A handler runs on a server thread; an exception thrown
    // from it answers 500 with its message as the body.
    void Route(std::string method, std::string path, HttpHandler handler);
    // The next `times` requests of the route (every one when negative) answer `status` with an
    // empty body instead of reaching the handler.
    void FailRoute(std::string method, std::string path, int status, int times = -1);
    // Requests of the route wait this long before they are answered; Stop() cuts the wait short.
    void DelayRoute(std::string method, std::string path, std::chrono::milliseconds delay);
    // The clock that stamps each request's `time`: seconds of the steady clock since the server
    // started unless set, so that a test on a virtual clock can log arrivals on that clock.
    void SetClock(HttpClock clock);
    // Off: the server stands for a backend that went away. Every request, of any route, is held
    // unanswered, so its client waits until its own time-out; once answering is back on (or the
    // server stops) the held requests get 503 without reaching their handlers, as their clients
    // have given up on them. On at the start.
    void SetAnswering(bool answering);
    // Drops every failure and delay; routes stay.
    void ClearControls();

    std::vector<HttpRequestRecord> Requests() const;
    size_t RequestCount() const;

    // Stops listening and waits for the requests in progress. Safe to call twice.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace testing_support
