/*
 * Drives the HTTP client against a server on the loopback address and checks both the result and
 * what the server received. A request is sent through a callback or a task, and its outcome is
 * delivered while the world steps, so a test has to run frames for it to finish. Replies arrive in
 * wall-clock time, while time-outs follow the engine's clock unless RequestClock is given another
 * source; many tests therefore step frames of zero length. The last test uses a world of its own,
 * because it destroys that world with requests still in flight.
 */
#include "engine/platform/web_request.h"

#include "engine/async/task.h"
#include "engine/core/world.h"
#include "engine/platform/request_clock.h"
#include "tests/support/local_http_server.h"
#include "tests/support/world_fixture.h"

#include <climits>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;
using engine::HttpMethod;
using engine::Task;
using engine::WebRequestResult;
using engine::WebRequests;
using engine::WebRequestSpec;
using testing_support::HttpReply;
using testing_support::HttpRequestRecord;
using testing_support::LocalHttpServer;

class WebRequestsTest : public testing_support::WorldFixture {
protected:
    // The path is appended to the base URL as it stands, so it starts with a slash and may carry a
    // query. Fields not set here keep their defaults.
    WebRequestSpec Spec(HttpMethod method, const std::string& path) const {
        WebRequestSpec spec;
        spec.method = method;
        spec.url = server.BaseUrl() + path;
        return spec;
    }

    // Steps until `done` holds, giving up after a few seconds of wall-clock time so that no test
    // hangs on the network. Frames are of zero length unless a test says otherwise: the loopback
    // server answers in wall-clock time, and meanwhile the engine's real clock must not run out the
    // request's time-out.
    template <class F>
    bool StepUntilDone(F&& done, float dt = 0.0f) {
        // The predicate also holds once the deadline has passed, which ends the stepping either
        // way; the last call of done() tells success from giving up. INT_MAX leaves the deadline,
        // not a frame count, as the limit. As done() runs many times, it must not change what it
        // tests.
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        return StepUntil([&] { return done() || std::chrono::steady_clock::now() > giveUp; }, INT_MAX, dt) && done();
    }

    WebRequestResult Run(WebRequestSpec spec) {
        Task<WebRequestResult> task = WebRequests::SendAsync(std::move(spec));
        if (!StepUntilDone([&] { return task.IsCompleted(); })) {
            // Records a failure without leaving the test. The default result returned next still
            // says kInProgress, so a caller's check for a final result fails as well.
            ADD_FAILURE() << "the request did not finish";
            return {};
        }
        return task.Result();
    }

    LocalHttpServer server;
};

TEST_F(WebRequestsTest, RequestsReachTheServerAsSent) {
    struct Case {
        HttpMethod method;
        const char* methodText;
        std::string body;
    };
    const Case cases[] = {
        {HttpMethod::Get, "GET", ""},
        {HttpMethod::Post, "POST", R"({"adsId":null,"platform":0})"},
        {HttpMethod::Put, "PUT", "{\n  \"coin\": 5\n}"},
        {HttpMethod::Post, "POST", ""},
        {HttpMethod::Delete, "DELETE", ""},
    };
    for (const Case& c : cases) {
        // The parentheses make a std::string first; adding a literal straight to a char pointer
        // would not compile.
        SCOPED_TRACE(c.methodText + (" " + c.body));
        server.Route(c.methodText, "/api/v1/user", [](const HttpRequestRecord&) { return HttpReply{200, "ok", {}}; });
        // The query is part of the URL but not of the route: the recorded path, checked below,
        // ends before "?x=1".
        WebRequestSpec spec = Spec(c.method, "/api/v1/user?x=1");
        spec.headers = {{"Authorization", "Bearer a.b.c"}, {"Content-Type", "application/json"}, {"X-Trace", "a b"}};
        spec.body = c.body;
        // One server handles all cases of the loop, so its count is compared with the value before
        // this request.
        const size_t before = server.RequestCount();

        const WebRequestResult result = Run(spec);

        EXPECT_EQ(result.result, WebRequestResult::kSuccess);
        // Fatal on failure, since back() below needs a non-empty list. A rise of exactly one also
        // shows that the request was not sent twice.
        ASSERT_EQ(server.RequestCount(), before + 1);
        const HttpRequestRecord received = server.Requests().back();
        EXPECT_EQ(received.method, c.methodText);
        EXPECT_EQ(received.path, "/api/v1/user");
        EXPECT_EQ(received.body, c.body);
        EXPECT_EQ(received.Header("Authorization"), "Bearer a.b.c");
        EXPECT_EQ(received.Header("Content-Type"), "application/json");
        EXPECT_EQ(received.Header("X-Trace"), "a b");
        // An "Expect: 100-continue" header asks the server for an interim reply before the body is
        // sent, so the client must not add one on its own.
        EXPECT_EQ(received.Header("Expect"), std::nullopt);
    }
}

