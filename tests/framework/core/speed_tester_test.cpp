/*
 * Checks the messages that SpeedTester logs when a named timing is started, restarted, ended or
 * unknown. The fixture replaces the clock with one that reads _now, in milliseconds, so a test
 * sets the elapsed time exactly by adding to that field between StartTest and EndTest.
 */
#include "framework/core/speed_tester.h"

#include "tests/support/world_fixture.h"

namespace {

using Mosskit::SpeedTester;
using testing_support::WorldFixture;

class SpeedTesterTest : public WorldFixture {
protected:
    SpeedTesterTest() {
        SpeedTester::SetClock([this] { return _now; });
    }
    // The clock is set on the class and its closure points into this fixture, so it has to be
    // replaced before the fixture goes; a later call would read a dead _now.
    ~SpeedTesterTest() override { SpeedTester::SetClock({}); }
    double _now = 5000.0;
};

TEST_F(SpeedTesterTest, EndTestLogsElapsedSecondsInShortestForm) {
    struct Case {
        const char* why;
        double elapsedMilliseconds;
        const char* expected;
    };
    const Case cases[] = {
        {"fraction", 1234.0, "TestID[load] end test with 1.234s"},
        {"whole seconds have no decimal point", 1000.0, "TestID[load] end test with 1s"},
        {"partial milliseconds are dropped", 1234.9, "TestID[load] end test with 1.234s"},
        {"nothing elapsed", 0.0, "TestID[load] end test with 0s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        log().Clear();
        SpeedTester::StartTest("load");
        // The time runs on from case to case, as only the difference counts: 1234.9 is cut to 1234
        // whole milliseconds and shown as 1.234s.
        _now += c.elapsedMilliseconds;
        SpeedTester::EndTest("load");
        ASSERT_EQ(log().Entries().size(), 1u);
        EXPECT_EQ(log().Entries()[0].message, c.expected);
        EXPECT_EQ(log().Entries()[0].level, engine::LogLevel::Info);
    }
}

TEST_F(SpeedTesterTest, EndingAnUnknownTestLogsAnError) {
    SpeedTester::EndTest("never");
    EXPECT_EQ(log().Messages(engine::LogLevel::Error), std::vector<std::string>{"TestID[never] is not exist"});
    EXPECT_EQ(log().Entries().size(), 1u);
}

TEST_F(SpeedTesterTest, RestartLogsOnceAndTheSecondStartWins) {
    SpeedTester::StartTest("t");
    _now += 500.0;
    SpeedTester::StartTest("t");
    _now += 250.0;
    // Counted from the second start this is 250 ms, shown as 0.25s; from the first it would be
    // 750.
    SpeedTester::EndTest("t");
    SpeedTester::EndTest("t");  // forgotten after its end
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"TestID[t] already exist and will be overrided",
                                                          "TestID[t] end test with 0.25s", "TestID[t] is not exist"}));
}

}  // namespace
