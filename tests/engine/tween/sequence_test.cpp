/*
 * Builds sequences out of tweens, intervals and callbacks, steps the world by quarter seconds and
 * compares the animated values after each stretch. Callbacks append names to one shared list, so a
 * test can check the order of events as well as the values. The tweens read and write locals of
 * the test body by reference, so those locals have to outlive the steps that move them. Further
 * cases cover looping, killing, destroyed targets and changes that a sequence refuses.
 */
#include "engine/tween/tweens.h"
#include "tests/support/world_fixture.h"

#include <string>
#include <vector>

namespace engine {
namespace {

using testing_support::WorldFixture;

// Quarter-second frames keep every position exact in float, so values compare with ==.
constexpr float kQuarter = 0.25f;

class SequenceTest : public WorldFixture {
protected:
    // A linear tween of `value` that records its completion under `name`.
    TweenHandle Linear(float& value, float end, float duration, std::string name = {}) {
        // Both accessors hold a reference to the caller's variable, so it must stay alive while
        // the tween can still run. Linear is set explicitly to make the expected values plain
        // fractions of the distance.
        TweenHandle tween = Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
                                .SetEase(Ease::Linear);
        // The handle refers to the tween and is not the tween itself, so adding the callback here
        // also affects the handle returned below. An empty name leaves the tween silent, which
        // keeps unnamed tweens out of `events`.
        if (!name.empty()) tween.OnComplete([this, name] { events.push_back(name); });
        return tween;
    }
    TweenCallback Record(std::string name) {
        return [this, name] { events.push_back(name); };
    }

    // Names in the order their callbacks ran. Tests that run several cases clear it at the start
    // of each one, or entries would carry over.
    std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksPlayAtTheirTimes) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 5.0f;
    SequenceHandle sequence = Tweens::Sequence()
                                  .Append(Linear(a, 1.0f, 1.0f, "a"))  // 0 .. 1
                                  .Join(Linear(b, 10.0f, 0.5f, "b"))   // 0 .. 0.5
                                  .AppendInterval(0.5f)                // 1 .. 1.5
                                  .AppendCallback(Record("at 1.5"))
                                  .Append(Linear(d, 1.0f, 1.0f, "d"))         // 1.5 .. 2.5
                                  .Insert(0.25f, Linear(c, 4.0f, 0.5f, "c"))  // 0.25 .. 0.75
                                  .InsertCallback(0.0f, Record("at 0"))
                                  .OnComplete(Record("sequence"));
    EXPECT_EQ(sequence.Duration(), 2.5f);

    struct Expected {
        float a, b, c, d;
    };
    // Each row holds the values after one more quarter second, so ten rows cover the 2.5 s. In the
    // first row b has run half of its 0.5 s and stands at 5. From 1.5 s on, d falls from 7 to 1 in
    // one second, which is 1.5 a frame: 7, 5.5, 4, 2.5, 1.
    const Expected frames[] = {
        {0.25f, 5.0f, 0.0f, 5.0f},  // 0.25: c starts
        {0.5f, 10.0f, 2.0f, 5.0f}, {0.75f, 10.0f, 4.0f, 5.0f},
        {1.0f, 10.0f, 4.0f, 5.0f}, {1.0f, 10.0f, 4.0f, 7.0f},  // 1.25: d not reached; the test moves it to 7
        {1.0f, 10.0f, 4.0f, 7.0f},                             // 1.5: d starts and reads 7
        {1.0f, 10.0f, 4.0f, 5.5f}, {1.0f, 10.0f, 4.0f, 4.0f},
        {1.0f, 10.0f, 4.0f, 2.5f}, {1.0f, 10.0f, 4.0f, 1.0f},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        Step(1, kQuarter);
        // Runs after the fifth step, at 1.25 s, while d is still waiting for its start at 1.5 s.
        // Had the sequence read d when it was built, d would move from 5 and the later rows would
        // fail.
        if (i == 4) d = 7.0f;
        EXPECT_EQ(a, frames[i].a);
        EXPECT_EQ(b, frames[i].b);
        EXPECT_EQ(c, frames[i].c);
        EXPECT_EQ(d, frames[i].d);
    }
    // The order follows the times on the timeline and not the order of the calls: b ends at 0.5, c
    // at 0.75, a at 1. The sequence's own completion comes after that of its last tween, although
    // both fall in the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"at 0", "b", "c", "a", "at 1.5", "d", "sequence"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, NestedTweenKeepsItsOwnEaseAndDelayAndTheNextStartsWhereItEnded) {
    float x = 0.0f;
    SequenceHandle sequence = Tweens::Sequence()
                                  .Append(Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
                                              .SetEase(Ease::InQuad)
                                              .SetDelay(0.5f))     // 0 .. 1.5, moving from 0.5
                                  .Append(Linear(x, 4.0f, 0.5f));  // 1.5 .. 2, from wherever x is then
    EXPECT_EQ(sequence.Duration(), 2.0f);
    // The delay counts towards the length, so 0.5 + 1 + 0.5 gives 2 s. At 0.75 s the first tween
    // is a quarter of the way and InQuad gives 0.25 * 0.25 = 0.0625. The second tween reads x = 1
    // at 1.5 s, so one frame later it is halfway from 1 to 4, at 2.5.
    const float expected[] = {0.0f, 0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f, 2.5f, 4.0f};
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        Step(1, kQuarter);
        EXPECT_EQ(x, expected[i]);
    }
}