TEST_F(WebRequestsTest, SuccessCarriesTheStatusAndTheBody) {
    server.Route("GET", "/info", [](const HttpRequestRecord&) {
        // Using 201 shows that success is not tied to 200 and that the code is passed on. The
        // bytes c3 a9 are one UTF-8 character and must arrive unchanged.
        return HttpReply{201, "{\"data\":\"caf\xc3\xa9\"}", {{"Content-Type", "application/json"}}};
    });

    const WebRequestResult result = Run(Spec(HttpMethod::Get, "/info"));

    EXPECT_EQ(result.result, WebRequestResult::kSuccess);
    EXPECT_EQ(result.responseCode, 201);
    EXPECT_EQ(result.text, "{\"data\":\"caf\xc3\xa9\"}");
    EXPECT_EQ(result.error, "");
}

TEST_F(WebRequestsTest, ErrorStatusIsAProtocolErrorWithTheBodyAndTheStatusLine) {
    struct Case {
        int status;
        const char* body;
        const char* error;
    };
    // 599 has no standard reason phrase, so its expected text ends right after the code, with no
    // trailing space.
    const Case cases[] = {
        {401, "token expired", "HTTP/1.1 401 Unauthorized"},
        {404, "", "HTTP/1.1 404 Not Found"},
        {500, "boom", "HTTP/1.1 500 Internal Server Error"},
        {599, "", "HTTP/1.1 599"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The handler holds a reference to this iteration's case, which is still alive while Run
        // waits for the reply. Routing the same path again in the next iteration replaces the
        // handler.
        server.Route("POST", "/fail", [&c](const HttpRequestRecord&) { return HttpReply{c.status, c.body, {}}; });

        const WebRequestResult result = Run(Spec(HttpMethod::Post, "/fail"));

        EXPECT_EQ(result.result, WebRequestResult::kProtocolError);
        EXPECT_EQ(result.responseCode, c.status);
        EXPECT_EQ(result.text, c.body);
        EXPECT_EQ(result.error, c.error);
    }
}

TEST_F(WebRequestsTest, ReplyBodyBeyondTheCapFailsTheRequest) {
    struct Case {
        const char* why;
        size_t size;
        int result;
        const char* error;
    };
    // The cap is inclusive. One byte more turns the whole request into a connection error, and the
    // text is then empty rather than cut off at the cap.
    const Case cases[] = {
        {"at the cap", WebRequests::kMaxReplyBytes, WebRequestResult::kSuccess, ""},
        {"one byte over", WebRequests::kMaxReplyBytes + 1, WebRequestResult::kConnectionError, "Reply too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        server.Route("GET", "/big", [&c](const HttpRequestRecord&) {
            return HttpReply{200, std::string(c.size, 'x'), {}};
        });

        const WebRequestResult result = Run(Spec(HttpMethod::Get, "/big"));

        EXPECT_EQ(result.result, c.result);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.text.size(), c.result == WebRequestResult::kSuccess ? c.size : 0u);
    }
}

TEST_F(WebRequestsTest, RefusedConnectionIsAConnectionError) {
    // Starting a second server and stopping it yields a local address that was in use a moment
    // ago. The URL is taken before the stop.
    LocalHttpServer stopped;
    const std::string url = stopped.BaseUrl() + "/probe";
    stopped.Stop();  // nothing listens on its port any more
    WebRequestSpec spec;
    spec.url = url;

    const WebRequestResult result = Run(spec);

    EXPECT_EQ(result.result, WebRequestResult::kConnectionError);
    // No status line was received, so there is no code to report and the field is 0.
    EXPECT_EQ(result.responseCode, 0);
    EXPECT_EQ(result.error, "Cannot connect to destination host");
    EXPECT_EQ(result.text, "");
}

