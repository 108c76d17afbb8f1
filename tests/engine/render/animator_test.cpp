/*
 * Checks an animator that plays the states of a controller, moves between them by conditions,
 * triggers and exit times, and raises clip events to receivers on its own object. The fixture
 * starts in Idle with a fresh TankController; a test that needs other rules edits a new controller
 * and hands it over with SetController, which starts from the default state and default
 * parameters. Time advances by stepped frames, and a frame that takes a transition leaves the new
 * state at time 0. Misuse is observed through warnings in the fixture's log.
 */
#include "engine/render/animator.h"

#include "engine/core/time.h"
#include "engine/render/animation_event_receiver.h"
#include "tests/support/world_fixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorControllerParameterType;
using testing_support::WorldFixture;
using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Writes every event it hears into a trace.
class Receiver : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    std::vector<std::string> trace;
    // Optional hook, run after the entry is written, through which a test can act on the animator
    // from inside an event.
    std::function<void()> onEvent;

    void OnAnimationEvent(const std::string& handler, const engine::AnimationEventArgs& args) override {
        // An entry reads "handler text clip/state". An empty text leaves two spaces in a row, as
        // in "First  Idle/Idle".
        trace.push_back(handler + " " + args.stringParameter + " " + args.clipName + "/" + args.stateName);
        if (onEvent) onEvent();
    }
};

// The clip starts without events; a caller that wants some adds them to the returned object.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop) {
    return std::make_shared<AnimationClip>(AnimationClip{std::move(name), length, loop, {}});
}

// Idle (looping, default) -> Attack on "Attack"; Attack (0.5 s) -> Cover at its end; Cover -> Idle
// on "Cover"; any state -> Shoot on "Shoot"; Shoot (1 s, fire event at 0.25 s) -> Idle at its end.
std::shared_ptr<AnimatorController> TankController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Tank";
    // Mode starts at 2, which the condition tests use: "NotEqual 3" holds and "Equals 3" fails
    // without a setter call. The count of six parameters is checked too.
    controller->parameters = {{"Attack", Type::Trigger}, {"Cover", Type::Trigger}, {"Shoot", Type::Trigger},
                              {"Aim", Type::Bool},       {"Speed", Type::Float},   {"Mode", Type::Int, 0, 2}};
    auto shoot = Clip("Rifle_Shoot", 1.0f, false);
    // The first value is the time in seconds and the second the handler's name; the last is the
    // text that arrives as stringParameter.
    shoot->events.push_back({0.25f, "AnimFireTrigger", 0.0f, 0, "rifle"});
    // The order matters: tests reach Idle as states[0] and Shoot as states[3], and with no
    // defaultState set the first entry is where the animator starts.
    controller->states = {
        {"Idle", Clip("Idle", 1.0f, true), 1.0f, {{"Attack", {{Mode::If, "Attack"}}}}},
        {"Attack", Clip("Rise", 0.5f, false), 1.0f, {{"Cover", {}, true, 1.0f}}},
        {"Cover", Clip("Sink", 0.5f, false), 1.0f, {{"Idle", {{Mode::If, "Cover"}}}}},
        {"Shoot", shoot, 1.0f, {{"Idle", {}, true, 1.0f}}},
    };
    // Applies in every state, Shoot included, which is how a shot can restart itself.
    controller->anyStateTransitions = {{"Shoot", {{Mode::If, "Shoot"}}}};
    return controller;
}

class AnimatorTest : public WorldFixture {
protected:
    // Quarter-second frames keep the normalized times exact.
    static constexpr float kQuarter = 0.25f;

    AnimatorTest() {
        animator = Spawn<Animator>("Model");
        animator->SetController(TankController());
        // The receiver sits on the animator's own object, because that is where events are
        // delivered.
        receiver = animator->gameObject()->AddComponent<Receiver>();
    }

    // Both point to components that belong to the spawned object, so the fixture does not delete
    // them. One test destroys the receiver and must not use the pointer after that.
    Animator* animator = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_EQ(animator->NormalizedTime(), 0.0f);
    EXPECT_EQ(animator->GetInteger("Mode"), 2);
    // GetBool reads a trigger as well: it is true while the trigger is set and waiting.
    EXPECT_FALSE(animator->GetBool("Attack"));

    auto named = TankController();
    named->defaultState = "Cover";
    // The new controller takes effect within the call: the state is already Cover with no frame
    // stepped.
    animator->SetController(named);
    EXPECT_TRUE(animator->IsInState("Cover"));
    EXPECT_EQ(animator->Parameters().size(), 6u);
}

