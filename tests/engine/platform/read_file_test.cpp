/*
 * Checks a file reader that returns the bytes together with a failure kind and a message, under a
 * size bound. Tables of cases run it on real files, a folder, a pipe and Linux /proc entries. A
 * success carries the bytes and an empty message; a failure carries its reason and no bytes.
 */
#include "engine/platform/read_file.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::FileReadFailure;
using engine::ReadFileContents;
using testing_support::TempFolder;

class ReadFileTest : public testing::Test {
protected:
    // Writing the same name again truncates the earlier file, so the cases of a loop can share one
    // name. The stream is closed before the path is returned.
    fs::path Write(const std::string& name, const std::string& bytes) {
        const fs::path path = _folder.Path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    const fs::path& Folder() const { return _folder.Path(); }

private:
    TempFolder _folder{"corvane-read-file"};
};

TEST_F(ReadFileTest, GivesTheBytesUnchangedUpToTheBound) {
    // The explicit length keeps what follows the embedded zero byte; from the literal alone the
    // string would end after "b".
    const std::string bytes("a\r\nb\0c\xff\n", 8);
    struct Case {
        const char* why;
        std::string bytes;
        // The bound is inclusive: 8 bytes pass with a bound of 8, while the next test has 8 bytes
        // fail with a bound of 7.
        uintmax_t maxBytes;
    };
    const Case cases[] = {
        {"an empty file", "", 0},
        {"bytes that text mode would change", bytes, 1024},
        {"exactly as many bytes as allowed", bytes, bytes.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto contents = ReadFileContents(Write("file", c.bytes), c.maxBytes);

        EXPECT_TRUE(contents.Read());
        EXPECT_EQ(contents.failure, FileReadFailure::None);
        EXPECT_EQ(contents.bytes, c.bytes);
        EXPECT_EQ(contents.error, "");
    }
}

TEST_F(ReadFileTest, SaysWhyNothingWasRead) {
    Write("eight", "12345678");
    Write("plain", "text");
    fs::create_directory(Folder() / "folder");
    ASSERT_EQ(::mkfifo((Folder() / "pipe").c_str(), 0600), 0);
    struct Case {
        const char* why;
        fs::path path;
        uintmax_t maxBytes;
        FileReadFailure failure;
        std::string error;
    };
    // A path that leads through a regular file gives ENOTDIR and an absent name gives ENOENT; both
    // count as Missing.
    const Case cases[] = {
        {"nothing at the path", Folder() / "none", 1024, FileReadFailure::Missing, "it does not exist"},
        {"a file where a folder should be", Folder() / "plain" / "inner", 1024, FileReadFailure::Missing,
         "it does not exist"},
        {"a folder", Folder() / "folder", 1024, FileReadFailure::NotAFile, "it is a folder"},
        // Opening a pipe with no writer must neither block nor wait for bytes.
        {"a pipe", Folder() / "pipe", 1024, FileReadFailure::NotAFile, "it is not a regular file"},
        {"one byte over the bound", Folder() / "eight", 7, FileReadFailure::TooLarge, "it is larger than 7 bytes"},
        // The system gives this file's size as zero: the bound holds while reading too.
        {"a file whose size is not told", "/proc/self/status", 16, FileReadFailure::TooLarge,
         "it is larger than 16 bytes"},
        // Open succeeds, but reading at its start fails for every user, root too.
        {"a file that cannot be read", "/proc/self/mem", 1024, FileReadFailure::Unreadable,
         "cannot read it: Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto contents = ReadFileContents(c.path, c.maxBytes);

        EXPECT_FALSE(contents.Read());
        EXPECT_EQ(contents.failure, c.failure);
        EXPECT_EQ(contents.error, c.error);
        // Holds also where bytes could be read before the bound was passed, as with
        // /proc/self/status: no partial content is handed out.
        EXPECT_EQ(contents.bytes, "");
    }
}

TEST_F(ReadFileTest, AFileTheUserMayNotOpenIsUnreadable) {
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    const fs::path path = Write("locked", "secret");
    // Deleting a file needs write permission on its folder, not on the file, so the folder can
    // still be removed afterwards.
    fs::permissions(path, fs::perms::none);

    const auto contents = ReadFileContents(path);

    EXPECT_EQ(contents.failure, FileReadFailure::Unreadable);
    EXPECT_EQ(contents.error, "cannot read it: Permission denied");
    EXPECT_EQ(contents.bytes, "");
}

}  // namespace
