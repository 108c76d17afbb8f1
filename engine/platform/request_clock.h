#pragma once

#include <functional>

namespace engine {

// The clock that times network requests out: seconds of monotonic wall time, so a world stepped
// faster than the wall (an unpaced run) does not end a request early. Tests replace it with the
// world's virtual real-time clock; each new world puts the wall clock back.
class RequestClock final {
public:
    using Source = std::function<double()>;

    static double Now();
    // An empty source restores the wall clock.
    static void SetSource(Source source);
};

}  // namespace engine
