/*
 * Answers HTTP requests on the server library's threads by sending every supported method and any
 * path to State::Handle. That function logs the request, decides under the mutex whether it is
 * held, failed, delayed or routed, then makes the reply with the mutex released and writes the
 * status back into the log. The public methods change the same State under the same mutex, so a
 * test can alter behaviour while requests are running. One condition variable wakes both held and
 * delayed requests when answering changes or the server stops.
 */
#include "tests/support/local_http_server.h"

#include <httplib.h>

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testing_support {
namespace {

using RouteKey = std::pair<std::string, std::string>;  // method, path

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Entries the server adds to the received headers about the connection itself.
bool IsConnectionNote(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

// What a request held while the server was not answering gets once it goes on.
constexpr int kHeldStatus = 503;

struct Failure {
    // Used up by Handle: with remaining at 2, two requests fail, and at 0 the entry stays but is
    // ignored.
    int status = 500;
    int remaining = -1;  // negative: every request
};

}  // namespace

std::optional<std::string> HttpRequestRecord::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsNoCase(key, name)) return value;
    return std::nullopt;
}

struct LocalHttpServer::State {
    httplib::Server server;
    std::thread thread;
    // Set when the listen loop returns, so that the constructor's wait also ends if the loop never
    // gets going.
    std::atomic<bool> listenEnded{false};
    int port = 0;

    // Guards the fields below it; the port is set before the listening thread starts.
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    bool answering = true;
    std::map<RouteKey, HttpHandler> routes;
    std::map<RouteKey, Failure> failures;
    std::map<RouteKey, std::chrono::milliseconds> delays;
    std::vector<HttpRequestRecord> log;
    HttpClock clock;

    void Handle(const httplib::Request& request, httplib::Response& response);
};

void LocalHttpServer::State::Handle(const httplib::Request& request, httplib::Response& response) {
    HttpRequestRecord record;
    record.method = request.method;
    record.path = request.path;
    record.body = request.body;
    record.arrival = std::chrono::steady_clock::now();
    for (const auto& [name, value] : request.headers)
        if (!IsConnectionNote(name)) record.headers.emplace_back(name, value);

    const RouteKey key{request.method, request.path};
    size_t index = 0;
    std::optional<int> failStatus;
    HttpHandler handler;
    std::chrono::milliseconds delay{0};
    {
        std::unique_lock lock(mutex);
        // Called with the mutex held, so a clock must not call back into this server.
        record.time = clock();
        index = log.size();
        // Logged before any waiting, so a test can see a request that is still held or delayed;
        // its status is 0 until the end.
        log.push_back(record);
        if (!answering) {
            // Its client has given up on it by the time it goes on: it never reaches its handler.
            stopping.wait(lock, [this] { return answering || stopped; });
            failStatus = kHeldStatus;
        } else {
            // Looked up apart from the failure, so a failing or unknown route is delayed too.
            if (auto it = delays.find(key); it != delays.end()) delay = it->second;
            if (auto it = failures.find(key); it != failures.end() && it->second.remaining != 0) {
                failStatus = it->second.status;
                if (it->second.remaining > 0) --it->second.remaining;
            } else if (auto route = routes.find(key); route != routes.end()) {
                // A copy, so that Route can replace the handler while this request still runs the
                // old one.
                handler = route->second;
            }
        }
    }
    if (delay.count() > 0) {
        std::unique_lock lock(mutex);
        // Only stopping ends it early; a wake-up from SetAnswering goes back to waiting for the
        // rest of the delay.
        stopping.wait_for(lock, delay, [this] { return stopped; });
    }

    HttpReply reply;
    if (failStatus) {
        reply.status = *failStatus;
    } else if (handler) {
        try {
            // Runs without the mutex, so a handler may use the server's own methods and several
            // handlers may run at once.
            reply = handler(record);
        } catch (const std::exception& error) {
            reply = HttpReply{500, error.what(), {}};
        }
    } else {
        reply = HttpReply{404, "Not Found", {}};
    }

    std::string contentType = "text/plain";
    for (const auto& [name, value] : reply.headers) {
        if (EqualsNoCase(name, "Content-Type")) {
            // Passed to set_content below, which sets this header itself.
            contentType = value;
        } else {
            response.set_header(name, value);
        }
    }
    response.status = reply.status;
    response.set_content(reply.body, contentType);

    std::lock_guard lock(mutex);
    // The index still fits, as entries are never removed from the log.
    log[index].status = reply.status;
}

