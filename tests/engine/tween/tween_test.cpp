/*
 * Drives single tweens through a simulated world frame by frame and checks the values they write,
 * the callbacks they run and the state their handles report. Most tests make a tween over a local
 * float, step a known number of frames, and compare with ==. The tween reads and writes that local
 * by reference, and counters captured the same way record the callbacks. Later tests change tweens
 * from inside callbacks, during the tween update itself, and cover the other value types and empty
 * handles.
 */
#include "engine/core/behaviour.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "tests/support/world_fixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing_support::WorldFixture;
using TweenTest = WorldFixture;

// Quarter-second frames keep every position exact in float, so values compare with ==.
constexpr float kQuarter = 0.25f;

// Sets no ease, so the default applies, which the expected values below show to be OutQuad. The
// accessors keep a reference to `value`, so the variable must outlive the tween.
TweenHandle FloatTween(float& value, float end, float duration) {
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
}

TweenHandle LinearTween(float& value, float end, float duration) {
    return FloatTween(value, end, duration).SetEase(Ease::Linear);
}

TEST_F(TweenTest, FloatTweenEndsExactlyOnItsEndValueInTheFrameItsTimeIsUp) {
    struct Case {
        const char* why;
        float start;
        float end;
        float duration;
        float dt;
        int frames;
    };
    const Case cases[] = {
        {"reload bar 0 -> 2 at 60 fps", 0.0f, 2.0f, 2.0f, 1.0f / 60.0f, 120},
        {"one second at 60 fps", 0.1f, 0.7f, 1.0f, 1.0f / 60.0f, 60},
        {"50 fps: the float deltas add up a hair short of 1 s", 0.0f, 1.0f, 1.0f, 0.02f, 50},
        {"falling value at 30 fps", 5.0f, -3.3f, 0.5f, 1.0f / 30.0f, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        float value = c.start;
        int completes = 0;
        TweenHandle tween = FloatTween(value, c.end, c.duration).OnComplete([&] { ++completes; });

        // Stops one frame short, to show that the tween does not reach its end early. The next
        // single step must land on it exactly, even where the summed float deltas fall just below
        // the duration.
        Step(c.frames - 1, c.dt);
        EXPECT_NE(value, c.end);
        EXPECT_TRUE(tween.IsPlaying());
        Step(1, c.dt);
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tween.IsActive());  // auto-killed
        // Runs on after the end, so a second completion would show up in the count.
        Step(10, c.dt);
        EXPECT_EQ(completes, 1);
    }
    float progress = 0.0f;
    // The setter need not store what it is given: here it keeps half, so the end value 2 gives a
    // progress of exactly 1. The getter is a constant, so no variable has to hold the start value.
    Tweens::To([] { return 0.0f; }, [&](float v) { progress = v * 0.5f; }, 2.0f, 2.0f);
    StepSeconds(2.0f);
    EXPECT_EQ(progress, 1.0f);
}

