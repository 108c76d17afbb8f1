// The whole app's launch when the backend refuses the login: the retry dialog holds the launch until
// a tap on its button logs in, and the first level then plays as on any start.
#include "engine/ui/label.h"
#include "engine/ui/ui_driver.h"
#include "game/level/game_manager.h"
#include "tests/apps/e2e/app_fixture.h"

#include <gtest/gtest.h>

namespace {

using Corvane::EGameState;

class LoginRetryTest : public e2e_testing::AppFixture {};

TEST_F(LoginRetryTest, AFailedLoginShowsTheRetryDialogAndATapOnItsButtonLogsIn) {
    server.SetLoginMode(testing_support::BackendServer::LoginMode::Http500);
    Start();
    ASSERT_TRUE(StepUntil([&] { return IsShown("DialogPopup"); }, 10.0));
    engine::UiDriver driver(world());
    engine::GameObject* message = driver.Find("DialogPopup/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<engine::Label>()->text,
              "Login failed!\r\nPlease check your connection and retry again!");
    engine::GameObject* button = driver.Find("DialogPopup/Button");
    ASSERT_NE(button, nullptr);
    const auto* buttonLabel = button->GetComponentInChildren<engine::Label>();
    ASSERT_NE(buttonLabel, nullptr);
    EXPECT_EQ(buttonLabel->text, "RETRY");

    // A retry against a backend that still refuses shows the dialog again.
    ASSERT_TRUE(driver.Click("DialogPopup/Button").ok);
    ASSERT_TRUE(StepUntil([&] { return log.Count("Login fail!") == 2; }, 10.0));
    EXPECT_TRUE(IsShown("DialogPopup"));
    EXPECT_TRUE(IsShown("LoadingMenu"));  // the launch still waits

    server.SetLoginMode(testing_support::BackendServer::LoginMode::Normal);
    const engine::UiActionResult tap = driver.Click("DialogPopup/Button");
    ASSERT_TRUE(tap.ok) << tap.text;
    EXPECT_FALSE(IsShown("DialogPopup"));
    ASSERT_TRUE(StepUntil([&] { return InLevel("Level01", EGameState::Battle); }, 30.0));
    EXPECT_EQ(log.Count("Login"), 3);
    EXPECT_EQ(log.Count("Login success!"), 1);
    EXPECT_EQ(SentTo("POST", "/api/v1/user/login").size(), 3u);
    EXPECT_NE(Autopilot(), nullptr);
}

}  // namespace
