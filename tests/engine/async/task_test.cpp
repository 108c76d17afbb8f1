/*
 * Checks how coroutine tasks finish, fail and wait, on a world whose frames advance when a test
 * calls Step or StepSeconds. Small coroutines at namespace scope play the awaiting side, and a
 * TaskCompletionSource, or a frame, time or condition wait, plays the side that completes. A
 * completed source resumes its awaiter inside the SetResult call, while scheduler waits need a
 * later step. Routines add an owner: they end with their object, even if the task they await
 * completes afterwards.
 */
#include "tests/support/world_fixture.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using testing_support::WorldFixture;

class TaskTest : public WorldFixture {};

engine::Task<int> Doubled(engine::Task<int> input) {
    int value = co_await input;
    co_return value * 2;
}

TEST_F(TaskTest, AwaitersResumeInlineWhenTheSourceCompletes) {
    engine::TaskCompletionSource<int> source;
    auto task = Doubled(source.GetTask());
    EXPECT_FALSE(task.IsCompleted());
    // Doubled runs to its end inside this call, so no Step is needed: 21 comes back from the
    // co_await and 21 * 2 = 42 is ready on the next line.
    source.SetResult(21);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_FALSE(source.TrySetResult(1));
}

engine::Task<void> Fails() {
    // Suspending first moves the throw to a later step, when the caller has already awaited or
    // forgotten the task.
    co_await engine::NextFrame{};
    throw std::runtime_error("lost connection");
}

engine::Task<std::string> Catches() {
    try {
        co_await Fails();
    } catch (const std::exception& error) {
        co_return std::string("caught: ") + error.what();
    }
    co_return "none";
}

TEST_F(TaskTest, ExceptionReachesTheAwaiter) {
    auto task = Catches();
    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "caught: lost connection");
    // An exception handed to an awaiter counts as handled, so unlike the forgotten task in the
    // next test it leaves no log entry.
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(TaskTest, ForgetLogsTheExceptionInsteadOfLosingIt) {
    Fails().Forget();
    Step();
    EXPECT_EQ(log().Count("Exception: lost connection"), 1);
}

engine::Task<void> AwaitAndMark(engine::Task<int> task, bool* resumed) {
    co_await task;
    *resumed = true;
}

TEST_F(TaskTest, ThrowingCompletionCallbackDoesNotDropTheOtherAwaiters) {
    engine::TaskCompletionSource<int> source;
    auto task = source.GetTask();
    task.OnCompleted([] { throw std::runtime_error("callback"); });
    bool resumed = false;
    auto awaiting = AwaitAndMark(task, &resumed);
    EXPECT_NO_THROW(source.TrySetResult(1));
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(awaiting.IsCompleted());
    EXPECT_EQ(log().Count("Exception: callback"), 1);
}

engine::Task<void> WaitsOnAThrowingCondition() {
    co_await engine::Until([]() -> bool { throw std::runtime_error("condition"); });
}

TEST_F(TaskTest, ThrowingConditionInATaskFaultsItOnce) {
    auto task = WaitsOnAThrowingCondition();
    task.Forget();
    // Several frames are stepped so that a condition still being polled after its throw would show
    // up as a second log entry.
    Step(3);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(log().Count("Exception: condition"), 1);
}

engine::Task<int> WaitsRealTime() {
    co_await engine::RealSeconds(2.0f);
    co_return 7;
}