TEST_F(AnimatorTest, TriggerMovesToItsStateOnceAndIsSpent) {
    animator->SetTrigger("Cover");  // no transition from Idle uses it: it waits
    Step(2, kQuarter);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(animator->GetBool("Cover"));
    // Two frames of 0.25 s are half of Idle's one-second clip. The waiting trigger does not hold
    // up playback.
    EXPECT_EQ(animator->NormalizedTime(), 0.5f);

    animator->SetTrigger("Attack");
    Step(1, kQuarter);
    EXPECT_TRUE(animator->IsInState("Attack"));
    // Taking the transition clears the trigger; otherwise it would fire again on the next visit to
    // Idle.
    EXPECT_FALSE(animator->GetBool("Attack"));
    EXPECT_EQ(animator->NormalizedTime(), 0.0f);

    // Attack lasts 0.5 s and leaves by its exit time; in Cover the waiting trigger is used at once.
    Step(1, kQuarter);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_EQ(animator->NormalizedTime(), 0.5f);
    // Attack reaches normalized time 1, the exit time of its transition, and changes state in that
    // same frame.
    Step(1, kQuarter);
    EXPECT_TRUE(animator->IsInState("Cover"));
    // The Cover trigger was set back in Idle and has been kept through two changes of state until
    // a transition asked for it.
    Step(1, kQuarter);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->GetBool("Cover"));
}

