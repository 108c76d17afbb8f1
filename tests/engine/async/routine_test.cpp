#include "engine/core/time.h"
#include "tests/support/world_fixture.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing_support::WorldFixture;

class Host : public engine::Behaviour {};

class RoutineTest : public WorldFixture {
protected:
    Host* host = Spawn<Host>("Host");
    std::vector<std::string> trace;
};

engine::Routine Steps(std::vector<std::string>& trace) {
    trace.push_back("begin");
    co_await engine::NextFrame{};
    trace.push_back("frame");
    co_await engine::Seconds(0.5f);
    trace.push_back("half second");
}

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenResumesOncePerFrame) {
    auto handle = host->StartRoutine(Steps(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(handle.IsRunning());
    Step();
    EXPECT_EQ(trace.size(), 2u);
    Step(29);  // 0.5 s after the wait began at frame 1: frames 2..31
    EXPECT_EQ(trace.size(), 2u);
    Step();
    EXPECT_EQ(trace.back(), "half second");
    EXPECT_FALSE(handle.IsRunning());
}

engine::Routine WaitScaled(bool& done, float seconds) {
    co_await engine::Seconds(seconds);
    done = true;
}
engine::Routine WaitReal(bool& done, float seconds) {
    co_await engine::RealSeconds(seconds);
    done = true;
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroRealWaitsDoNot) {
    bool scaled = false, real = false;
    host->StartRoutine(WaitScaled(scaled, 1.0f));
    host->StartRoutine(WaitReal(real, 1.0f));
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(3.0f);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(1.0f);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, OneSecondAtSixtyFramesEndsOnTheSixtiethFrame) {
    bool done = false;
    host->StartRoutine(WaitReal(done, 1.0f));
    Step(59);
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
}

engine::Routine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await engine::NextFrame{};
    }
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButDisablingTheBehaviourDoesNot) {
    int ticks = 0;
    auto handle = host->StartRoutine(Forever(ticks));
    Step();
    host->SetEnabled(false);
    Step();
    EXPECT_EQ(ticks, 3);
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    host->gameObject()->SetActive(true);
    Step(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    int ticks = 0;
    host->gameObject()->SetActive(false);
    auto handle = host->StartRoutine(Forever(ticks));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(log().Count("Coroutine couldn't be started because the the game object 'Host' is inactive!"), 1);
}

engine::Routine DeactivateSelf(Host* host, int& after) {
    co_await engine::NextFrame{};
    host->gameObject()->SetActive(false);
    ++after;  // the step that deactivated runs to its next wait
    co_await engine::NextFrame{};
    ++after;
}

TEST_F(RoutineTest, RoutineDeactivatingItsOwnObjectEndsAtItsNextWait) {
    int after = 0;
    auto handle = host->StartRoutine(DeactivateSelf(host, after));
    Step(3);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
    int ticks = 0;
    auto handle = host->StartRoutine(Forever(ticks));
    engine::Destroy(host->gameObject());
    Step();
    EXPECT_FALSE(handle.IsRunning());
    int seen = ticks;
    Step(2);
    EXPECT_EQ(ticks, seen);
}

engine::Routine Child(std::vector<std::string>& trace) {
    trace.push_back("child start");
    co_await engine::NextFrame{};
    trace.push_back("child end");
}
engine::Routine Parent(std::vector<std::string>& trace) {
    trace.push_back("parent start");
    co_await Child(trace);
    trace.push_back("parent end");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItNestedAndContinuesWhenItEnds) {
    host->StartRoutine(Parent(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start"}));
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

engine::Routine UntilFlag(bool& flag, int& frames) {
    co_await engine::Until([&] { return flag; });
    frames = static_cast<int>(engine::Time::FrameCount());
}

TEST_F(RoutineTest, UntilIsFirstTestedOnTheNextFrame) {
    bool flag = true;
    int frame = -1;
    host->StartRoutine(UntilFlag(flag, frame));
    EXPECT_EQ(frame, -1);
    Step();
    EXPECT_EQ(frame, 1);
}

engine::Routine EndOfFrameOrder(std::vector<std::string>& trace) {
    co_await engine::EndOfFrame{};
    trace.push_back("end of frame");
}

class LateRecorder : public engine::Behaviour {
public:
    std::vector<std::string>* trace = nullptr;

protected:
    void Update() override {
        trace->push_back("update");
        StartRoutine(EndOfFrameOrder(*trace));
    }
    void LateUpdate() override { trace->push_back("late"); }
};

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    auto* recorder = Spawn<LateRecorder>("Late");
    recorder->trace = &trace;
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"update", "late", "end of frame"}));
}

engine::Routine Throws() {
    co_await engine::NextFrame{};
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
    auto handle = host->StartRoutine(Throws());
    Step();
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(log().Count("Exception: routine failed"), 1);
    EXPECT_EQ(log().Entries().back().context, "Host");
}

