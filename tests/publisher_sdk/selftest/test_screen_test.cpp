/*
 * Drives the manual test screen by calling its button methods and reading the label, the log and
 * the requests that reach the local server. The first frame clears stored state, so a test
 * prepares its preferences, token or domain before that step and presses buttons after it. Buttons
 * that wait on the SDK return a routine, which is stepped on the virtual clock to its end. The
 * screen checks the backend's address and refuses to work against a remote one.
 */
#include "publisher_sdk/selftest/test.h"

#include "engine/platform/platform.h"
#include "engine/platform/player_prefs.h"
#include "engine/sdk/advertising_id_client.h"
#include "engine/ui/label.h"
#include "publisher_sdk/backend/orvex_http_support.h"
#include "publisher_sdk/backend/orvex_login_support.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/backend/text_encoding.h"
#include "tests/publisher_sdk/selftest/self_test_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Orvex::SDK::OrvexHttpSupport;
using Orvex::SDK::OrvexLoginSupport;

class TestScreenTest : public sdk_testing::SelfTestFixture {
protected:
    TestScreenTest() {
        screen = Spawn<Orvex::SDK::Test>("TestScreen");
        label = screen->gameObject()->AddComponent<engine::Label>();
        // The label is connected by hand here, before the first frame, as the buttons write their
        // outcome into it.
        screen->text = label;
    }

    // Presses a button that may wait on the SDK and lets its routine run to its end.
    void Press(engine::RoutineHandle (Orvex::SDK::Test::*button)()) {
        const engine::RoutineHandle routine = (screen->*button)();
        // Gives up after 30 virtual seconds. A failed assertion in a helper leaves only the
        // helper, so the calling test would still run on.
        ASSERT_TRUE(StepVirtualUntil([&] { return !routine.IsRunning(); }, 30.0));
    }

    Orvex::SDK::Test* screen = nullptr;
    engine::Label* label = nullptr;
};

TEST_F(TestScreenTest, FirstFrameClearsTheStoredStateSoTheLoginGoesOutWithoutAToken) {
    engine::PlayerPrefs::SetString("earlier", "run");
    // Stored before the first frame so that there is something to clear. The later header check
    // expects the bare word "Bearer", with no token after it.
    OrvexHttpSupport::SetToken("stored.token.value");
    Step(1);

    Press(&Orvex::SDK::Test::Login);
    Step(1, 0.0f);  // the offerwall's connect answers

    EXPECT_FALSE(engine::PlayerPrefs::HasKey("earlier"));
    EXPECT_EQ(Sent().front().Header("Authorization"), "Bearer");
    EXPECT_EQ(log().Count("Đăng nhập thành công"), 1);
    EXPECT_EQ(label->text, "OnConnectSuccess");  // the offerwall connected after the login
}

TEST_F(TestScreenTest, ShowTokenShowsTheMaskAndNeverTheToken) {
    Step(1);
    screen->ShowToken();
    // Copied because the next buttons overwrite the same label.
    const std::string beforeLogin = label->text;
    Press(&Orvex::SDK::Test::Login);
    const std::string token = OrvexHttpSupport::Token();
    ASSERT_FALSE(token.empty());

    screen->ShowToken();

    EXPECT_EQ(beforeLogin, "");
    EXPECT_EQ(label->text, "***");
    // The mask goes to the log as well as to the label, and the check after this one searches all
    // logged messages for the real token.
    EXPECT_EQ(log().Messages().back(), "***");
    EXPECT_EQ(log().CountContaining(token), 0);
}

TEST_F(TestScreenTest, UserAndGameDataRoundTrip) {
    Step(1);
    screen->ShowUser();
    EXPECT_EQ(log().Count("No user"), 1);
    Press(&Orvex::SDK::Test::Login);

    Press(&Orvex::SDK::Test::SetData);
    const std::string saved = label->text;
    screen->GetData();
    const std::string loaded = label->text;
    screen->ShowUser();

    EXPECT_EQ(saved, "Save Data Success");
    EXPECT_EQ(log().Count("Save Data Success"), 1);
    // The server keeps the game data as Base64 text, so it is decoded before the comparison. The
    // player is looked up by the default package and device identifiers.
    EXPECT_EQ(Orvex::SDK::FromBase64Text(server
                                             .Player(engine::PlatformSettings{}.packageIdentifier,
                                                     engine::PlatformSettings{}.deviceUniqueIdentifier)
                                             ->gameData),
              R"({"name":"abc","coin":100000000000,"exp":5000,"level":10})");
    // The coin value of 100000000000 is beyond the 32-bit limit of 2147483647, so the round trip
    // also shows that large numbers are not cut off.
    EXPECT_EQ(loaded, "name = abc, coin = 100000000000, exp = 5000, level = 10");
    EXPECT_EQ(label->text, OrvexLoginSupport::User()->ToString());
}

TEST_F(TestScreenTest, RewardedShowKeepsTheResultWhichHasNoRewardToClaim) {
    Step(1);
    Press(&Orvex::SDK::Test::Login);
    // A show needs a loaded video, so the test first waits up to 6 virtual seconds for one.
    ASSERT_TRUE(StepVirtualUntil([] { return Orvex::SDK::Ads::OrvexSupportAds::IsRewardedVideoAvailable(); }, 6.0));

    Press(&Orvex::SDK::Test::ShowISVideo);
    // Taken before the claim. The result's only reward is null, so the claim has nothing to send:
    // its routine has ended when the call returns and the request count is the same.
    const size_t sent = Sent().size();
    const engine::RoutineHandle claim = screen->ReceivedReward();

    EXPECT_EQ(label->text, "AdResult { isSuccess = True, rewards = [null] }");
    ASSERT_TRUE(screen->adResutl);
    EXPECT_TRUE(screen->adResutl->isSuccess);
    EXPECT_FALSE(claim.IsRunning());
    EXPECT_EQ(Sent().size(), sent);
}

TEST_F(TestScreenTest, AdvertisingIdIsShown) {
    Step(1);

    Press(&Orvex::SDK::Test::GetAdsId);

    EXPECT_EQ(label->text, engine::AdvertisingIdClient::kDefaultId);
}

TEST_F(TestScreenTest, RefusedScreenKeepsTheStoredStateAndItsButtonsDoNothing) {
    // Changed before the first frame, because that frame would otherwise clear the stored
    // preference that is checked below.
    http->domain = "https://api.orvex.example";
    engine::PlayerPrefs::SetString("earlier", "run");
    Step(1);

    const engine::RoutineHandle login = screen->Login();
    screen->ShowToken();

    // One message in total, although the first frame and two buttons have run by now.
    EXPECT_EQ(log().Count("Test: refused to run: the backend is neither the fake one nor on a loopback address; "
                          "set allowRemoteBackend to run against it"),
              1);
    EXPECT_FALSE(login.IsRunning());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("earlier"));
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
