#include "engine/input/input.h"

#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using testing_support::WorldFixture;

struct Flags {
    bool down, held, up;
    bool operator==(const Flags&) const = default;
};

Flags KeyFlags(KeyCode key) { return {Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)}; }
Flags ButtonFlags(int button) {
    return {Input::GetMouseButtonDown(button), Input::GetMouseButton(button), Input::GetMouseButtonUp(button)};
}

class InputTest : public WorldFixture {};

TEST_F(InputTest, KeyGoesDownIsHeldThenGoesUpOverThreeFrames) {
    Input::QueueKeyDown(KeyCode::Space);
    EXPECT_EQ(KeyFlags(KeyCode::Space), (Flags{false, false, false}));  // nothing before the next frame

    Step();
    EXPECT_EQ(KeyFlags(KeyCode::Space), (Flags{true, true, false}));
    Step();
    EXPECT_EQ(KeyFlags(KeyCode::Space), (Flags{false, true, false}));
    Input::QueueKeyUp(KeyCode::Space);
    Step();
    EXPECT_EQ(KeyFlags(KeyCode::Space), (Flags{false, false, true}));
    Step();
    EXPECT_EQ(KeyFlags(KeyCode::Space), (Flags{false, false, false}));
}

TEST_F(InputTest, PointerDownAndUpInOneFrameBothShowAndLeaveItReleased) {
    Input::QueuePointerDown(Vector2(100.0f, 200.0f));
    Input::QueuePointerUp(Vector2(110.0f, 205.0f));
    Step();
    EXPECT_EQ(ButtonFlags(0), (Flags{true, false, true}));
    EXPECT_EQ(KeyFlags(KeyCode::Mouse0), (Flags{true, false, true}));
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(110.0f, 205.0f, 0.0f));
    EXPECT_EQ(Input::TouchCount(), 1);  // the touch ended this frame
    Step();
    EXPECT_EQ(ButtonFlags(0), (Flags{false, false, false}));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, PointerMovesWhileHeld) {
    Input::QueuePointerDown(Vector2(10.0f, 20.0f), 1);
    Step();
    EXPECT_EQ(ButtonFlags(1), (Flags{true, true, false}));
    EXPECT_EQ(Input::TouchCount(), 0);  // only button 0 is the touch
    Input::QueuePointerMove(Vector2(30.0f, 40.0f));
    Step();
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(30.0f, 40.0f, 0.0f));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, KeyPressIsDownInOneFrameAndUpInTheNext) {
    Input::QueueKeyPress(KeyCode::Escape);
    Step();
    EXPECT_EQ(KeyFlags(KeyCode::Escape), (Flags{true, true, false}));
    Step();
    EXPECT_EQ(KeyFlags(KeyCode::Escape), (Flags{false, false, true}));
}

TEST_F(InputTest, AnyKeyDownCountsKeysAndPointerButtonsOnlyInTheirFirstFrame) {
    Step();
    EXPECT_FALSE(Input::AnyKeyDown());
    Input::QueueKeyDown(KeyCode::A);
    Step();
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_TRUE(Input::AnyKey());
    Step();
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_TRUE(Input::AnyKey());

    Input::QueueKeyUp(KeyCode::A);
    Input::QueuePointerDown(Vector2(1.0f, 1.0f));
    Step();
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, RepeatedDownWhileHeldIsNotANewDown) {
    Input::QueueKeyDown(KeyCode::Return);
    Step();
    Input::QueueKeyDown(KeyCode::Return);
    Step();
    EXPECT_EQ(KeyFlags(KeyCode::Return), (Flags{false, true, false}));
}

TEST_F(InputTest, InvalidButtonAndKeyNoneAreRefused) {
    Input::QueuePointerDown(Vector2(0.0f, 0.0f), 3);
    Input::QueueKeyDown(KeyCode::None);
    Step();
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"Input: there is no pointer button 3", "Input: cannot queue the key None"}));
}

TEST_F(InputTest, MultiTouchIsASettableFlag) {
    EXPECT_TRUE(Input::MultiTouchEnabled());
    Input::SetMultiTouchEnabled(false);
    EXPECT_FALSE(Input::MultiTouchEnabled());
    EXPECT_EQ(engine::EnumName(KeyCode::Mouse0), "Mouse0");
    EXPECT_EQ(engine::EnumName(KeyCode::F12), "F12");
}

}  // namespace
