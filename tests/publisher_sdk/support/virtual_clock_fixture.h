#pragma once

#include "engine/platform/web_request.h"
#include "tests/publisher_sdk/support/sdk_fixture.h"
#include "tests/publisher_sdk/support/virtual_wall_clock.h"

namespace sdk_testing {

// One of the SDK's test worlds (SdkFixture or a fixture built on it) with the local backend server
// on the virtual clock: the wall clock (token expiry) and the server's clock (its tokens and its
// arrival log) follow the world's real time. Time moves in frames of kFrame and stands still while
// a web request is in flight, so a request arrives at the virtual time it was sent and the arrival
// log shows exact waits.
template <class Base>
class WithVirtualClock : public Base {
protected:
    WithVirtualClock() { this->server.SetClock(wallClock.ServerClock()); }

    // Steps until `done` holds or `seconds` of virtual time have passed; true when it held. A
    // request that the server takes more than 10 s of wall-clock time to answer fails the test.
    template <class F>
    bool StepVirtualUntil(F&& done, double seconds) {
        const double end = this->world().GetClock().realTime + seconds;
        while (!done()) {
            if (engine::WebRequests* requests = this->world().template FindSystem<engine::WebRequests>();
                requests != nullptr && requests->PendingCount() > 0) {
                if (!this->StepUntilDone([&] { return requests->PendingCount() == 0; })) {
                    ADD_FAILURE() << "a web request did not end";
                    return false;
                }
                continue;
            }
            if (this->world().GetClock().realTime >= end - 1e-6) return false;
            this->Step(1, Base::kFrame);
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
    // The server's clock at a moment of the world's real-time clock.
    double ServerTimeAt(double realTime) const { return wallClock.UnixSecondsAt(realTime); }

    VirtualWallClock& wallClock = this->world().template System<VirtualWallClock>();
};

using VirtualClockFixture = WithVirtualClock<SdkFixture>;

}  // namespace sdk_testing
