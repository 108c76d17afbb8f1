/*
 * Exercises the static event interface that links integer identifiers to subscribers. The tests
 * register member functions or lambdas, trigger the identifier, then compare what the subscribers
 * recorded with what the world's log received. Registrations live in static state rather than in
 * an object the test owns, so they last until they are unregistered, cleared or reset.
 */
#include "framework/core/event_manager.h"

#include "engine/core/static_state.h"
#include "tests/support/world_fixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Mosskit::BaseEventData;
using Mosskit::EventManager;
using testing_support::WorldFixture;

// The handler casts the base pointer down with static_cast, which checks nothing at run time.
// Whoever triggers event 2 must therefore pass a ScoreEventData.
struct ScoreEventData : BaseEventData {
    int score = 0;
};

// Records which of its handlers ran, in order.
struct Listener {
    std::vector<std::string> calls;
    void First(BaseEventData*) { calls.push_back("first"); }
    void Second(BaseEventData*) { calls.push_back("second"); }
};

class EventManagerTest : public WorldFixture {};

// The same method may be registered twice and then runs twice. Unregister takes away one
// occurrence, counted from the back: first, second, first becomes first, second. Removing the
// earliest one would leave second, first.
TEST_F(EventManagerTest, RunsSubscribersInOrderAndUnregisterRemovesTheLastOccurrence) {
    Listener listener;
    EventManager::Register(1, &listener, &Listener::First);
    EventManager::Register(1, &listener, &Listener::Second);
    EventManager::Register(1, &listener, &Listener::First);

    EventManager::TriggerEvent(1, nullptr);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"first", "second", "first"}));

    listener.calls.clear();
    EventManager::Unregister(1, &listener, &Listener::First);
    EventManager::TriggerEvent(1, nullptr);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(EventManagerTest, PassesThePayloadToLambdaSubscribersUntilTheirTokenIsUnregistered) {
    std::vector<int> scores;
    // A lambda has no object and method pair to name it by, so the returned token is the handle
    // for removing it.
    auto token = EventManager::Register(
        2, [&](BaseEventData* data) { scores.push_back(static_cast<ScoreEventData*>(data)->score); });
    ScoreEventData data;
    data.score = 40;

    EventManager::TriggerEvent(2, &data);
    EventManager::Unregister(2, token);
    EventManager::TriggerEvent(2, &data);

    EXPECT_EQ(scores, std::vector<int>{40});
}

// An entry with no subscribers still counts as found, so triggering it logs nothing. ClearEvent,
// used in the next test, removes the entry itself.
TEST_F(EventManagerTest, EntryOutlivesItsLastSubscriberAndTriggersSilently) {
    Listener listener;
    EventManager::Register(3, &listener, &Listener::First);
    EventManager::Unregister(3, &listener, &Listener::First);
    EventManager::Unregister(3, &listener, &Listener::First);   // not subscribed any more: nothing happens
    EventManager::Unregister(99, &listener, &Listener::First);  // no entry: ignored

    EventManager::TriggerEvent(3, nullptr);

    EXPECT_TRUE(listener.calls.empty());
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(EventManagerTest, TriggeringAnIdentifierWithoutEntryLogsAnErrorWithoutContext) {
    Listener listener;
    EventManager::Register(4, &listener, &Listener::First);
    EventManager::ClearEvent(4);

    EventManager::TriggerEvent(4, nullptr);
    EventManager::TriggerEvent(-12, nullptr);

    EXPECT_TRUE(listener.calls.empty());
    ASSERT_EQ(log().Entries().size(), 2u);
    EXPECT_EQ(log().Entries()[0].message, "Not found event to trigger - eventId:4");
    EXPECT_EQ(log().Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log().Entries()[0].context, "");
    EXPECT_EQ(log().Entries()[1].message, "Not found event to trigger - eventId:-12");
}

// Subscribers run in sequence without a catch around them: "first" is recorded, the lambda throws,
// and "second" is not reached.
TEST_F(EventManagerTest, SubscriberExceptionStopsTheTriggerAndReachesTheCaller) {
    Listener listener;
    EventManager::Register(5, &listener, &Listener::First);
    EventManager::Register(5, [](BaseEventData*) { throw std::runtime_error("boom"); });
    EventManager::Register(5, &listener, &Listener::Second);

    EXPECT_THROW(EventManager::TriggerEvent(5, nullptr), std::runtime_error);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"first"});
}

TEST_F(EventManagerTest, SubscriberMayClearItsOwnEventWhileItRuns) {
    Listener listener;
    EventManager::Register(6, [](BaseEventData*) {
        // Clearing event 6 and adding event 7 both change the registrations in the middle of a
        // trigger. The Second handler registered below must still run once.
        EventManager::ClearEvent(6);
        EventManager::Register(7, [](BaseEventData*) {});
    });
    EventManager::Register(6, &listener, &Listener::Second);

    EventManager::TriggerEvent(6, nullptr);  // the running trigger keeps its subscribers
    EventManager::TriggerEvent(6, nullptr);

    EXPECT_EQ(listener.calls, std::vector<std::string>{"second"});
    EXPECT_EQ(log().Messages(), std::vector<std::string>{"Not found event to trigger - eventId:6"});
}

TEST_F(EventManagerTest, RegistrationsDoNotOutliveTheWorld) {
    Listener listener;
    EventManager::Register(8, &listener, &Listener::First);

    // Resetting static state drops the entry itself, so the trigger reports a missing event
    // instead of passing silently.
    engine::StaticState::ResetAll();
    EventManager::TriggerEvent(8, nullptr);

    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(log().Messages(), std::vector<std::string>{"Not found event to trigger - eventId:8"});
}

}  // namespace