TEST_F(SequenceTest, PrependShiftsTheTimelineAndCallbacksAtZeroFireOnTheFirstUpdate) {
    float x = 0.0f, y = 0.0f;
    // Each prepend moves what is already there: "first" goes from 0 to 0.25 and then to 0.5, and x
    // moves along with it. "start" is inserted last, so nothing shifts it away from 0.
    SequenceHandle sequence = Tweens::Sequence()
                                  .AppendCallback(Record("first"))
                                  .Append(Linear(x, 1.0f, 0.5f, "x"))
                                  .PrependInterval(0.25f)
                                  .Prepend(Linear(y, 1.0f, 0.25f, "y"))
                                  .InsertCallback(0.0f, Record("start"));
    EXPECT_EQ(sequence.Duration(), 1.0f);  // y 0 .. 0.25, interval, "first" at 0.5, x 0.5 .. 1
    Step(1, kQuarter);
    // Both events fall in the first update. The end of y at 0.25 s is recorded before the callback
    // placed at 0, so the order within one frame need not follow the timeline times.
    EXPECT_EQ(events, (std::vector<std::string>{"y", "start"}));
    Step(1, kQuarter);
    EXPECT_EQ(events.back(), "first");
    EXPECT_EQ(x, 0.0f);
    Step(2, kQuarter);
    EXPECT_EQ(x, 1.0f);

    // A sequence of one callback lasts no time: it fires once on the first update and completes.
    events.clear();
    Tweens::Sequence().AppendCallback(Record("only")).OnComplete(Record("done"));
    Step(3, kQuarter);
    EXPECT_EQ(events, (std::vector<std::string>{"only", "done"}));
}

TEST_F(SequenceTest, LoopsRewindOrReverseTheirTweensAndReplayCallbacksGoingForward) {
    struct Case {
        LoopType type;
        float atCycleBoundary;
        float last;
        int callbacks;
    };
    // After the first cycle, Restart already shows the start of the next one, 0, while Yoyo turns
    // round at 1. Restart ends on 1, as no further cycle follows to rewind it. It passes the half
    // mark going forward twice, Yoyo once.
    const Case cases[] = {
        {LoopType::Restart, 0.0f, 1.0f, 2},
        {LoopType::Yoyo, 1.0f, 0.0f, 1},  // the backward half passes the callback going back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        events.clear();
        float x = 0.0f;
        int steps = 0;
        Tweens::Sequence()
            .Append(Linear(x, 1.0f, 1.0f))
            .InsertCallback(0.5f, Record("half"))
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; });
        Step(4, kQuarter);
        EXPECT_EQ(x, c.atCycleBoundary);
        EXPECT_EQ(steps, 1);
        Step(2, kQuarter);
        // Half a second into the second cycle x is 0.5 for both types, on the way up for Restart
        // and on the way down for Yoyo.
        EXPECT_EQ(x, 0.5f);
        Step(2, kQuarter);
        EXPECT_EQ(x, c.last);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(static_cast<int>(events.size()), c.callbacks);
        EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
    }
}

TEST_F(SequenceTest, KillingTheSequenceWithoutCompletionNeverRunsItsCallback) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "Kill(true)" : "Kill()");
        events.clear();
        float x = 0.0f;
        TweenHandle nested = Linear(x, 1.0f, 1.0f);
        SequenceHandle sequence =
            Tweens::Sequence().Append(nested).AppendInterval(0.25f).AppendCallback(Record("callback"));
        Step(2, kQuarter);
        sequence.Kill(complete);
        // At this point x is halfway and the callback at 1.25 s is still ahead. Kill(true) writes
        // the end value and runs the pending callback before it returns, while plain Kill leaves x
        // where it is. Either way the nested tween dies with its sequence.
        EXPECT_EQ(x, complete ? 1.0f : 0.5f);
        EXPECT_FALSE(nested.IsActive());
        // Steps well past the 1.25 s length, to show that nothing moves or fires after the kill.
        Step(8, kQuarter);
        EXPECT_EQ(x, complete ? 1.0f : 0.5f);
        const std::vector<std::string> expected =
            complete ? std::vector<std::string>{"callback"} : std::vector<std::string>{};
        EXPECT_EQ(events, expected);
    }
}

