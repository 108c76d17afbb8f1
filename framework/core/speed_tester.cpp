#include "framework/core/speed_tester.h"

#include "engine/core/static_state.h"
#include "framework/core/logger.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Mosskit {
namespace {

struct SpeedTestItem {
    std::string testID;
    double startMilliseconds = 0.0;
};

double SteadyMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct State {
    std::unordered_map<std::string, SpeedTestItem> tests;
    std::function<double()> now = SteadyMilliseconds;
};

State& GetState() {
    static State state;
    static const engine::StaticReset reset([] { state = State{}; });
    return state;
}

}  // namespace

void SpeedTester::StartTest(const std::string& testID) {
    State& state = GetState();
    if (state.tests.erase(testID) > 0) Logger::LogError("TestID[" + testID + "] already exist and will be overrided");
    state.tests.emplace(testID, SpeedTestItem{testID, state.now()});
}

void SpeedTester::EndTest(const std::string& testID) {
    State& state = GetState();
    auto it = state.tests.find(testID);
    if (it == state.tests.end()) {
        Logger::LogError("TestID[" + testID + "] is not exist");
        return;
    }
    // Whole elapsed milliseconds, then a single-precision division: 1234 ms prints as "1.234s" and
    // 1000 ms as "1s" (shortest round-trip text of the float).
    auto elapsed = static_cast<int64_t>(std::floor(state.now() - it->second.startMilliseconds));
    state.tests.erase(it);
    Logger::Log(fmt::format("TestID[{0}] end test with {1}s", testID, static_cast<float>(elapsed) / 1000.0f));
}

void SpeedTester::SetClock(std::function<double()> nowMilliseconds) {
    GetState().now = nowMilliseconds ? std::move(nowMilliseconds) : SteadyMilliseconds;
}

}  // namespace Mosskit
