#include "framework/core/device_info.h"

#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/platform/player_prefs.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Mosskit::DeviceInfo;

class DeviceInfoTest : public testing_support::WorldFixture {
protected:
    void ChangeSettings(const std::function<void(engine::PlatformSettings&)>& change) {
        engine::Platform& platform = world().System<engine::Platform>();
        engine::PlatformSettings settings = platform.Settings();
        change(settings);
        platform.SetSettings(settings);
    }
};

TEST_F(DeviceInfoTest, ScreenShapeIsJudgedByLongerOverShorterSideInEitherOrientation) {
    struct Case {
        int width;
        int height;
        bool tall;
        bool ipad;
    };
    const Case cases[] = {
        {1080, 2160, true, false},  {2160, 1080, true, false},   // exactly 2.0
        {1080, 1920, false, false}, {1920, 1080, false, false},  // 1.777...
        {1536, 2048, false, true},  {2048, 1536, false, true},   // 1.333...
        {1000, 1775, false, true},                               // exactly 1.775
        {1125, 2436, true, false},  {0, 1080, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        ChangeSettings([&](engine::PlatformSettings& s) {
            s.screenWidth = c.width;
            s.screenHeight = c.height;
        });
        EXPECT_EQ(DeviceInfo::IsTallPhone(), c.tall);
        EXPECT_EQ(DeviceInfo::IsIpad(), c.ipad);
    }
}

TEST_F(DeviceInfoTest, FirstIdentifierReadStaysTheIdentifier) {
    ChangeSettings([](engine::PlatformSettings& s) { s.deviceUniqueIdentifier = "first-id"; });

    EXPECT_EQ(DeviceInfo::GetUDID(), "first-id");
    EXPECT_EQ(engine::PlayerPrefs::GetString("didu"), "first-id");

    ChangeSettings([](engine::PlatformSettings& s) { s.deviceUniqueIdentifier = "second-id"; });
    engine::PlayerPrefs::SetString("didu", "changed-store");
    EXPECT_EQ(DeviceInfo::GetUDID(), "first-id");  // cached: the store is not read again
}

TEST_F(DeviceInfoTest, StoredIdentifierWinsOverThePlatformsOnAFreshProcess) {
    engine::PlayerPrefs::SetString("didu", "stored-id");
    EXPECT_EQ(DeviceInfo::GetUDID(), "stored-id");
}

TEST_F(DeviceInfoTest, BuildFlagsFollowThePlatformAndTheBuild) {
    EXPECT_TRUE(DeviceInfo::IsAndroid());
    EXPECT_FALSE(DeviceInfo::IsDevelopment());
    static_assert(!DeviceInfo::IsIOS() && !DeviceInfo::IsWebGL() && !DeviceInfo::IsNoAds() &&
                  !DeviceInfo::IsTestIAP() && !DeviceInfo::IsNoTracking());

    ChangeSettings([](engine::PlatformSettings& s) { s.isDevelopmentBuild = true; });
    EXPECT_TRUE(DeviceInfo::IsDevelopment());
}

TEST_F(DeviceInfoTest, InternetIsThereUnlessThePlatformSaysNotReachable) {
    EXPECT_TRUE(DeviceInfo::HasInternet());
    ChangeSettings([](engine::PlatformSettings& s) { s.internetReachable = false; });
    EXPECT_FALSE(DeviceInfo::HasInternet());
}

}  // namespace
