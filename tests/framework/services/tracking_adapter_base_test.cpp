/*
 * Checks the text that the tracking adapter base logs for an event, and that it reports nothing
 * while uninitialised. The prefix is the name of the object the adapter sits on, and the exact
 * strings pin separators, order and line ends. Log is called directly in the format tests, because
 * it writes without the initialised check that TrackEvent makes.
 */
#include "framework/services/tracking_adapter_base.h"

#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Mosskit::ValueDictionary;
using Mosskit::Tracking::TrackingAdapterBase;

class TrackingAdapterLogTest : public testing_support::WorldFixture {};

TEST_F(TrackingAdapterLogTest, ParametersAreWrittenOnePerLineInTheirOrder) {
    auto* adapter = Spawn<TrackingAdapterBase>("Analytics");
    struct Case {
        const char* why;
        ValueDictionary parameters;
        const char* expected;
    };
    // The header ends with a line break and each parameter adds "-key: value" with its own. Text
    // is written without quotes or escapes, booleans are capitalised, and null leaves nothing
    // after the blank, as in "-none: ".
    const Case cases[] = {
        {"no parameters: the header line only", {}, "[Analytics] TrackEvent:shop - Params:\n"},
        {"insertion order, not sorted",
         {{"zeta", 1}, {"alpha", 2}},
         "[Analytics] TrackEvent:shop - Params:\n-zeta: 1\n-alpha: 2\n"},
        {"values as text",
         {{"name", "tank \"A\""},
          {"won", true},
          {"lost", false},
          {"ratio", 0.25},
          {"big", 12345678901LL},
          {"none", nullptr},
          {"list", {1, 2}}},
         "[Analytics] TrackEvent:shop - Params:\n-name: tank \"A\"\n-won: True\n-lost: False\n-ratio: 0.25\n"
         "-big: 12345678901\n-none: \n-list: [1,2]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The log collects over the whole test, so it is emptied for each case to leave exactly
        // one message to compare.
        log().Clear();
        adapter->Log("shop", &c.parameters);
        EXPECT_EQ(log().Messages(), std::vector<std::string>{c.expected});
    }
}

TEST_F(TrackingAdapterLogTest, WithoutParametersTheNameFollowsTheColon) {
    // Without a dictionary there is neither a "Params" part nor a line break, unlike an empty
    // dictionary, which still gets the header.
    Spawn<TrackingAdapterBase>("Analytics")->Log("level_start");
    EXPECT_EQ(log().Messages(), std::vector<std::string>{"[Analytics] TrackEvent:level_start"});
}

TEST_F(TrackingAdapterLogTest, AnUninitialisedAdapterDropsEveryReportSilently) {
    auto* adapter = Spawn<TrackingAdapterBase>("Analytics");
    adapter->Init({});  // the base keeps the settings but is not ready

    adapter->TrackEvent("win");
    adapter->TrackEvent("win", ValueDictionary{{"level", 1}});

    EXPECT_FALSE(adapter->IsInitialized());
    // Entries covers all levels, so this rules out a warning about the dropped events as well as
    // the usual event line.
    EXPECT_TRUE(log().Entries().empty());
}

}  // namespace