TEST_F(AnimatorTest, AnyStateTransitionRestartsEvenTheSameState) {
    animator->SetTrigger("Shoot");
    Step(1, kQuarter);
    ASSERT_TRUE(animator->IsInState("Shoot"));
    Step(2, kQuarter);
    EXPECT_EQ(animator->NormalizedTime(), 0.5f);
    animator->SetTrigger("Shoot");
    Step(1, kQuarter);
    EXPECT_TRUE(animator->IsInState("Shoot"));
    // The state's name is the same as before, so the drop from 0.5 to 0 is what shows the restart.
    EXPECT_EQ(animator->NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, ConditionsTestTheirParameters) {
    struct Case {
        const char* why;
        engine::AnimatorCondition condition;
        // Runs after the controller is set, because setting it puts the parameters back to their
        // defaults.
        void (*set)(Animator&);
        bool moves;
    };
    // 0.25, 0.5 and 0.75 are exact in binary, so the "equal" case compares truly equal floats. In
    // the bool case, a true counted as 1 would pass "greater than 0"; the expected result shows
    // that the types are not mixed.
    const Case cases[] = {
        {"bool If, set", {Mode::If, "Aim"}, [](Animator& a) { a.SetBool("Aim", true); }, true},
        {"bool If, clear", {Mode::If, "Aim"}, [](Animator&) {}, false},
        {"bool IfNot, clear", {Mode::IfNot, "Aim"}, [](Animator&) {}, true},
        {"float Greater, above", {Mode::Greater, "Speed", 0.5f}, [](Animator& a) { a.SetFloat("Speed", 0.75f); }, true},
        {"float Greater, equal", {Mode::Greater, "Speed", 0.5f}, [](Animator& a) { a.SetFloat("Speed", 0.5f); }, false},
        {"float Less, below", {Mode::Less, "Speed", 0.5f}, [](Animator& a) { a.SetFloat("Speed", 0.25f); }, true},
        {"int Equals", {Mode::Equals, "Mode", 3}, [](Animator& a) { a.SetInteger("Mode", 3); }, true},
        {"int Equals, other", {Mode::Equals, "Mode", 3}, [](Animator&) {}, false},
        {"int NotEqual", {Mode::NotEqual, "Mode", 3}, [](Animator&) {}, true},
        {"int Greater on a bool never holds",
         {Mode::Greater, "Aim", 0},
         [](Animator& a) { a.SetBool("Aim", true); },
         false},
        {"unknown parameter never holds", {Mode::If, "Jump"}, [](Animator&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new controller per case keeps values apart: Aim set in the first case is clear again
        // in the second.
        auto controller = TankController();
        // The one transition left on Idle has no exit time, so its condition alone decides in the
        // first frame.
        controller->states[0].transitions = {{"Cover", {c.condition}}};
        animator->SetController(controller);
        c.set(*animator);
        Step(1, kQuarter);
        EXPECT_EQ(animator->IsInState("Cover"), c.moves);
    }
}

TEST_F(AnimatorTest, ExitTimeBelowOneComesOncePerPassOfALoopingState) {
    auto controller = TankController();
    // Idle (1 s, looping) leaves at 0.5 of a pass, only while Aim is set.
    controller->states[0].transitions = {{"Cover", {{Mode::If, "Aim"}}, true, 0.5f}};
    animator->SetController(controller);

    // The frames end at 0.25, 0.5 and 0.75. At 0.5 the exit time is met but the condition fails,
    // and the chance for this pass is gone.
    Step(3, kQuarter);  // passes 0.5 with Aim clear
    animator->SetBool("Aim", true);
    Step(2, kQuarter);  // 1.25: the moment has gone by in this pass
    EXPECT_TRUE(animator->IsInState("Idle"));
    Step(1, kQuarter);  // 1.5
    EXPECT_TRUE(animator->IsInState("Cover"));
}

TEST_F(AnimatorTest, AnimationEventCallsTheNamedHandlerOncePerPass) {
    animator->SetTrigger("Shoot");
    Step(1, kQuarter);  // enters Shoot
    Step(1, kQuarter);  // reaches 0.25 s: the rifle fires
    EXPECT_EQ(receiver->trace, (std::vector<std::string>{"AnimFireTrigger rifle Rifle_Shoot/Shoot"}));
    // Plays on to 0.75 s. The event at 0.25 s lies behind and is not raised again.
    Step(2, kQuarter);
    EXPECT_EQ(receiver->trace.size(), 1u) << "a clip that does not loop plays one pass";

    animator->SetTrigger("Shoot");  // a new pass from the start
    // The first frame takes the transition and restarts the clip; the second reaches 0.25 s and
    // fires.
    Step(2, kQuarter);
    EXPECT_EQ(receiver->trace.size(), 2u);

    // In a looping clip the event comes back each pass, including one at the clip's start.
    auto controller = TankController();
    controller->states[0].motion = std::make_shared<AnimationClip>(
        AnimationClip{"Idle", 0.5f, true, {{0.0f, "Step", 0, 0, "left"}, {0.25f, "Step", 0, 0, "right"}}});
    animator->SetController(controller);
    receiver->trace.clear();
    // "left" sits at the start of the clip and is raised at 0, 0.5 and 1.0 s; "right" is raised at
    // 0.25 and 0.75 s. The first frame covers both 0 and 0.25, and the last one ends on the start
    // of a new pass, which makes five events.
    Step(4, kQuarter);  // two passes of 0.5 s, ending on the start of the third
    EXPECT_EQ(receiver->trace,
              (std::vector<std::string>{"Step left Idle/Idle", "Step right Idle/Idle", "Step left Idle/Idle",
                                        "Step right Idle/Idle", "Step left Idle/Idle"}));
}

TEST_F(AnimatorTest, EventReachesEveryReceiverOfTheObjectAndAHandlerMayChangeState) {
    auto* second = animator->gameObject()->AddComponent<Receiver>();
    second->SetEnabled(false);  // disabled receivers hear events too
    // The call comes while the animator is still raising events, so it must cope with its state
    // changing in the middle of that work.
    receiver->onEvent = [this] { animator->Play("Cover"); };
    auto controller = TankController();
    controller->states[0].motion = std::make_shared<AnimationClip>(
        AnimationClip{"Idle", 1.0f, true, {{0.25f, "First", 0, 0, ""}, {0.25f, "Second", 0, 0, ""}}});
    animator->SetController(controller);

    // The first frame reaches 0.25 s and raises "First", whose handler moves the animator to
    // Cover. The second frame plays Cover, which stays because its trigger is not set.
    Step(2, kQuarter);

    // Both receivers hear the first event; the second event of the same moment is dropped.
    EXPECT_EQ(receiver->trace, (std::vector<std::string>{"First  Idle/Idle"}));
    // Both entries name Idle, the state that raised the event, although a handler has moved the
    // animator to Cover.
    EXPECT_EQ(second->trace, receiver->trace);
    EXPECT_TRUE(animator->IsInState("Cover")) << "the rest of the pass is not raised after a handler's Play";
}

TEST_F(AnimatorTest, EventWithoutAReceiverIsAnError) {
    // Removes the component at once, before the frame that raises the event; the receiver pointer
    // is not valid after this call.
    engine::DestroyImmediate(receiver);
    animator->SetTrigger("Shoot");
    // One frame enters Shoot and the next reaches the event at 0.25 s, so a single error is
    // expected.
    Step(2, kQuarter);
    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"AnimationEvent 'AnimFireTrigger' on animation 'Rifle_Shoot' has no receiver! "
                                        "Are you missing a component?"}));
}

