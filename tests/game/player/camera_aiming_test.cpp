#include "engine/core/behaviour.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "tests/game/player/camera_rig_fixture.h"

#include <gtest/gtest.h>

namespace corvane_testing {
namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

// Calls HandleAiming every frame, as the player tank does while it takes input.
class AimingDriver final : public engine::Behaviour {
protected:
    void Update() override { Corvane::CameraController::I()->HandleAiming(); }
};

// Euler read-back noise of a float quaternion, in degrees.
constexpr float kAngleTolerance = 1e-3f;
constexpr Vector2 kPressAt{500.0f, 500.0f};

class CameraAimingTest : public CameraRigFixture {
protected:
    CameraAimingTest() { _driver = Spawn<AimingDriver>("Tank"); }

    void Press(Vector2 at = kPressAt) {
        Input::QueuePointerDown(at);
        Step();
    }
    void DragBy(Vector2 pixels) {
        Input::QueuePointerMove(kPressAt + pixels);
        Step();
    }
    void ExpectTarget(float x, float y) {
        EXPECT_NEAR(Controller().TargetRot().x, x, kAngleTolerance);
        EXPECT_NEAR(Controller().TargetRot().y, y, kAngleTolerance);
    }

    AimingDriver* _driver = nullptr;
};

TEST_F(CameraAimingTest, DragSetsTargetFromDragStartClampedAndStoredIn0To360Form) {
    // 0.02 degrees per pixel: 250 px turn 5 degrees. Bounds: pitch -30..-15, yaw -15..15.
    struct Case {
        const char* why;
        Vector2 startAngles;  // operator pitch and yaw when the drag begins
        Vector2 drag;         // pixels
        Vector2 expected;     // target pitch and yaw, 0..360 form
    } cases[] = {
        {"drag right raises the yaw", {-20, 0}, {250, 0}, {340, 5}},
        {"drag up lowers the pitch", {-20, 0}, {0, 250}, {335, 0}},
        {"far up holds the lowest pitch -30 as 330", {-20, 0}, {0, 1000}, {330, 0}},
        {"far down holds the highest pitch -15 as 345", {-20, 0}, {0, -1000}, {345, 0}},
        {"far right holds the yaw at 15", {-20, 0}, {1000, 0}, {340, 15}},
        {"yaw 350 starts from -10 and can reach -15 as 345", {-20, 350}, {-250, 0}, {340, 345}},
        {"yaw 350 dragged a little left reads 348", {-20, 350}, {-100, 0}, {340, 348}},
        {"a pitch above the bound starts from it signed and is clamped", {-10, 0}, {0, 0}, {345, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Operator().SetLocalRotation(engine::Euler(c.startAngles.x, c.startAngles.y, 0.0f));
        Press();
        DragBy(c.drag);
        ExpectTarget(c.expected.x, c.expected.y);
        Input::QueuePointerUp(kPressAt + c.drag);
        Step();
        EXPECT_FALSE(Controller().IsDragging());
    }
}

TEST_F(CameraAimingTest, DragBeyondBoundHoldsAndComesBackAtOnce) {
    Press();
    DragBy({0, 1000});
    ExpectTarget(330, 0);
    DragBy({0, 2000});
    ExpectTarget(330, 0);
    DragBy({0, 100});  // measured from the drag start, not from the bound
    ExpectTarget(338, 0);
}

TEST_F(CameraAimingTest, PressStartsFreshDragWhenTheLastReleaseWasNotSeen) {
    Press();
    DragBy({0, 1000});
    ExpectTarget(330, 0);

    _driver->SetEnabled(false);  // the tank takes no input while the finger lifts
    Input::QueuePointerUp(kPressAt + Vector2{0, 1000});
    Step();
    _driver->SetEnabled(true);
    Press({0, 0});

    EXPECT_TRUE(Controller().IsDragging());
    ExpectTarget(330, 0);  // a press only records where the drag begins
}

TEST_F(CameraAimingTest, TapWithinOneFrameEndsTheDrag) {
    Input::QueuePointerDown(kPressAt);
    Input::QueuePointerUp(kPressAt);
    Step();
    Step();
    EXPECT_FALSE(Controller().IsDragging());
}

TEST_F(CameraAimingTest, OperatorEasesTowardTargetOnlyBeyondTenthOfDegree) {
    // The rig's first frame took the operator's angles (340, 0, 0) as the target.
    struct Case {
        const char* why;
        Vector3 angles;
        bool moves;
    } cases[] = {
        {"within 0.1 on both axes", {340.05f, 0.05f, 0}, false},
        {"within 0.1 across the 0/360 seam", {339.95f, 359.95f, 0}, false},
        {"pitch 0.2 off", {340.2f, 0, 0}, true},
        {"yaw 0.2 off across the seam", {340, 359.8f, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const engine::Quaternion start = engine::Euler(c.angles);
        Operator().SetLocalRotation(start);
        Step();
        if (c.moves)
            EXPECT_NE(Operator().LocalRotation(), start);
        else
            EXPECT_EQ(Operator().LocalRotation(), start);
    }
}

TEST_F(CameraAimingTest, OperatorBlendsByLerpSpeedTimesFrameTime) {
    const engine::Quaternion target = engine::Euler(340.0f, 0.0f, 0.0f);
    Operator().SetLocalRotation(engine::Euler(340.0f, 10.0f, 0.0f));
    Step();
    // 0.9 / 60 of the way; the normalised blend is within 1e-4 of linear at 10 degrees.
    EXPECT_NEAR(engine::Angle(Operator().LocalRotation(), target), 10.0f * (1.0f - 0.9f / 60.0f), 0.01f);
}

TEST_F(CameraAimingTest, BlendFactorIsClampedToOneAndLandsOnTarget) {
    Controller()._cameraLerpSpeed = 6.0f;  // 6 x 1/3 s would be a factor of 2
    Operator().SetLocalRotation(engine::Euler(340.0f, 10.0f, 0.0f));
    Step(1, 1.0f / 3.0f);
    EXPECT_NEAR(engine::Angle(Operator().LocalRotation(), engine::Euler(340.0f, 0.0f, 0.0f)), 0.0f, 0.05f);
}

}  // namespace
}  // namespace corvane_testing