TEST_F(SequenceTest, CallbackMayKillOrCompleteItsOwnSequence) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "Complete()" : "Kill()");
        events.clear();
        float x = 0.0f, y = 0.0f;
        // Declared before the chain because the callback captures it by reference. The callback
        // first runs inside Step, when the assignment below has already given the handle its
        // sequence.
        SequenceHandle sequence;
        sequence = Tweens::Sequence()
                       .Append(Linear(x, 1.0f, 1.0f))
                       .InsertCallback(0.5f,
                                       [&, complete] {
                                           if (complete) {
                                               sequence.Complete();
                                           } else {
                                               sequence.Kill();
                                           }
                                       })
                       .Insert(0.5f, Linear(y, 1.0f, 0.5f))
                       .OnComplete(Record("complete"))
                       .OnKill(Record("kill"));
        Step(4, kQuarter);
        // The callback fires at 0.5 s, when x has already been written for that frame. With Kill,
        // y stays at 0 because its tween was only due to start then. With Complete, both tweens
        // jump to their ends, and "kill" follows "complete" because the finished sequence is also
        // removed.
        EXPECT_EQ(x, complete ? 1.0f : 0.5f);
        EXPECT_EQ(y, complete ? 1.0f : 0.0f);
        const std::vector<std::string> expected =
            complete ? std::vector<std::string>{"complete", "kill"} : std::vector<std::string>{"kill"};
        EXPECT_EQ(events, expected);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, DestroyedTargetKillsTheSequenceAndANestedTargetDropsOnlyItsTween) {
    auto* owner = GameObject::Create("Owner");
    auto* piece = GameObject::Create("Piece");
    float x = 0.0f, y = 0.0f, z = 0.0f;
    SequenceHandle owned = Tweens::Sequence()
                               .Append(Linear(x, 1.0f, 1.0f))
                               .AppendCallback(Record("owned callback"))
                               .SetTarget(owner)
                               .OnKill(Record("owned kill"));
    SequenceHandle shared = Tweens::Sequence()
                                .Append(Linear(y, 1.0f, 1.0f).SetTarget(piece))
                                .Join(Linear(z, 1.0f, 1.0f))
                                .OnComplete(Record("shared complete"));
    Step(2, kQuarter);
    Destroy(owner);
    Destroy(piece);
    Step(1, kQuarter);  // both live to the end of this frame
    EXPECT_EQ(x, 0.75f);
    EXPECT_EQ(y, 0.75f);

    Step(4, kQuarter);
    EXPECT_EQ(x, 0.75f);
    EXPECT_EQ(y, 0.75f);
    EXPECT_EQ(z, 1.0f);
    EXPECT_FALSE(owned.IsActive());
    // Neither "owned callback" nor "owned kill" appears: a destroyed target ends its sequence
    // silently, without OnKill. In the shared sequence only y stops, at 0.75, while z and the
    // completion carry on.
    EXPECT_EQ(events, (std::vector<std::string>{"shared complete"}));
}

TEST_F(SequenceTest, RefusesChangesOnceStartedAndTweensThatAlreadyRun) {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    TweenHandle running = Linear(x, 1.0f, 1.0f);
    Step(1, kQuarter);
    // The step above has started this tween, so the sequence refuses it and keeps a length of 0.
    SequenceHandle sequence = Tweens::Sequence().Append(running);
    EXPECT_EQ(log().Count("Sequence: Append needs a live tween that has not started and is in no other sequence."), 1);
    EXPECT_EQ(sequence.Duration(), 0.0f);

    TweenHandle nested = Linear(y, 1.0f, 1.0f);
    SequenceHandle other = Tweens::Sequence().Append(nested);
    Tweens::Sequence().Join(nested);
    EXPECT_EQ(log().Count("Sequence: Join needs a live tween that has not started and is in no other sequence."), 1);
    nested.Pause();
    EXPECT_EQ(log().Count("Tween: Pause is ignored on a tween inside a sequence; control the sequence instead."), 1);
    EXPECT_TRUE(nested.IsPlaying());

    Step(1, kQuarter);
    // The step has started `other`, which fixes its contents: the length stays at 1 s.
    other.Append(Linear(z, 1.0f, 1.0f));
    EXPECT_EQ(log().Count("Sequence: Append is ignored once the sequence has started or joined another sequence."), 1);
    EXPECT_EQ(other.Duration(), 1.0f);
    Step(3, kQuarter);
    EXPECT_EQ(x, 1.0f);  // the refused tween ran on its own
    EXPECT_EQ(y, 1.0f);
}

}  // namespace
}  // namespace engine
