#pragma once

#include "engine/platform/web_request.h"
#include "tests/publisher_sdk/support/sdk_fixture.h"
#include "tests/publisher_sdk/support/virtual_wall_clock.h"

#include <chrono>

namespace sdk_testing {

// The SDK's world against the local backend server with both on the virtual clock: the wall
// clock (token expiry) and the server's clock (its tokens and its arrival log) follow the world's
// real time. Time moves in frames of kFrame and stands still while a web request is in flight, so
// a request arrives at the virtual time it was sent and the arrival log shows exact waits.
class VirtualClockFixture : public SdkFixture {
protected:
    VirtualClockFixture() { server.SetClock(wallClock.ServerClock()); }

    // Steps until `done` holds or `seconds` of virtual time have passed; true when it held. A
    // request that the server takes more than 10 s of wall-clock time to answer fails the test.
    template <class F>
    bool StepVirtualUntil(F&& done, double seconds) {
        const double end = world().GetClock().realTime + seconds;
        while (!done()) {
            if (engine::WebRequests* requests = world().FindSystem<engine::WebRequests>();
                requests != nullptr && requests->PendingCount() > 0) {
                if (!StepUntilDone([&] { return requests->PendingCount() == 0; })) {
                    ADD_FAILURE() << "a web request did not end";
                    return false;
                }
                continue;
            }
            if (world().GetClock().realTime >= end - 1e-6) return false;
            Step(1, kFrame);
        }
        return true;
    }
    void StepVirtualSeconds(double seconds) {
        StepVirtualUntil([] { return false; }, seconds);
    }
    // The task's value once it completes within `seconds` of virtual time.
    template <class T>
    T AwaitVirtual(const engine::Task<T>& task, double seconds = 60.0) {
        if (!StepVirtualUntil([&] { return task.IsCompleted(); }, seconds)) {
            ADD_FAILURE() << "the task did not complete";
            return T{};
        }
        return task.Result();
    }
    // Seconds of the server's clock.
    double ServerNow() const { return wallClock.UnixSeconds(); }

    VirtualWallClock& wallClock = world().System<VirtualWallClock>();
};

}  // namespace sdk_testing
