#pragma once

#include "engine/async/task.h"
#include "publisher_sdk/backend/orvex_http_support.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/config/orvex_config.h"
#include "tests/support/backend_server.h"
#include "tests/support/local_http_server.h"
#include "tests/support/world_fixture.h"

#include <climits>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace sdk_testing {

// A world with the SDK's settings pointed at a local backend server, and a plugin object with
// the transport and the advertising-id reader (awake, so the probe runs against the server).
class SdkFixture : public testing_support::WorldFixture {
protected:
    SdkFixture();

    // Steps zero-length frames until `done` holds or a few seconds of wall-clock time have gone,
    // so no test hangs on the network while the engine's real clock stays put.
    template <class F>
    bool StepUntilDone(F&& done, float dt = 0.0f) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        StepUntil([&] { return done() || std::chrono::steady_clock::now() > giveUp; }, INT_MAX, dt);
        return done();
    }

    // The task's value once it completes; a failure of the test when it does not.
    template <class T>
    T Await(const engine::Task<T>& task, float dt = 0.0f) {
        if (!StepUntilDone([&] { return task.IsCompleted(); }, dt)) {
            ADD_FAILURE() << "the task did not complete";
            return T{};
        }
        return task.Result();
    }

    // Logs in and returns the record; fails the test when the login does not succeed.
    Orvex::SDK::OrvexUser& LogIn();
    // The requests the backend's endpoints received (the probe's left out).
    std::vector<testing_support::HttpRequestRecord> Sent() const { return server.BackendRequests(); }
    std::string Address(const std::string& path) const { return server.BaseUrl() + path; }

    testing_support::BackendServer server;
    std::shared_ptr<Orvex::SDK::OrvexConfig> config = std::make_shared<Orvex::SDK::OrvexConfig>();
    Orvex::SDK::OrvexHttpSupport* http = nullptr;
};

// The SDK's world with its backend address on a server the test scripts by hand, for replies the
// test backend never gives, and a second one to catch anything sent on. Both are members so they
// stop only after the world has closed its connections to them.
class ScriptedBackendFixture : public SdkFixture {
protected:
    ScriptedBackendFixture() { http->domain = scripted.BaseUrl(); }

    // The login answers 200 with this body.
    void AnswerLogin(std::string body) {
        scripted.Route("POST", "/api/v1/user/login", [body](const testing_support::HttpRequestRecord&) {
            return testing_support::HttpReply{200, body, {{"Content-Type", "application/json"}}};
        });
    }

    testing_support::LocalHttpServer scripted;
    testing_support::LocalHttpServer elsewhere;
};

}  // namespace sdk_testing