TEST_F(AnimatorTest, MisuseLogsAWarningAndChangesNothing) {
    struct Case {
        const char* why;
        void (*act)(Animator&);
        const char* warning;
    };
    const Case cases[] = {
        {"unknown trigger", [](Animator& a) { a.SetTrigger("Jump"); }, "Parameter 'Jump' does not exist."},
        {"unknown bool read", [](Animator& a) { EXPECT_FALSE(a.GetBool("Jump")); }, "Parameter 'Jump' does not exist."},
        {"unknown id", [](Animator& a) { a.SetTrigger(12345); }, "Parameter 'Hash 12345' does not exist."},
        {"trigger set as a bool", [](Animator& a) { a.SetBool("Attack", true); },
         "Parameter 'Attack' is of type Trigger, not Bool."},
        {"float read as an int", [](Animator& a) { EXPECT_EQ(a.GetInteger("Speed"), 0); },
         "Parameter 'Speed' is of type Float, not Int."},
        {"unknown state", [](Animator& a) { a.Play("Dance"); }, "Animator.GotoState: State could not be found"},
        {"no controller",
         [](Animator& a) {
             a.SetController(nullptr);
             a.SetTrigger("Attack");
         },
         "Animator is not playing an AnimatorController"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The last case takes the controller away, so each case starts by setting one again.
        // Clearing the log afterwards leaves just the warnings of the act itself.
        animator->SetController(TankController());
        log().Clear();
        c.act(*animator);
        EXPECT_EQ(log().Messages(engine::LogLevel::Warning), (std::vector<std::string>{c.warning}));
    }
    // Relies on "no controller" being the last case in the table: without a controller the state
    // name is empty.
    EXPECT_EQ(animator->GetCurrentStateName(), "");
    Step(1, kQuarter);  // without a controller there is nothing to play
    EXPECT_EQ(animator->NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, TriggersCanBeSetByTheirHash) {
    // Fixed numbers catch a change of the hash function, which a round trip through StringToHash
    // alone would not notice. The hash is a signed int, so negative values are normal.
    EXPECT_EQ(Animator::StringToHash("Shoot"), -1316629574);
    EXPECT_EQ(Animator::StringToHash("Attack"), 1080829965);
    animator->SetTrigger(Animator::StringToHash("Attack"));
    EXPECT_TRUE(animator->GetBool("Attack"));
    animator->ResetTrigger(Animator::StringToHash("Attack"));
    EXPECT_FALSE(animator->GetBool("Attack"));
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalizedTime) {
    // Half of Attack's 0.5 s clip, reached without a frame. The 0.25 s stepped below brings it to
    // 1, where the exit time leads to Cover.
    animator->Play("Attack", 0.5f);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_EQ(animator->NormalizedTime(), 0.5f);
    Step(1, kQuarter);
    EXPECT_TRUE(animator->IsInState("Cover"));
}

TEST_F(AnimatorTest, TimeFollowsSpeedAndUpdateMode) {
    struct Case {
        const char* why;
        float speed;
        engine::AnimatorUpdateMode mode;
        float timeScale;
        float normalizedTime;
    };
    // Idle lasts 1 s, so the expected value is 0.25 times speed times time scale: 0.25 * 0.5 =
    // 0.125 and 0.25 * 2 = 0.5. Unscaled time leaves the time scale out, and a negative speed
    // counts as standing still.
    const Case cases[] = {
        {"scaled time", 1.0f, engine::AnimatorUpdateMode::Normal, 0.5f, 0.125f},
        {"stopped game time holds it", 1.0f, engine::AnimatorUpdateMode::Normal, 0.0f, 0.0f},
        {"unscaled time runs at time scale 0", 1.0f, engine::AnimatorUpdateMode::UnscaledTime, 0.0f, 0.25f},
        {"double speed", 2.0f, engine::AnimatorUpdateMode::Normal, 1.0f, 0.5f},
        {"negative speed holds", -1.0f, engine::AnimatorUpdateMode::Normal, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Puts Idle back to time 0, so that the cases do not add up.
        animator->SetController(TankController());
        animator->speed = c.speed;
        animator->updateMode = c.mode;
        engine::Time::SetTimeScale(c.timeScale);
        Step(1, kQuarter);
        EXPECT_EQ(animator->NormalizedTime(), c.normalizedTime);
    }
}

TEST_F(AnimatorTest, ReenabledAnimatorStartsOverAndADisabledOneHolds) {
    animator->SetTrigger("Attack");
    Step(1, kQuarter);
    ASSERT_TRUE(animator->IsInState("Attack"));
    animator->SetEnabled(false);
    // One second is twice the length of Attack, so a running animator would have gone on to Cover
    // by now.
    Step(4, kQuarter);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_EQ(animator->NormalizedTime(), 0.0f);

    animator->SetEnabled(true);
    // Enabling starts over by itself, before a frame is stepped; the state held while disabled is
    // given up.
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, ControllerListsEachClipOnce) {
    auto controller = TankController();
    // The fifth state shares its clip with Shoot, so five states yield four clips.
    controller->states.push_back({"Shoot again", controller->states[3].motion, 1.0f, {}});
    const auto clips = controller->AnimationClips();
    ASSERT_EQ(clips.size(), 4u);
    // The clips come in the order of the states that first use them.
    EXPECT_EQ(clips[3]->name, "Rifle_Shoot");
}

}  // namespace