LocalHttpServer::LocalHttpServer() : _state(std::make_unique<State>()) {
    // A client that hangs up mid-reply must not kill the test run with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    // The State lives on the heap behind _state, so this reference stays good for the handlers and
    // the thread.
    State& state = *_state;
    state.clock = [start = std::chrono::steady_clock::now()] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto handle = [&state](const httplib::Request& request, httplib::Response& response) {
        state.Handle(request, response);
    };
    const std::string any = ".*";
    state.server.Get(any, handle);
    state.server.Post(any, handle);
    state.server.Put(any, handle);
    state.server.Patch(any, handle);
    state.server.Delete(any, handle);
    state.server.Options(any, handle);
    // Short, so that Stop() does not wait long on connections a client keeps open.
    state.server.set_keep_alive_timeout(1);

    // The system picks a free port, so servers in parallel test runs do not collide.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port <= 0) throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
    state.thread = std::thread([&state] {
        state.server.listen_after_bind();
        state.listenEnded = true;
    });
    // The socket already accepts connections; wait for the loop so that Stop() can end it.
    while (!state.server.is_running() && !state.listenEnded) std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer() { Stop(); }

int LocalHttpServer::Port() const { return _state->port; }

std::string LocalHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_state->port); }

void LocalHttpServer::Route(std::string method, std::string path, HttpHandler handler) {
    std::lock_guard lock(_state->mutex);
    _state->routes[{std::move(method), std::move(path)}] = std::move(handler);
}

void LocalHttpServer::FailRoute(std::string method, std::string path, int status, int times) {
    std::lock_guard lock(_state->mutex);
    // Replaces an earlier failure of the route, along with what was left of its count.
    _state->failures[{std::move(method), std::move(path)}] = Failure{status, times};
}

void LocalHttpServer::DelayRoute(std::string method, std::string path, std::chrono::milliseconds delay) {
    std::lock_guard lock(_state->mutex);
    _state->delays[{std::move(method), std::move(path)}] = delay;
}

void LocalHttpServer::SetClock(HttpClock clock) {
    std::lock_guard lock(_state->mutex);
    _state->clock = std::move(clock);
}

void LocalHttpServer::SetAnswering(bool answering) {
    {
        std::lock_guard lock(_state->mutex);
        // Changed under the mutex, so that a request about to wait cannot miss the notification.
        _state->answering = answering;
    }
    _state->stopping.notify_all();
}

void LocalHttpServer::ClearControls() {
    std::lock_guard lock(_state->mutex);
    // Requests already waiting out a delay keep it, and the answering switch is left as it is.
    _state->failures.clear();
    _state->delays.clear();
}

std::vector<HttpRequestRecord> LocalHttpServer::Requests() const {
    std::lock_guard lock(_state->mutex);
    return _state->log;
}

size_t LocalHttpServer::RequestCount() const {
    std::lock_guard lock(_state->mutex);
    return _state->log.size();
}

void LocalHttpServer::Stop() {
    {
        std::lock_guard lock(_state->mutex);
        // Must come before the join: a held request waits without a limit, and its thread would
        // never finish.
        _state->stopped = true;
    }
    _state->stopping.notify_all();
    _state->server.stop();
    // Not joinable on a second call, such as the destructor's after an explicit Stop.
    if (_state->thread.joinable()) _state->thread.join();
}

}  // namespace testing_support