TEST_F(TweenTest, LastUpdateWritesThenCallsBackInOrder) {
    // OnUpdate puts the current value into its entry, so the list also shows that the write comes
    // before the callback. "start" appears in the first frame only, and the last frame adds
    // "step", "complete" and "kill" after its update.
    float value = 0.0f;
    std::vector<std::string> calls;
    FloatTween(value, 1.0f, 0.5f)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update " + std::to_string(value)); })
        .OnStepComplete([&] { calls.push_back("step"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });

    Step(1, kQuarter);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update 0.750000"}));  // OutQuad(0.5)
    calls.clear();
    Step(1, kQuarter);
    EXPECT_EQ(calls, (std::vector<std::string>{"update 1.000000", "step", "complete", "kill"}));
}

TEST_F(TweenTest, StartValueIsReadOnTheFirstUpdateAfterTheDelay) {
    float value = 0.0f;
    int starts = 0;
    FloatTween(value, 1.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    // Changing the value during the delay shows that nothing was read at creation. While the delay
    // runs, the tween neither writes over the 10 nor calls OnStart.
    value = 10.0f;
    Step(1, kQuarter);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(starts, 0);

    value = 2.0f;
    Step(1, kQuarter);  // the delay ends exactly here: the start value is read and shown
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(value, 2.0f);
    Step(1, kQuarter);
    EXPECT_EQ(value, 1.5625f);  // 2 - OutQuad(0.25) = 2 - 0.4375
}

// Makes one tween in Update and one in LateUpdate, so the test can see on which side of the tween
// phase each falls. In a 0.25 s frame the early tween moves by 0.25 at once, and the late one
// stays at 0 until the next frame. The tweens write to the component's own fields, so the
// component must live as long as they run.
class TweenMaker final : public Behaviour {
public:
    float early = 0.0f;
    float late = 0.0f;

protected:
    void Update() override {
        if (!_made) LinearTween(early, 1.0f, 1.0f);
        _made = true;
    }
    void LateUpdate() override {
        if (!_madeLate) LinearTween(late, 1.0f, 1.0f);
        _madeLate = true;
    }

private:
    // The two flags limit each method to one tween. Without them every frame would add another
    // tween writing to the same field.
    bool _made = false;
    bool _madeLate = false;
};

TEST_F(TweenTest, TweenMadeBeforeTheTweenPhaseAdvancesInThatFrameAndOneMadeAfterInTheNext) {
    auto* maker = Spawn<TweenMaker>();
    Step(1, kQuarter);
    EXPECT_EQ(maker->early, 0.25f);  // the frame's whole delta
    EXPECT_EQ(maker->late, 0.0f);
    Step(1, kQuarter);
    EXPECT_EQ(maker->early, 0.5f);
    EXPECT_EQ(maker->late, 0.25f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensWhileUnscaledOnesFinish) {
    float scaled = 0.3f;
    float unscaled = 0.3f;
    int scaledStarts = 0;
    TweenHandle frozen = FloatTween(scaled, 1.0f, 0.5f).OnStart([&] { ++scaledStarts; });
    // SetUpdate(true) makes the tween follow unscaled time, so it finishes although the time scale
    // is 0.
    FloatTween(unscaled, 1.0f, 0.5f).SetUpdate(true);
    Time::SetTimeScale(0.0f);

    Step(30);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_EQ(scaled, 0.3f);  // not even started: nothing read, written or called
    EXPECT_EQ(scaledStarts, 0);
    // A tween held back by the time scale still counts as playing; only its clock stands still.
    EXPECT_TRUE(frozen.IsPlaying());

    // With the scale back at 1, the same tween starts and finishes, so the freeze has lost
    // nothing.
    Time::SetTimeScale(1.0f);
    Step(30);
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, LoopsRunEachCycleAndEndOnTheRightValue) {
    struct Case {
        LoopType type;
        int loops;
        float atOneAndAQuarter;  // seconds into the second cycle
        float last;
    };
    // At 1.25 s, a quarter into the second cycle, Restart shows 0.25 and Yoyo shows 1 - 0.25 =
    // 0.75. Incremental adds the distance of the finished cycle and shows 1.25, so two cycles end
    // on 2.
    const Case cases[] = {
        {LoopType::Restart, 3, 0.25f, 1.0f},
        {LoopType::Yoyo, 2, 0.75f, 0.0f},  // even count: back on the start
        {LoopType::Yoyo, 3, 0.75f, 1.0f},
        {LoopType::Incremental, 2, 1.25f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " x" + std::to_string(c.loops));
        float value = 0.0f;
        int steps = 0;
        int completes = 0;
        TweenHandle tween =
            LinearTween(value, 1.0f, 1.0f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
                ++completes;
            });
        Step(5, kQuarter);
        EXPECT_EQ(value, c.atOneAndAQuarter);
        EXPECT_EQ(tween.CompletedLoops(), 1);
        // A cycle lasts four frames and five have been run. For three loops that leaves 12 - 5 = 7
        // frames, which end exactly on the last cycle's end.
        Step(4 * c.loops - 5, kQuarter);
        EXPECT_EQ(value, c.last);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilStoppedAndCompleteEndsTheCurrentCycle) {
    float value = 0.0f;
    int completes = 0;
    TweenHandle tween = LinearTween(value, 1.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++completes; });
    // Ten frames make 2.5 s: two whole cycles and half of the third. An endless tween has no last
    // cycle, so Complete below finishes the current one, runs OnComplete once and removes the
    // tween.
    Step(10, kQuarter);
    EXPECT_EQ(tween.CompletedLoops(), 2);
    EXPECT_EQ(value, 0.5f);
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillLeavesTheValueAndKillWithCompletionWritesTheEnd) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "Kill(true)" : "Kill()");
        float value = 0.0f;
        int completes = 0;
        int kills = 0;
        TweenHandle tween = LinearTween(value, 1.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Step(2, kQuarter);
        tween.Kill(complete);
        // Kill acts before it returns, with no further step: plain Kill leaves the half-way value,
        // and Kill(true) writes the end and runs OnComplete. OnKill runs once in both cases.
        EXPECT_EQ(value, complete ? 1.0f : 0.5f);
        EXPECT_EQ(completes, complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(tween.IsActive());
        Step(4, kQuarter);
        EXPECT_EQ(value, complete ? 1.0f : 0.5f);
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(TweenTest, PausePlayGotoCompleteAndRestart) {
    float value = 0.0f;
    int completes = 0;
    // With auto-kill off, the tween survives its completion, so the same handle can restart it
    // below.
    TweenHandle tween = LinearTween(value, 1.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completes; });
    Step(1, kQuarter);
    tween.Pause();
    Step(2, kQuarter);
    EXPECT_EQ(value, 0.25f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Step(1, kQuarter);
    EXPECT_EQ(value, 0.5f);

    // Goto takes a time in seconds and writes the value at once, without a step. It works
    // backwards too, as the jump from 0.75 to 0.25 shows.
    tween.Goto(0.75f);
    EXPECT_EQ(value, 0.75f);
    EXPECT_EQ(tween.Elapsed(), 0.75f);
    tween.Goto(0.25f);
    EXPECT_EQ(value, 0.25f);

    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tween.IsActive());  // no auto-kill: it waits on its end
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());

    tween.Restart();
    // Restart also writes the start value immediately, and the full second that follows raises the
    // completion count to 2.
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(tween.IsPlaying());
    Step(4, kQuarter);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenBeforeItWritesOrCallsAgain) {
    auto* target = GameObject::Create("Target");
    float value = 0.0f;
    int writes = 0;
    int callbacks = 0;
    TweenHandle tween = Tweens::To([&] { return value; },
                                   [&](float v) {
                                       value = v;
                                       ++writes;
                                   },
                                   1.0f, 1.0f)
                            .SetTarget(target)
                            .OnUpdate([&] { ++callbacks; })
                            .OnComplete([&] { ++callbacks; })
                            .OnKill([&] { ++callbacks; });
    Step(3);
    Destroy(target);
    Step();  // the target lives to the end of this frame
    // Taken after the frame in which the target was destroyed, since the tween may still write in
    // that frame. From here on the counts must not change.
    const int writesAtDestroy = writes;
    const int callbacksAtDestroy = callbacks;
    const float valueAtDestroy = value;

    Step(120);
    EXPECT_EQ(writes, writesAtDestroy);
    EXPECT_EQ(callbacks, callbacksAtDestroy);
    EXPECT_EQ(value, valueAtDestroy);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

TEST_F(TweenTest, KillTweensOfKillsOnlyThatTargetsTweens) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    float x = 0.0f, y = 0.0f, z = 0.0f;
    LinearTween(x, 1.0f, 1.0f).SetTarget(a);
    LinearTween(y, 1.0f, 1.0f).SetTarget(a);
    LinearTween(z, 1.0f, 1.0f).SetTarget(b);
    Step(1, kQuarter);

    // Returns the number of tweens killed: x and y share target `a`. The argument true completes
    // them, so both jump from 0.25 to 1, while z keeps running. A second call finds nothing left.
    EXPECT_EQ(Tweens::KillTweensOf(a, true), 2);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(Tweens::KillTweensOf(a), 0);
    EXPECT_EQ(Tweens::KillTweensOf(nullptr), 0);
    EXPECT_EQ(Tweens::ActiveTweenCount(), 1);
    Step(1, kQuarter);
    EXPECT_EQ(z, 0.5f);
    // KillAll without an argument does not complete, so z stays at 0.5.
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(z, 0.5f);
}

TEST_F(TweenTest, TweenMayKillItselfFromItsOwnOnUpdate) {
    float value = 0.0f;
    int updates = 0;
    int completes = 0;
    int kills = 0;
    // Declared first so that OnUpdate can capture it by reference. It is assigned before the first
    // step, and so before the callback can run.
    TweenHandle self;
    self = LinearTween(value, 1.0f, 1.0f)
               .OnUpdate([&] {
                   if (++updates == 2) self.Kill();
               })
               .OnComplete([&] { ++completes; })
               .OnKill([&] { ++kills; });
    Step(8, kQuarter);
    EXPECT_EQ(updates, 2);
    // The second update had already written 0.5 when its callback killed the tween. OnKill
    // therefore runs, but OnComplete does not.
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndCreateOtherTweensDuringTheUpdate) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    int bWrites = 0;
    int dCompletes = 0;
    TweenHandle later;
    TweenHandle made;
    int aUpdates = 0;
    // Acts in its second update only. It kills a tween whose turn in this frame is still to come
    // and creates another while the update is running, so the list of tweens changes in the middle
    // of a pass.
    LinearTween(a, 1.0f, 1.0f).OnUpdate([&] {
        if (++aUpdates != 2) return;
        later.Kill();
        Tweens::Sequence().Append(later);  // refused: the tween is dead; nothing breaks
        made = LinearTween(c, 1.0f, 1.0f);
    });
    later = Tweens::To([&] { return b; },
                       [&](float v) {
                           b = v;
                           ++bWrites;
                       },
                       1.0f, 1.0f);
    TweenHandle completed = LinearTween(d, 1.0f, 1.0f).OnComplete([&] { ++dCompletes; });
    // Relies on the first tween having already raised the count in the same frame: it sees 2 in
    // the second frame and 3 in the third, so it completes the other tween just once.
    LinearTween(a, 1.0f, 1.0f).OnUpdate([&] {
        if (aUpdates == 2) completed.Complete();
    });

    Step(1, kQuarter);
    EXPECT_EQ(bWrites, 1);
    Step(1, kQuarter);  // the first tween kills `later` before its turn and makes a new one
    EXPECT_EQ(bWrites, 1);
    EXPECT_EQ(c, 0.0f);  // made during the tween phase: first advance next frame
    EXPECT_EQ(d, 1.0f);
    EXPECT_EQ(dCompletes, 1);
    Step(1, kQuarter);
    EXPECT_EQ(c, 0.25f);
    EXPECT_TRUE(made.IsPlaying());
}