TEST_F(WebRequestsTest, SlowReplyTimesOutOnTheEngineRealClock) {
    server.Route("GET", "/slow", [](const HttpRequestRecord&) { return HttpReply{200, "late", {}}; });
    server.DelayRoute("GET", "/slow", 500ms);  // far longer than the few frames below take
    WebRequestSpec spec = Spec(HttpMethod::Get, "/slow");
    spec.timeoutSeconds = 0.1;
    Task<WebRequestResult> task = WebRequests::SendAsync(spec);

    Step(5);  // 5/60 s of real time: not yet
    EXPECT_FALSE(task.IsCompleted());
    Step(1);  // 6/60 s: past the time-out

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().result, WebRequestResult::kConnectionError);
    EXPECT_EQ(task.Result().error, "Request timeout");
    // The request leaves the pending list on its time-out, without waiting for the server's late
    // reply.
    EXPECT_EQ(world().System<WebRequests>().PendingCount(), 0u);
}

TEST_F(WebRequestsTest, UnpacedWorldDoesNotTimeASlowReplyOutOnItsFastClock) {
    // Set before sending, so that the whole request is timed by the wall clock.
    engine::RequestClock::SetSource(nullptr);  // the wall clock, as in the executable
    server.Route("GET", "/slow", [](const HttpRequestRecord&) { return HttpReply{200, "late", {}}; });
    server.DelayRoute("GET", "/slow", 200ms);
    WebRequestSpec spec = Spec(HttpMethod::Get, "/slow");
    spec.timeoutSeconds = 5.0;  // far beyond the reply's wall-clock delay
    Task<WebRequestResult> task = WebRequests::SendAsync(spec);

    // Unpaced full frames: the virtual clock passes the time-out long before the reply comes.
    ASSERT_TRUE(StepUntilDone([&] { return task.IsCompleted(); }, 1.0f / 3.0f));

    // Confirms that the situation arose: sixteen frames of a third of a second make about 5.3 s,
    // beyond the limit of 5 s. On the engine's clock the request would have timed out.
    EXPECT_GT(world().GetClock().realTime, spec.timeoutSeconds);
    EXPECT_EQ(task.Result().result, WebRequestResult::kSuccess);
    EXPECT_EQ(task.Result().text, "late");
}

TEST_F(WebRequestsTest, FramesGoOnWhileARequestIsPendingAndAbortEndsItAtTheNextFrame) {
    // No handler is routed for this path. The delay is enough, because the request is aborted
    // before a reply matters.
    server.DelayRoute("GET", "/slow", 500ms);
    WebRequestResult outcome;
    const engine::WebRequestId id =
        WebRequests::Send(Spec(HttpMethod::Get, "/slow"), [&](const WebRequestResult& r) { outcome = r; });

    // Once the server has counted the request it is known to be in flight, so the abort below
    // meets a request that was really sent.
    ASSERT_TRUE(StepUntilDone([&] { return server.RequestCount() == 1; }));
    Step(3);
    // This is the value that outcome was created with, so it shows that the callback has not run.
    EXPECT_EQ(outcome.result, WebRequestResult::kInProgress);

    EXPECT_TRUE(WebRequests::Abort(id));
    // The first call has already claimed the request, so the same id can no longer abort anything.
    EXPECT_FALSE(WebRequests::Abort(id));
    EXPECT_EQ(outcome.result, WebRequestResult::kInProgress);  // not inside the call
    Step();
    EXPECT_EQ(outcome.result, WebRequestResult::kConnectionError);
    EXPECT_EQ(outcome.error, "Request aborted");
}

TEST_F(WebRequestsTest, HeaderThatCouldSmuggleInAnotherIsRefused) {
    WebRequestSpec spec = Spec(HttpMethod::Get, "/info");
    // A line break in a value would end that header, and "X-Admin: 1" would go out as a header of
    // its own.
    spec.headers = {{"Authorization", "Bearer x\r\nX-Admin: 1"}};
    Task<WebRequestResult> task = WebRequests::SendAsync(spec);
    // Even a request refused before it is sent reports through the task at the next frame, so
    // callers see one order of events for this failure and for others.
    EXPECT_FALSE(task.IsCompleted());

    Step();

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().result, WebRequestResult::kConnectionError);
    EXPECT_EQ(task.Result().error, "Invalid header");
    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              std::vector<std::string>{"WebRequest: refused a header with an invalid name or a line break in its "
                                       "value; the request was not sent"});
    // The request as a whole is held back, not just the offending header.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(WebRequestsTest, RedirectsAreFollowedOnlyWithinTheScheme) {
    const std::string secure = "https://127.0.0.1:" + std::to_string(server.Port()) + "/new";
    // The Location is relative, so it resolves against the same scheme, host and port.
    server.Route("GET", "/old", [](const HttpRequestRecord&) { return HttpReply{302, "", {{"Location", "/new"}}}; });
    server.Route("GET", "/to-https", [secure](const HttpRequestRecord&) {
        return HttpReply{302, "", {{"Location", secure}}};
    });
    server.Route("GET", "/new", [](const HttpRequestRecord&) { return HttpReply{200, "moved here", {}}; });

    const WebRequestResult followed = Run(Spec(HttpMethod::Get, "/old"));
    const WebRequestResult refused = Run(Spec(HttpMethod::Get, "/to-https"));

    EXPECT_EQ(followed.result, WebRequestResult::kSuccess);
    EXPECT_EQ(followed.text, "moved here");
    EXPECT_EQ(refused.result, WebRequestResult::kConnectionError);
    // The port speaks plain HTTP, so a followed redirect would have failed in the TLS handshake.
    // This message shows that the scheme itself stopped it.
    EXPECT_EQ(refused.error, "Unsupported protocol");
}

