/*
 * Checks name cleaning, file checks, folder sizes and folder deletion against a real data folder
 * on disk. Tests write small files through the fixture, call FileUtils with relative or absolute
 * paths, then look at both the disk and the log. A second folder beside the data folder serves as
 * bait: its file must survive deletion through a link and by direct path.
 */
#include "framework/save/file_utils.h"

#include "tests/support/data_folder_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using Mosskit::FileUtils;

class FileUtilsTest : public testing_support::DataFolderFixture {
protected:
    // A folder beside the data folder, which no call may reach.
    fs::path Outside() const { return DataFolder().string() + "-outside"; }
    // Outside() is not below the data folder, so it is removed here. The error_code overload does
    // not report a failure by throwing, which matters in a destructor, and a folder that was never
    // made is no error.
    ~FileUtilsTest() override {
        std::error_code ec;
        fs::remove_all(Outside(), ec);
    }
};

TEST_F(FileUtilsTest, ValidFileNameKeepsLettersDigitsUnderscoresAndDots) {
    struct Case {
        const char* why;
        std::string name;
        std::string expected;
    };
    // Only the separators go, not the dots: "../a/b" starts as "..ab". A non-ASCII letter loses
    // each of its UTF-8 bytes, and the hyphen goes too, so the fourth name shrinks to "caf.txt".
    const Case cases[] = {
        {"already valid", "save_01.json", "save_01.json"},
        {"blanks trimmed and removed", "  my save (2).json \t", "mysave2.json"},
        {"separators and symbols", "../a/b\\c:d*e?f\"g<h>i|j", "..abcdefghij"},
        {"non-ASCII letters", "caf\xC3\xA9-\xE6\x97\xA5.txt", "caf.txt"},
        {"nothing left", " #!% ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(FileUtils::GetValidFileName(c.name), c.expected);
    }
}

TEST_F(FileUtilsTest, ValidFileExistsAndIsNotEmpty) {
    WriteFile("Download/full.bin", "abc");
    WriteFile("Download/empty.bin", "");
    EXPECT_TRUE(FileUtils::IsValidFile("Download/full.bin"));
    // An absolute path is accepted as long as it lies inside the data folder.
    EXPECT_TRUE(FileUtils::IsValidFile((DataFolder() / "Download/full.bin").string()));
    EXPECT_FALSE(FileUtils::IsValidFile("Download/empty.bin"));
    EXPECT_FALSE(FileUtils::IsValidFile("Download/missing.bin"));
    EXPECT_FALSE(FileUtils::IsValidFile("Download"));
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(FileUtilsTest, DirectorySizeCountsEveryFileBelowTheFolder) {
    WriteFile("Download/a.bin", "12345");
    WriteFile("Download/sub/b.bin", "123");
    WriteFile("Download/sub/deeper/c.bin", "1");
    // The sizes are 5 + 3 + 1 = 9 bytes from the top, and 3 + 1 = 4 from "sub".
    EXPECT_EQ(FileUtils::GetDirectorySize("Download"), 9);
    EXPECT_EQ(FileUtils::GetDirectorySize("Download/sub"), 4);
    EXPECT_EQ(FileUtils::GetDirectorySize("Missing"), 0);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(FileUtilsTest, DeleteDirectoryRemovesReadOnlyFilesAndSubfoldersButNotWhatLinksPointTo) {
    WriteFile("Download/a.bin", "1");
    WriteFile("Download/sub/b.bin", "2");
    fs::permissions(DataFolder() / "Download/sub/b.bin", fs::perms::owner_read);
    fs::create_directories(Outside());
    std::ofstream(Outside() / "keep.bin") << "keep";
    // The link sits inside the folder to delete but leads out of it; a deletion that followed it
    // would take keep.bin.
    fs::create_directory_symlink(Outside(), DataFolder() / "Download/link");

    EXPECT_TRUE(FileUtils::DeleteDirectory("Download"));

    EXPECT_FALSE(FileExists("Download"));
    EXPECT_TRUE(fs::exists(Outside() / "keep.bin"));
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(FileUtilsTest, PathsOutsideTheDataFolderAndTheFolderItselfAreRefused) {
    fs::create_directories(Outside());
    std::ofstream(Outside() / "keep.bin") << "keep";
    const std::string dataFolder = DataFolder().string();
    struct Case {
        const char* why;
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        {"a parent step", "../" + Outside().filename().string(),
         "FileUtils.DeleteDirectory: \"../" + Outside().filename().string() +
             "\": refused: it is outside the data folder"},
        {"an absolute path beside it", Outside().string(),
         "FileUtils.DeleteDirectory: \"" + Outside().string() + "\": refused: it is outside the data folder"},
        {"the data folder", dataFolder,
         "FileUtils.DeleteDirectory: \"" + dataFolder + "\": refused: it is the data folder itself"},
        {"a missing folder", "Missing", "FileUtils.DeleteDirectory: \"Missing\": it does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Messages are compared as a whole list, so lines of the case before must go first.
        log().Clear();
        EXPECT_FALSE(FileUtils::DeleteDirectory(c.path));
        EXPECT_EQ(log().Messages(), std::vector<std::string>{c.error});
    }
    // The folder exists and holds four bytes, so 0 here means refused, not empty.
    EXPECT_EQ(FileUtils::GetDirectorySize(Outside().string()), 0);
    EXPECT_FALSE(FileUtils::IsValidFile((Outside() / "keep.bin").string()));
    EXPECT_TRUE(fs::exists(Outside() / "keep.bin"));
    EXPECT_TRUE(fs::is_directory(DataFolder()));
}

}  // namespace
