/*
 * Checks the FileSystem calls against a real folder on disk: contents, replacement of files,
 * refused paths, listings and the errors logged. The fixture makes a new sandbox for each test and
 * sets its "data" subfolder as the platform's data folder, so anything written outside that
 * subfolder but in the sandbox can be seen. Tests act through FileSystem and compare the folder's
 * full listing as well as the log. Successful calls are expected to log nothing, and a failing
 * call one error.
 */
#include "engine/platform/file_system.h"

#include "engine/platform/platform.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::FileSystem;
using engine::LogLevel;
using Names = std::vector<std::string>;

// Each test gets a data folder of its own, inside a sandbox folder that shows whether anything was
// written beside it.
class FileSystemTest : public testing_support::WorldFixture {
protected:
    // The process id separates test programs that run at once, and the counter separates tests
    // within one. A folder left by an earlier process with the same id is removed first. The
    // sandbox path has to be assigned before DataFolder() is used, since that is built from it.
    FileSystemTest() {
        static std::atomic<int> counter{0};
        _sandbox = fs::temp_directory_path() /
                   ("corvane-files-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(_sandbox);
        fs::create_directories(DataFolder());
        SetDataFolder(DataFolder().string());
    }
    ~FileSystemTest() override {
        std::error_code ec;
        // The overload with an error code does not throw when files cannot be removed; an
        // exception leaving a destructor would end the program.
        fs::remove_all(_sandbox, ec);
    }

    fs::path DataFolder() const { return _sandbox / "data"; }
    const fs::path& Sandbox() const { return _sandbox; }
    // Replaces the whole settings object, so the fields other than the data folder return to their
    // defaults.
    void SetDataFolder(std::string folder) {
        engine::PlatformSettings settings;
        settings.dataFolder = std::move(folder);
        world().System<engine::Platform>().SetSettings(settings);
    }
    // Every entry of the data folder, folders too, as paths relative to it.
    Names Everything() const {
        Names names;
        for (const auto& entry : fs::recursive_directory_iterator(DataFolder()))
            names.push_back(fs::relative(entry.path(), DataFolder()).string());
        // Directory iteration has no fixed order, so the names are sorted before they are compared
        // with a list.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path _sandbox;
};

TEST_F(FileSystemTest, WrittenBytesReadBackAndMissingFoldersAreCreated) {
    // The length of 12 carries the text past its zero byte. The line break and the 0xff byte show
    // that nothing is translated or decoded on the way.
    const std::string bytes("line\r\n\0\xff end", 12);

    ASSERT_TRUE(FileSystem::WriteAllText("Save/slot/main", bytes));

    EXPECT_EQ(FileSystem::ReadAllText("Save/slot/main"), bytes);
    EXPECT_TRUE(FileSystem::Exists("Save/slot"));
    EXPECT_TRUE(FileSystem::Exists("Save/slot/main"));
    EXPECT_EQ(Everything(), (Names{"Save", "Save/slot", "Save/slot/main"}));
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(FileSystemTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    // The longer text comes first, so a write that did not shorten the file would leave its tail
    // behind "short".
    ASSERT_TRUE(FileSystem::WriteAllText("profile.json", "a much longer first content"));
    ASSERT_TRUE(FileSystem::WriteAllText("profile.json", "short"));
    ASSERT_TRUE(FileSystem::WriteAllText("empty", ""));

    EXPECT_EQ(FileSystem::ReadAllText("profile.json"), "short");
    EXPECT_EQ(FileSystem::ReadAllText("empty"), "");
    EXPECT_EQ(Everything(), (Names{"empty", "profile.json"}));
}

TEST_F(FileSystemTest, WriteRemovesTheTemporaryFilesThatInterruptedWritesOfTheSameFileLeft) {
    // What a write killed before its rename leaves, beside look-alikes that belong to others.
    const Names stale{"Save/main.tmp-a1B2c3", "Save/main.tmp-ZZ9900"};
    // Leftovers are recognised by the file's exact name, ".tmp-" and exactly six letters or
    // digits. These names miss by belonging to another file, by having five or seven characters,
    // or by containing an underscore.
    const Names kept{"Save/main.new.tmp-a1B2c3", "Save/main.tmp-a1B2c",   "Save/main.tmp-a1B2c3d",
                     "Save/main.tmp-a1B2c_",     "Save/other.tmp-a1B2c3", "Save/xmain.tmp-a1B2c3"};
    for (const std::string& name : stale) ASSERT_TRUE(FileSystem::WriteAllText(name, "left over"));
    for (const std::string& name : kept) ASSERT_TRUE(FileSystem::WriteAllText(name, "someone's"));
    // "folder" also has six letters, so this name fits the pattern and is spared only because it
    // is a folder.
    fs::create_directories(DataFolder() / "Save/main.tmp-folder" / "inside");

    ASSERT_TRUE(FileSystem::WriteAllText("Save/main", "new"));

    Names expected = kept;
    // Everything() lists folders too, so they belong in the expected names; the two stale files
    // are absent.
    expected.insert(expected.end(), {"Save", "Save/main", "Save/main.tmp-folder", "Save/main.tmp-folder/inside"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Everything(), expected);
    EXPECT_EQ(FileSystem::ReadAllText("Save/main"), "new");
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(FileSystemTest, FailedWriteLeavesWhatWasThereAndNoTemporaryFile) {
    ASSERT_TRUE(FileSystem::WriteAllText("slot/keep", "kept"));
    ASSERT_TRUE(FileSystem::WriteAllText("plain", "plain file"));
    struct Case {
        const char* path;
        const char* why;
    };
    const Case cases[] = {
        {"slot", "the target is a folder"},
        {"plain/child", "a part of the path is a file"},
        {"slot/", "the path names a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Clearing the log for each case makes the single error below belong to this write.
        log().Clear();

        EXPECT_FALSE(FileSystem::WriteAllText(c.path, "new"));

        EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);
        EXPECT_EQ(FileSystem::ReadAllText("slot/keep"), "kept");
        EXPECT_EQ(FileSystem::ReadAllText("plain"), "plain file");
        // The full listing would also show a temporary file or a folder created before the write
        // failed.
        EXPECT_EQ(Everything(), (Names{"plain", "slot", "slot/keep"}));
    }
}

TEST_F(FileSystemTest, PathsThatCouldLeaveTheDataFolderAreRefused) {
    // Paths are judged by their parts and not by where they lead: "a/./../b" would end inside the
    // data folder and is refused all the same. The length of 16 keeps the text after the zero
    // byte, which a C function would not see, taking the path for "a".
    const std::string paths[] = {"/tmp/outside", "../outside", "a/../../outside",
                                 "a/..",         "..",         std::string("a\0/../../outside", 16),
                                 "a/./../b"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        log().Clear();

        EXPECT_FALSE(FileSystem::WriteAllText(path, "escaped"));
        EXPECT_EQ(FileSystem::ReadAllText(path), std::nullopt);
        EXPECT_FALSE(FileSystem::Exists(path));
        EXPECT_FALSE(FileSystem::CreateDirectory(path));
        EXPECT_FALSE(FileSystem::Delete(path));
        EXPECT_TRUE(FileSystem::ListFiles(path).empty());
        // The source does not exist either, but the message checked below names the target, so the
        // refused path is what gets reported.
        EXPECT_FALSE(FileSystem::Rename("inside", path));

        // One error for each of the seven calls above, including those whose empty result could
        // also mean a missing file.
        EXPECT_EQ(log().Messages(LogLevel::Error).size(), 7u);
    }
    EXPECT_EQ(log().Messages(LogLevel::Error).back(),
              R"(FileSystem.Rename: "a/./../b": refused: only relative paths inside the data folder are allowed)");
    EXPECT_TRUE(Everything().empty());
    EXPECT_FALSE(fs::exists(Sandbox() / "outside"));
    EXPECT_FALSE(fs::exists("/tmp/outside"));
}

TEST_F(FileSystemTest, NamesThatOnlyLookLikeParentFoldersAreAllowed) {
    // Only a part that is exactly ".." counts as the parent folder. Three dots, or two dots within
    // a longer name, are ordinary names.
    EXPECT_TRUE(FileSystem::WriteAllText("...", "dots"));
    EXPECT_TRUE(FileSystem::WriteAllText("..save/a..b", "name"));
    // A single dot as a part is accepted and disappears, so the file is listed as "here".
    EXPECT_TRUE(FileSystem::WriteAllText("./here", "here"));

    EXPECT_EQ(Everything(), (Names{"...", "..save", "..save/a..b", "here"}));
}

TEST_F(FileSystemTest, EveryCallFailsWhileTheDataFolderIsNotSet) {
    // Takes away the folder that the fixture set; the sandbox itself stays on disk.
    SetDataFolder("");

    EXPECT_FALSE(FileSystem::Exists("a"));
    EXPECT_EQ(FileSystem::ReadAllText("a"), std::nullopt);
    EXPECT_FALSE(FileSystem::WriteAllText("a", "text"));
    EXPECT_FALSE(FileSystem::Rename("a", "b"));
    EXPECT_FALSE(FileSystem::Delete("a"));
    EXPECT_FALSE(FileSystem::CreateDirectory("a"));
    EXPECT_TRUE(FileSystem::ListFiles("").empty());

    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 7u);
    EXPECT_EQ(log().Messages(LogLevel::Error).front(), R"(FileSystem.Exists: "a": the data folder is not set)");
    // With an empty base, "a" could have been taken relative to the working directory, so that
    // place is checked as well.
    EXPECT_FALSE(fs::exists("a"));
}

TEST_F(FileSystemTest, RenameReplacesTheTargetAndDeleteRemovesFiles) {
    ASSERT_TRUE(FileSystem::WriteAllText("main", "new save"));
    ASSERT_TRUE(FileSystem::WriteAllText("backup", "old save"));

    EXPECT_TRUE(FileSystem::Rename("main", "backup"));
    EXPECT_EQ(FileSystem::ReadAllText("backup"), "new save");
    EXPECT_FALSE(FileSystem::Exists("main"));

    EXPECT_TRUE(FileSystem::Delete("backup"));
    EXPECT_TRUE(FileSystem::Delete("backup"));  // already gone
    EXPECT_TRUE(Everything().empty());
    // Deleting a file that is already gone succeeds without a log entry, unlike the rename of a
    // missing file below.
    EXPECT_TRUE(log().Entries().empty());

    EXPECT_FALSE(FileSystem::Rename("missing", "other"));
    ASSERT_TRUE(FileSystem::CreateDirectory("Save"));
    // Delete does not remove folders, even an empty one like this.
    EXPECT_FALSE(FileSystem::Delete("Save"));
    EXPECT_EQ(log().Messages(LogLevel::Error), (Names{R"(FileSystem.Rename: "missing": it does not exist)",
                                                      R"(FileSystem.Delete: "Save": it is a folder)"}));
    EXPECT_TRUE(FileSystem::Exists("Save"));
}

TEST_F(FileSystemTest, ListFilesGivesTheSortedNamesOfFilesOnly) {
    ASSERT_TRUE(FileSystem::WriteAllText("Save/b", "2"));
    ASSERT_TRUE(FileSystem::WriteAllText("Save/a", "1"));
    ASSERT_TRUE(FileSystem::WriteAllText("Save/inner/c", "3"));
    ASSERT_TRUE(FileSystem::WriteAllText("top", "0"));

    // The names come without the folder in front, and neither the subfolder "inner" nor the file
    // in it is listed.
    EXPECT_EQ(FileSystem::ListFiles("Save"), (Names{"a", "b"}));
    // An empty path stands for the data folder itself, although the other calls need a name.
    EXPECT_EQ(FileSystem::ListFiles(""), (Names{"top"}));
    EXPECT_TRUE(FileSystem::ListFiles("Missing").empty());
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(FileSystemTest, ReadingAMissingFileIsQuietAndReadingAFolderIsAnError) {
    ASSERT_TRUE(FileSystem::CreateDirectory("Save/Deep"));

    EXPECT_EQ(FileSystem::ReadAllText("missing"), std::nullopt);
    // A missing file and a folder both read as nullopt, so only the log tells them apart.
    EXPECT_TRUE(log().Entries().empty());

    EXPECT_EQ(FileSystem::ReadAllText("Save"), std::nullopt);
    EXPECT_EQ(log().Messages(LogLevel::Error), (Names{R"(FileSystem.ReadAllText: "Save": it is a folder)"}));
}

}  // namespace
