/*
 * Checks that the Save, Download and Screenshot paths are the data folder plus a fixed name, and
 * that the folder is made only when asked for.
 */
#include "framework/save/path_utils.h"

#include "tests/support/data_folder_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using Mosskit::PathUtils;

class PathUtilsTest : public testing_support::DataFolderFixture {};

TEST_F(PathUtilsTest, FolderPathsJoinTheDataFolderAndAreCreatedOnRequest) {
    struct Case {
        const char* name;
        std::function<std::string(bool)> get;
    };
    const Case cases[] = {
        {"Save", PathUtils::GetSaveFolderPath},
        {"Download", PathUtils::GetDownloadFolderPath},
        {"Screenshot", PathUtils::GetScreenShotFolderPath},
    };
    EXPECT_EQ(PathUtils::GetDataPath(), DataFolder().string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected = DataFolder().string() + "/" + c.name;

        // The call with false must come first: once the call with true has made the folder, its
        // absence could no longer be checked.
        EXPECT_EQ(c.get(false), expected);
        EXPECT_FALSE(FileExists(c.name));
        EXPECT_EQ(c.get(true), expected);
        EXPECT_TRUE(std::filesystem::is_directory(DataFolder() / c.name));
    }
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(PathUtilsTest, FileInTheWayOfTheFolderIsLogged) {
    WriteFile("Save", "x");
    // Called without an argument, it still tries to make the folder. The failure is only logged,
    // and the caller gets the path as usual.
    EXPECT_EQ(PathUtils::GetSaveFolderPath(), DataFolder().string() + "/Save");
    EXPECT_EQ(log().Messages(), std::vector<std::string>{"FileSystem.CreateDirectory: \"Save\": Not a directory"});
}

}  // namespace
