/*
 * Checks that ConfigurePlatform keeps the device identifier in a file of the data folder, so that
 * a later call finds the same one, and that it fails when that file cannot be written.
 */
#include "apps/corvane/app_platform.h"

#include "engine/platform/platform.h"
#include "engine/platform/system_info.h"
#include "tests/support/temp_folder.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class AppPlatformTest : public testing_support::WorldFixture {
protected:
    testing_support::TempFolder folder{"corvane-app-data"};
};

TEST_F(AppPlatformTest, MadeDeviceIdentifierIsStoredAndKeptAcrossRuns) {
    // The test does not create this subfolder, so configuring has to.
    const corvane_app::PlatformOptions options{(folder.Path() / "data").string(), ""};

    ASSERT_TRUE(corvane_app::ConfigurePlatform(world(), options));
    const std::string first = engine::SystemInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    // The file ends in a newline that is not part of the identifier.
    EXPECT_EQ(testing_support::TempFolder::Read(folder.Path() / "data" / "device-id"), first + "\n");

    ASSERT_TRUE(corvane_app::ConfigurePlatform(world(), options));
    EXPECT_EQ(engine::SystemInfo::DeviceUniqueIdentifier(), first);
}

TEST_F(AppPlatformTest, DeviceIdentifierThatCannotBeStoredIsRefused) {
    // The save data is scrambled with the identifier: one used once and lost would lock it out.
    std::filesystem::create_directories(folder.Path() / "device-id");

    // A folder already holds the file's name, so the write fails whatever rights the test runs
    // with.
    EXPECT_FALSE(corvane_app::ConfigurePlatform(world(), {folder.Path().string(), ""}));
    EXPECT_EQ(log().CountContaining("Cannot store the device identifier in " + (folder.Path() / "device-id").string() +
                                    ": a folder is in the way"),
              1);
    // A refused call must not leave its data folder in the platform's settings.
    EXPECT_EQ(world().System<engine::Platform>().Settings().dataFolder, "");
}

}  // namespace