engine::Routine DestroysItsOwnerThenThrows(engine::GameObject* owner) {
    co_await engine::NextFrame{};
    engine::DestroyImmediate(owner);
    throw std::runtime_error("after owner");
}

TEST_F(RoutineTest, RoutineExceptionAfterItsOwnerIsGoneIsLoggedWithoutContext) {
    host->StartRoutine(DestroysItsOwnerThenThrows(host->gameObject()));
    Step();
    ASSERT_EQ(log().Count("Exception: after owner"), 1);
    EXPECT_EQ(log().Entries().back().context, "");
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatRoutine) {
    int a = 0, b = 0;
    auto first = host->StartRoutine(Forever(a));
    auto second = host->StartRoutine(Forever(b));
    host->StopRoutine(first);
    Step(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    host->StopAllRoutines();
    EXPECT_FALSE(second.IsRunning());
}

// The predicate's captures live in the routine's frame: it must be able to end its own routine
// and still read them.
engine::Routine UntilThatEndsItsRoutine(const std::function<void()>& end, std::vector<std::string>& trace) {
    std::string after = "predicate returned";
    auto endsThenReads = [&] {
        end();
        trace.push_back(after);
        return true;
    };
    co_await engine::Until(endsThenReads);
    trace.push_back("resumed");
}

TEST_F(RoutineTest, UntilPredicateEndingItsOwnRoutineFinishesFirst) {
    struct Case {
        const char* why;
        std::function<void(Host*, const engine::RoutineHandle&)> end;
    } cases[] = {
        {"deactivating its object", [](Host* owner, const auto&) { owner->gameObject()->SetActive(false); }},
        {"stopping it by its handle", [](Host* owner, const auto& handle) { owner->StopRoutine(handle); }},
        {"destroying its object at once",
         [](Host* owner, const auto&) { engine::DestroyImmediate(owner->gameObject()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto* owner = Spawn<Host>("Owner");
        engine::RoutineHandle handle;
        const std::function<void()> end = [&] { c.end(owner, handle); };
        std::vector<std::string> calls;
        handle = owner->StartRoutine(UntilThatEndsItsRoutine(end, calls));
        Step(2);
        EXPECT_EQ(calls, (std::vector<std::string>{"predicate returned"}));
        EXPECT_FALSE(handle.IsRunning());
    }
}

engine::Routine UntilThatDestroysItsOwnerThenThrows(Host* owner) {
    auto destroysThenThrows = [owner]() -> bool {
        engine::DestroyImmediate(owner->gameObject());
        throw std::runtime_error("condition after owner");
    };
    co_await engine::Until(destroysThenThrows);
}

TEST_F(RoutineTest, PredicateExceptionAfterItsOwnerIsGoneIsLoggedWithoutContext) {
    auto handle = host->StartRoutine(UntilThatDestroysItsOwnerThenThrows(host));
    Step();
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(log().Count("Exception: condition after owner"), 1);
    EXPECT_EQ(log().Entries().back().context, "");
}

// Going away with a stopped routine's wait, it starts a routine on `other`.
class StartsOnRelease {
public:
    StartsOnRelease(Host* other, int& ticks) : _other(other), _ticks(ticks) {}
    ~StartsOnRelease() { _other->StartRoutine(Forever(_ticks)); }

private:
    Host* _other;
    int& _ticks;
};

engine::Routine UntilHolding(std::shared_ptr<StartsOnRelease> held) {
    auto never = [held] { return false; };
    co_await engine::Until(never);
}

TEST_F(RoutineTest, RoutineStartedWhileTheSchedulerReleasesAStoppedOneRuns) {
    auto* other = Spawn<Host>("Other");
    int ticks = 0;
    auto handle = host->StartRoutine(UntilHolding(std::make_shared<StartsOnRelease>(other, ticks)));
    host->StopRoutine(handle);
    EXPECT_EQ(ticks, 0);
    Step();  // the stopped routine is let go here
    EXPECT_EQ(ticks, 1);
    Step();
    EXPECT_EQ(ticks, 2);
}

// Pushes `name` when it goes, reading a string that belongs to the caller's frame.
struct ReadsOnExit {
    const std::string& name;
    std::vector<std::string>& trace;
    ~ReadsOnExit() { trace.push_back(name); }
};

engine::Routine AwaitsItsOwnSource(const std::string& parentLocal, std::vector<std::string>& trace) {
    ReadsOnExit reads{parentLocal, trace};
    engine::TaskCompletionSource<void> source;  // going with this frame, it ends the routine again
    auto task = source.GetTask();
    co_await task;
}
engine::Routine ParentOfAwaitsItsOwnSource(std::vector<std::string>& trace) {
    std::string local = "parent local";
    co_await AwaitsItsOwnSource(local, trace);
}

TEST_F(RoutineTest, StoppingANestedRoutineEndsTheChildFrameBeforeItsParent) {
    auto handle = host->StartRoutine(ParentOfAwaitsItsOwnSource(trace));
    host->StopRoutine(handle);
    EXPECT_EQ(trace, (std::vector<std::string>{"parent local"}));
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
