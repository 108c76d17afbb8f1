#include "publisher_sdk/config/orvex_plugin.h"

#include "engine/core/behaviour.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "publisher_sdk/backend/orvex_http_support.h"
#include "publisher_sdk/config/advertise_id_manager.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

namespace {

using Orvex::SDK::OrvexHttpSupport;
using Orvex::SDK::OrvexPlugin;
using testing_support::WorldFixture;

// A component of the first scene noting whether the SDK existed at its wake and at its first frame.
class SceneProbe final : public engine::Behaviour {
public:
    inline static bool sdkAtAwake = true;
    inline static bool sdkAtStart = false;

protected:
    void Awake() override { sdkAtAwake = OrvexHttpSupport::Instance() != nullptr; }
    void Start() override { sdkAtStart = OrvexHttpSupport::Instance() != nullptr; }
};

class OrvexPluginTest : public WorldFixture {};

TEST_F(OrvexPluginTest, HookMakesOnePluginAfterTheFirstSceneWokeAndBeforeItsFirstFrame) {
    OrvexPlugin::RegisterTemplate();
    OrvexPlugin::InstallLoadTimeHook();
    auto& scenes = world().Scenes();
    scenes.RegisterScene("Main", [](engine::Scene&) { engine::GameObject::Create("Probe")->AddComponent<SceneProbe>(); });
    scenes.RegisterScene("Level", [](engine::Scene&) {});

    scenes.LoadSceneAsync("Main");
    Step(2);
    scenes.LoadSceneAsync("Level");
    Step(2);

    EXPECT_FALSE(SceneProbe::sdkAtAwake);
    EXPECT_TRUE(SceneProbe::sdkAtStart);
    const auto transports = world().FindObjectsOfType<OrvexHttpSupport>();
    ASSERT_EQ(transports.size(), 1u);
    EXPECT_EQ(transports[0]->gameObject()->Name(), "OrvexPlugin(Clone)");
    EXPECT_NE(transports[0]->GetComponent<Orvex::SDK::AdvertiseIdManager>(), nullptr);
    EXPECT_EQ(transports[0]->gameObject()->scene(), scenes.KeptScene());
}

TEST_F(OrvexPluginTest, MissingTemplateIsLogged) {
    EXPECT_EQ(OrvexPlugin::InitializeOnLoad(), nullptr);
    EXPECT_EQ(log().Count("OrvexPlugin: the template \"OrvexPlugin\" is not in the resources"), 1);
}

}  // namespace
