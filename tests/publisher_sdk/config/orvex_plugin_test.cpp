/*
 * Covers how the SDK's plugin object comes into being: a template is registered, then either the
 * load-time hook or a direct call makes an instance of it. The first tests look at the moment of
 * creation, the components on the object and the scene that holds it. The later ones use the SDK
 * fixture's config to switch debug mode and look for the console that this opens.
 */
#include "publisher_sdk/config/orvex_plugin.h"

#include "engine/core/behaviour.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/sdk/debug_console.h"
#include "publisher_sdk/ads/orvex_support_ads.h"
#include "publisher_sdk/backend/orvex_http_support.h"
#include "publisher_sdk/config/advertise_id_manager.h"
#include "tests/publisher_sdk/support/sdk_fixture.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

namespace {

using Orvex::SDK::OrvexHttpSupport;
using Orvex::SDK::OrvexPlugin;
using testing_support::WorldFixture;

// A component of the first scene noting whether the SDK existed at its wake and at its first frame.
class SceneProbe final : public engine::Behaviour {
public:
    // Both flags start at the opposite of what the test expects, so a probe whose callbacks never
    // ran would fail both checks.
    inline static bool sdkAtAwake = true;
    inline static bool sdkAtStart = false;

protected:
    void Awake() override { sdkAtAwake = OrvexHttpSupport::Instance() != nullptr; }
    void Start() override { sdkAtStart = OrvexHttpSupport::Instance() != nullptr; }
};

class OrvexPluginTest : public WorldFixture {};

TEST_F(OrvexPluginTest, HookMakesOnePluginAfterTheFirstSceneWokeAndBeforeItsFirstFrame) {
    OrvexPlugin::RegisterTemplate();
    // The template and the hook are in place before the first scene load, which is the event that
    // sets the hook off.
    OrvexPlugin::InstallLoadTimeHook();
    auto& scenes = world().Scenes();
    scenes.RegisterScene("Main",
                         [](engine::Scene&) { engine::GameObject::Create("Probe")->AddComponent<SceneProbe>(); });
    scenes.RegisterScene("Level", [](engine::Scene&) {});

    scenes.LoadSceneAsync("Main");
    Step(2);
    // The second load shows that the hook does not make another plugin and that the first one
    // outlives its scene: a single transport is found afterwards, in the kept scene.
    scenes.LoadSceneAsync("Level");
    Step(2);

    EXPECT_FALSE(SceneProbe::sdkAtAwake);
    EXPECT_TRUE(SceneProbe::sdkAtStart);
    const auto transports = world().FindObjectsOfType<OrvexHttpSupport>();
    ASSERT_EQ(transports.size(), 1u);
    EXPECT_EQ(transports[0]->gameObject()->Name(), "OrvexPlugin(Clone)");
    EXPECT_NE(transports[0]->GetComponent<Orvex::SDK::AdvertiseIdManager>(), nullptr);
    EXPECT_NE(transports[0]->GetComponent<Orvex::SDK::Ads::OrvexSupportAds>(), nullptr);
    EXPECT_EQ(transports[0]->gameObject()->scene(), scenes.KeptScene());
}

TEST_F(OrvexPluginTest, MissingTemplateIsLogged) {
    // No template was registered in this test, so there is nothing to instantiate and the call
    // returns null.
    EXPECT_EQ(OrvexPlugin::InitializeOnLoad(), nullptr);
    EXPECT_EQ(log().Count("OrvexPlugin: the template \"OrvexPlugin\" is not in the resources"), 1);
}

}  // namespace

namespace {

class OrvexPluginDebugModeTest : public sdk_testing::SdkFixture {};

TEST_F(OrvexPluginDebugModeTest, DebugModeOpensTheConsoleWhichShowsRepliesWithTheTokenMasked) {
    // Set before the plugin is made, since the console is expected as soon as the call below
    // returns.
    config->isDebugMode = true;
    OrvexPlugin::RegisterTemplate();
    ASSERT_NE(OrvexPlugin::InitializeOnLoad(), nullptr);
    const auto consoles = world().FindObjectsOfType<engine::DebugConsole>();
    ASSERT_EQ(consoles.size(), 1u);

    LogIn();

    const std::string token = OrvexHttpSupport::Token();
    // An empty string is found at position 0 of any text, so an empty token would make the last
    // check fail for the wrong reason.
    ASSERT_FALSE(token.empty());
    // The masked member has to be present as well: without it, a console that showed no reply
    // would pass the check for the missing token.
    EXPECT_NE(consoles[0]->Text().find("\"accessToken\":\"***\""), std::string::npos) << consoles[0]->Text();
    EXPECT_EQ(consoles[0]->Text().find(token), std::string::npos);
}

TEST_F(OrvexPluginDebugModeTest, WithoutDebugModeNoConsoleOpens) {
    OrvexPlugin::RegisterTemplate();
    ASSERT_NE(OrvexPlugin::InitializeOnLoad(), nullptr);
    EXPECT_TRUE(world().FindObjectsOfType<engine::DebugConsole>().empty());
}

}  // namespace