TEST_F(TaskTest, TaskWaitsRunOnTheWorldClockAndSurviveSceneObjects) {
    auto task = WaitsRealTime();
    // With the time scale at 0 scaled time stands still, so the wait can end by unscaled time
    // alone: 1.9 s is short of 2.0, and 1.9 + 0.2 = 2.1 s is past it.
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(1.9f);
    EXPECT_FALSE(task.IsCompleted());
    StepSeconds(0.2f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
}

class Host : public engine::Behaviour {};

engine::Routine AwaitInRoutine(engine::Task<int> task, int& out) { out = co_await task; }

TEST_F(TaskTest, RoutineAwaitingATaskEndsQuietlyWhenItsOwnerDies) {
    auto* host = Spawn<Host>("Host");
    engine::TaskCompletionSource<int> source;
    int out = 0;
    host->StartRoutine(AwaitInRoutine(source.GetTask(), out));
    engine::Destroy(host->gameObject());
    Step();
    source.SetResult(5);
    EXPECT_EQ(out, 0);

    auto* other = Spawn<Host>("Other");
    engine::TaskCompletionSource<int> second;
    other->StartRoutine(AwaitInRoutine(second.GetTask(), out));
    second.SetResult(9);
    EXPECT_EQ(out, 9);
}

engine::Routine AwaitsOnly(engine::Task<void> task) { co_await task; }

TEST_F(TaskTest, RoutineAwaitingATaskNobodyCanCompleteEnds) {
    auto* host = Spawn<Host>("Host");
    engine::RoutineHandle handle;
    {
        engine::TaskCompletionSource<void> source;
        handle = host->StartRoutine(AwaitsOnly(source.GetTask()));
    }  // the source is gone unfinished
    Step();
    EXPECT_FALSE(handle.IsRunning());
}

class CompletesOnDisable : public engine::Behaviour {
public:
    engine::TaskCompletionSource<void> closed;

protected:
    // Completes the task in the middle of the deactivation, the moment at which a routine on the
    // same object could still be resumed by mistake.
    void OnDisable() override { closed.TrySetResult(); }
};

engine::Routine AwaitClosed(engine::Task<void> closed, engine::GameObject* object, std::vector<bool>* resumed) {
    co_await closed;
    resumed->push_back(object->ActiveInHierarchy());
}

TEST_F(TaskTest, RoutineDoesNotResumeOnceItsObjectIsDeactivated) {
    auto* object = engine::GameObject::Create("Popup");
    auto* popup = object->AddComponent<CompletesOnDisable>();
    auto* host = object->AddComponent<Host>();
    std::vector<bool> resumed;
    auto handle = host->StartRoutine(AwaitClosed(popup->closed.GetTask(), object, &resumed));
    object->SetActive(false);
    EXPECT_TRUE(resumed.empty());
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, AbandonedAwaitDoesNotLeakItsFrame) {
    // LeakSanitizer checks this: the source dies uncompleted and takes the waiting frame with it.
    auto source = std::make_unique<engine::TaskCompletionSource<int>>();
    auto task = Doubled(source->GetTask());
    source.reset();
    EXPECT_FALSE(task.IsCompleted());
}

engine::Task<void> WaitsAFrame(int& done) {
    co_await engine::NextFrame{};
    ++done;
}

engine::Task<void> UntilThatStartsWaitingTasks(int& done) {
    auto startsThenReads = [&done] {
        // Eight new waits join the scheduler while it is evaluating this very predicate. The first
        // Step in the test ends the Until, the second ends the eight waits, giving done = 8.
        for (int i = 0; i < 8; ++i) WaitsAFrame(done).Forget();
        return done >= 0;  // reads its capture after the scheduler took on new waits
    };
    co_await engine::Until(startsThenReads);
}

TEST_F(TaskTest, UntilPredicateMayStartTasksThatWait) {
    int done = 0;
    auto task = UntilThatStartsWaitingTasks(done);
    Step();
    EXPECT_TRUE(task.IsCompleted());
    Step();
    EXPECT_EQ(done, 8);
}

// Going away with a finished wait, it starts a task that waits.
class StartsWaitOnRelease {
public:
    explicit StartsWaitOnRelease(int& done) : _done(done) {}
    // Runs when the last shared_ptr copy goes, so the new wait is started from within the release
    // of the old one. The int must outlive this object.
    ~StartsWaitOnRelease() { WaitsAFrame(_done).Forget(); }

private:
    int& _done;
};

engine::Task<void> UntilHolding(std::shared_ptr<StartsWaitOnRelease> held) {
    auto always = [held] { return true; };
    co_await engine::Until(always);
}

TEST_F(TaskTest, TaskStartedWhileTheSchedulerReleasesAFinishedWaitRuns) {
    int done = 0;
    // The pointer is passed as a temporary so the test keeps no copy; one held here would delay
    // the destructor past the steps below.
    auto task = UntilHolding(std::make_shared<StartsWaitOnRelease>(done));
    Step();  // the wait ends and is let go here
    ASSERT_TRUE(task.IsCompleted());
    Step();
    EXPECT_EQ(done, 1);
}

}  // namespace
