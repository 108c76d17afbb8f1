/*
 * Checks that static facades such as Application, Screen and SystemInfo answer from the Platform
 * system of the fixture's world. A test installs a whole PlatformSettings value on that system and
 * reads it back through the facades. For refused input it checks both that the stored state is
 * unchanged and that an error reached the captured log.
 */
#include "engine/platform/platform.h"

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_info.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Application;
using engine::NetworkReachability;
using engine::Platform;
using engine::PlatformSettings;
using testing_support::WorldFixture;

class PlatformTest : public WorldFixture {
protected:
    Platform& platform() { return world().System<Platform>(); }
};

TEST(PlatformSettingsTest, DefaultsDescribeAReleaseBuildOutsideTheEditor) {
    const PlatformSettings settings;
    EXPECT_FALSE(settings.isEditor);
    EXPECT_FALSE(settings.isDevelopmentBuild);
    EXPECT_TRUE(settings.isAndroid);
    EXPECT_TRUE(settings.dataFolder.empty());
    EXPECT_FALSE(settings.deviceUniqueIdentifier.empty());
}

TEST_F(PlatformTest, FacadesReadTheCurrentSettings) {
    PlatformSettings settings;
    settings.dataFolder = "/data/corvane";
    settings.isEditor = true;
    settings.deviceUniqueIdentifier = "device-1";
    settings.deviceModel = "Phone X";
    settings.screenWidth = 1080;
    settings.screenHeight = 2160;
    settings.appVersion = "2.3.4";
    platform().SetSettings(settings);

    EXPECT_EQ(Application::PersistentDataPath(), "/data/corvane");
    EXPECT_TRUE(Application::IsEditor());
    EXPECT_EQ(Application::Version(), "2.3.4");
    // Nothing above assigns the identifier, the platform name or the dpi, so these checks pin the
    // values in force without an override.
    EXPECT_EQ(Application::Identifier(), "com.mosskit.corvane");
    EXPECT_EQ(Application::PlatformName(), "Android");
    EXPECT_EQ(engine::SystemInfo::DeviceUniqueIdentifier(), "device-1");
    EXPECT_EQ(engine::SystemInfo::DeviceModel(), "Phone X");
    EXPECT_EQ(engine::Screen::Width(), 1080);
    EXPECT_EQ(engine::Screen::Height(), 2160);
    EXPECT_EQ(engine::Screen::Dpi(), 320.0f);
}

TEST_F(PlatformTest, ReachabilityFollowsTheSetting) {
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // SetSettings replaces the settings as a whole, so the test changes one flag in a copy of the
    // current ones.
    PlatformSettings offline = platform().Settings();
    offline.internetReachable = false;
    platform().SetSettings(offline);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(engine::EnumName(Application::InternetReachability()), "NotReachable");
}

TEST_F(PlatformTest, OpenURLRecordsEachURLAndRefusesAnEmptyOne) {
    Application::OpenURL("https://example.org/store/apps/details?id=com.mosskit.corvane");
    Application::OpenURL("");
    // A single entry shows that the first URL was recorded and the empty one was not.
    EXPECT_EQ(platform().OpenedUrls(),
              std::vector<std::string>{"https://example.org/store/apps/details?id=com.mosskit.corvane"});
    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              std::vector<std::string>{"Application.OpenURL: the URL is empty"});
}

TEST_F(PlatformTest, NullPreferenceStoreIsRefused) {
    // The stored 1 is a marker: had null replaced or emptied the store, the read below would give
    // the default 0.
    platform().Preferences().SetInt("kept", 1);
    platform().SetPreferences(nullptr);
    EXPECT_EQ(platform().Preferences().GetInt("kept", 0), 1);
    EXPECT_EQ(log().Count("Platform.SetPreferences: the preference store is null"), 1);
}

}  // namespace