TEST_F(WebRequestsTest, RedirectNotFollowedIsAProtocolErrorAndGoesNoFurther) {
    struct Case {
        int status;
        const char* error;
    };
    const Case cases[] = {
        {301, "HTTP/1.1 301 Moved Permanently"},  {302, "HTTP/1.1 302 Found"},
        {303, "HTTP/1.1 303 See Other"},          {307, "HTTP/1.1 307 Temporary Redirect"},
        {308, "HTTP/1.1 308 Permanent Redirect"},
    };
    // The target exists and would answer 200, so a redirect followed in spite of the setting would
    // show up as a success.
    server.Route("POST", "/new", [](const HttpRequestRecord&) { return HttpReply{200, "moved here", {}}; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        server.Route("POST", "/old", [&c](const HttpRequestRecord&) {
            return HttpReply{c.status, "see /new", {{"Location", "/new"}}};
        });
        WebRequestSpec spec = Spec(HttpMethod::Post, "/old");
        spec.body = "{\"secret\": 1}";
        // Makes the 3xx reply the final one; it is then reported like an error status, with its
        // code and status line.
        spec.followRedirects = false;

        const WebRequestResult result = Run(spec);

        EXPECT_EQ(result.result, WebRequestResult::kProtocolError);
        EXPECT_EQ(result.responseCode, c.status);
        EXPECT_EQ(result.error, c.error);
        // The last request seen is the original one, so the body was not passed on to the
        // redirect's target.
        EXPECT_EQ(server.Requests().back().path, "/old");
    }
}

// Sets a flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
    // Points at a flag owned by the test, which has to outlive the coroutine frame; the destructor
    // writes through it unconditionally.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

// The task is taken by value and lives in the coroutine frame, while the two flags stay references
// and must outlive it. The guard goes when the frame goes, whether the coroutine ran to its end or
// was destroyed at co_await; the resumed flag tells these two apart.
Task<void> AwaitReply(Task<WebRequestResult> reply, bool& resumed, bool& frameDestroyed) {
    FrameGuard guard{&frameDestroyed};
    co_await reply;
    resumed = true;
}

TEST(WebRequestsTeardownTest, RequestsInFlightAreDroppedWithTheWorld) {
    // Declared outside the inner block, like the flags, so that it is still running when the world
    // is destroyed.
    LocalHttpServer server;
    server.DelayRoute("GET", "/slow", 500ms);
    WebRequestSpec spec;
    spec.url = server.BaseUrl() + "/slow";
    bool called = false;
    bool resumed = false;
    bool frameDestroyed = false;
    {
        engine::World world;
        // One request uses the callback and the next uses a coroutine, so teardown is checked for
        // both ways of waiting.
        WebRequests::Send(spec, [&](const WebRequestResult&) { called = true; });
        Task<void> waiting = AwaitReply(WebRequests::SendAsync(spec), resumed, frameDestroyed);
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (server.RequestCount() < 2 && std::chrono::steady_clock::now() < giveUp) world.Step(0.0f);
        // Both requests must have reached the server, or the checks after the block would say
        // nothing about requests in flight.
        ASSERT_EQ(server.RequestCount(), 2u);
        EXPECT_FALSE(frameDestroyed);
    }

    EXPECT_FALSE(called);
    EXPECT_FALSE(resumed);
    // Together with resumed being false, this shows that the frame was destroyed while suspended,
    // so it neither ran on nor leaked.
    EXPECT_TRUE(frameDestroyed);
}

}  // namespace