TEST_F(TweenTest, KillAllFromACallbackStopsEveryTween) {
    float a = 0.0f, b = 0.0f;
    int kills = 0;
    // The callback ends its own tween too. Its value had been written for the first frame, hence
    // 0.25, while the second tween dies before its first write and stays at 0. Both still get
    // their OnKill.
    LinearTween(a, 1.0f, 1.0f).OnUpdate([] { Tweens::KillAll(); }).OnKill([&] { ++kills; });
    LinearTween(b, 1.0f, 1.0f).OnKill([&] { ++kills; });
    Step(3, kQuarter);
    EXPECT_EQ(a, 0.25f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

TEST_F(TweenTest, RestartFromOnCompleteKeepsTheTweenPlaying) {
    float value = 0.0f;
    int completes = 0;
    TweenHandle self;
    self = LinearTween(value, 1.0f, 0.5f).OnComplete([&] {
        // The count limits this to one restart; otherwise the tween would start over at every
        // completion. Restarting inside OnComplete prevents the auto-kill that would follow, so
        // the handle stays valid for the second run.
        if (++completes == 1) self.Restart();
    });
    Step(2, kQuarter);
    EXPECT_EQ(value, 0.0f);  // restarted back onto its start
    EXPECT_TRUE(self.IsPlaying());
    Step(2, kQuarter);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, ExceptionFromACallbackIsLoggedAndTheTweenGoesOn) {
    float value = 0.0f;
    int completes = 0;
    LinearTween(value, 1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete([&] { ++completes; });
    Step(4, kQuarter);
    // One log entry for each of the four updates: an exception in OnUpdate neither stops the tween
    // nor keeps the last frame from completing it.
    EXPECT_EQ(log().Count("Exception: boom"), 4);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, IntTweenRoundsTheEasedValueHalfToEven) {
    struct Case {
        int end;
        int expected[4];  // after each quarter second
    };
    // Linear quarters of the way to 10 are 2.5, 5, 7.5 and 10. Ties go to the even neighbour, so
    // 2.5 becomes 2 and 7.5 becomes 8, and negative values mirror this. Always rounding up would
    // give 3 in the first frame.
    const Case cases[] = {
        {10, {2, 5, 8, 10}},  // 2.5 -> 2, 7.5 -> 8
        {-10, {-2, -5, -8, -10}},
        {6, {2, 3, 4, 6}},  // 1.5 -> 2, 4.5 -> 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        int value = 0;
        Tweens::To([&] { return value; }, [&](int v) { value = v; }, c.end, 1.0f).SetEase(Ease::Linear);
        for (int expected : c.expected) {
            Step(1, kQuarter);
            EXPECT_EQ(value, expected);
        }
    }
}

TEST_F(TweenTest, EveryValueTypeEndsExactlyOnItsEndValue) {
    Vector2 v2{1.0f, 2.0f};
    Vector3 v3{0.1f, -0.2f, 0.3f};
    Vector4 v4{0.0f, 0.0f, 0.0f, 0.0f};
    Color color = Color::white;
    Quaternion rotation = QuaternionIdentity();
    const Vector2 v2End{-3.3f, 0.7f};
    const Vector3 v3End{5.1f, 0.7f, -9.9f};
    const Vector4 v4End{0.1f, 0.2f, 0.3f, 0.4f};
    const Color colorEnd{0.3f, 0.6f, 0.9f, 0.1f};
    const Quaternion rotationEnd = Euler(10.0f, 250.0f, 30.0f);
    // The types run side by side with different eases, and the end values include fractions that
    // float cannot hold exactly. The == checks therefore need the last write to be the given end
    // value itself, not one computed by interpolation.
    Tweens::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, v2End, 1.0f);
    Tweens::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, v3End, 1.0f).SetEase(Ease::InOutSine);
    Tweens::To([&] { return v4; }, [&](Vector4 v) { v4 = v; }, v4End, 1.0f).SetEase(Ease::OutElastic);
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, colorEnd, 1.0f);
    Quaternion overshoot = QuaternionIdentity();
    Tweens::To([&] { return rotation; },
               [&](Quaternion q) {
                   rotation = q;
                   // Keeps the rotation farthest from the start, because the final value alone
                   // cannot show that the ease went past the end.
                   if (Angle(q, QuaternionIdentity()) > Angle(overshoot, QuaternionIdentity())) overshoot = q;
               },
               rotationEnd, 1.0f)
        .SetEase(Ease::OutBack);

    StepSeconds(1.0f);
    EXPECT_EQ(v2, v2End);
    EXPECT_EQ(v3, v3End);
    EXPECT_EQ(v4, v4End);
    EXPECT_EQ(color.r, colorEnd.r);
    EXPECT_EQ(color.g, colorEnd.g);
    EXPECT_EQ(color.b, colorEnd.b);
    EXPECT_EQ(color.a, colorEnd.a);
    EXPECT_EQ(rotation, rotationEnd);
    // OutBack turns past the end on the way; the tolerance is far below the overshoot (~10 degrees).
    EXPECT_GT(Angle(overshoot, QuaternionIdentity()), Angle(rotationEnd, QuaternionIdentity()) + 1.0f);
}

TEST_F(TweenTest, RelativeTweenMovesByItsEndValueFromTheStart) {
    float value = 3.0f;
    // The end value is an offset here: the start is read as 4 on the first update, so the tween
    // ends on 4 + 2 = 6. A start read at creation would give 5.
    FloatTween(value, 2.0f, 0.5f).SetRelative();
    value = 4.0f;  // read on the first update
    Step(2, kQuarter);
    EXPECT_EQ(value, 6.0f);
}

TEST_F(TweenTest, ZeroDurationTweenCompletesOnItsFirstUpdate) {
    float value = 0.0f;
    int completes = 0;
    // Endless loops of no length would never finish, so a zero duration completes once in spite of
    // SetLoops(-1). Creating the tween writes nothing; the value changes on the first step.
    FloatTween(value, 4.0f, 0.0f).SetLoops(-1).OnComplete([&] { ++completes; });
    EXPECT_EQ(value, 0.0f);
    Step();
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

TEST_F(TweenTest, DeadHandlesAreHarmlessAndMissingAccessorsAreRefused) {
    // A default handle refers to no tween. Its setters still return something to chain on, its
    // commands do nothing, and its queries answer false or 0, so callers need no check first.
    TweenHandle empty;
    empty.SetEase(Ease::InQuad).SetLoops(3).SetDelay(1.0f).OnComplete([] {}).SetRelative();
    empty.Kill(true);
    empty.Complete();
    empty.Pause();
    empty.Play();
    empty.Restart();
    empty.Goto(1.0f);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_FALSE(empty.IsComplete());
    EXPECT_EQ(empty.Elapsed(), 0.0f);
    EXPECT_EQ(empty.Duration(), 0.0f);
    SequenceHandle noSequence;
    // Adding to an empty sequence handle does not create a sequence, so the handle stays inactive.
    noSequence.Append(empty).AppendInterval(1.0f).AppendCallback([] {}).SetLoops(2);
    EXPECT_FALSE(noSequence.IsActive());

    // The getter is an empty std::function, which has the right type but nothing to call. It is
    // rejected at creation with one log message, and the caller gets an inactive handle.
    TweenHandle refused = Tweens::To(
        std::function<float()>{}, [](float) {}, 1.0f, 1.0f);
    EXPECT_FALSE(refused.IsActive());
    EXPECT_EQ(log().Count("Tweens.To: the getter and the setter are required; the tween is not created."), 1);
    EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

}  // namespace
}  // namespace engine
