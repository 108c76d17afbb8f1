/*
 * Checks the preference stores, one in memory and one backed by a JSON file, and the PlayerPrefs
 * facade over the current world's store. The file tests work in a fresh temporary folder: they
 * change values, save or destroy the store, then open a second store on the same path or read the
 * raw text to see what reached the disk. A value keeps the type it was set with, and this has to
 * survive the trip through the file. Tests that look at messages create the log capture before the
 * store, so that warnings from loading are caught too.
 */
#include "engine/platform/preferences.h"

#include "engine/platform/platform.h"
#include "engine/platform/player_prefs.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::JsonFilePreferenceStore;
using engine::LogLevel;
using engine::MemoryPreferenceStore;
using engine::PlayerPrefs;
using testing_support::WorldFixture;

// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder final {
public:
    TempFolder() {
        // The process id keeps test processes running side by side apart, and the counter keeps
        // folders within one process apart.
        static std::atomic<int> counter{0};
        _path = fs::temp_directory_path() /
                ("corvane-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears what an earlier process with the same id may have left. The folder itself is not
        // created here, which lets a test check that a store wrote nothing.
        fs::remove_all(_path);
    }
    ~TempFolder() {
        std::error_code ec;
        // The overload with an error code reports a file-system error instead of throwing it; an
        // exception leaving a destructor would end the test program.
        fs::remove_all(_path, ec);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// Binary mode, here and in WriteFile, compares the bytes as they are on disk. A file that cannot
// be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The unnamed stream is destroyed at the end of the statement, so the text is flushed and the
    // file closed before a store opens it.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(MemoryPreferenceStoreTest, EachKeyKeepsItsTypeAndOtherTypesReadTheDefault) {
    MemoryPreferenceStore store;
    store.SetInt("level", 7);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "Tank");

    EXPECT_EQ(store.GetInt("level", -1), 7);
    // Getters do not convert: to the string and float getters the int 7 looks like a missing key.
    EXPECT_EQ(store.GetString("level", "none"), "none");
    EXPECT_EQ(store.GetFloat("level", -1.0f), -1.0f);
    EXPECT_EQ(store.GetFloat("volume", 0.0f), 0.25f);
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetString("name", ""), "Tank");
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetInt("missing", 3), 3);

    // A setter of another type replaces the value and its type.
    store.SetString("level", "eight");
    EXPECT_EQ(store.GetInt("level", -1), -1);
    EXPECT_EQ(store.GetString("level", ""), "eight");
}

TEST(MemoryPreferenceStoreTest, DeleteKeyAndDeleteAllRemoveValues) {
    MemoryPreferenceStore store;
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
}

TEST(MemoryPreferenceStoreTest, NonFiniteFloatIsRefusedWithAWarning) {
    testing_support::LogCapture log;
    MemoryPreferenceStore store;
    // A good value goes in first, so that the read below can tell a refused write from one that
    // overwrote or erased the key.
    store.SetFloat("volume", 0.5f);
    store.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store.GetFloat("volume", 0.0f), 0.5f);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              std::vector<std::string>{"PlayerPrefs: \"volume\" not stored: nan is not a finite number"});
}

TEST(JsonFilePreferenceStoreTest, SavedValuesReadBackWithTheirTypes) {
    TempFolder folder;
    const fs::path path = folder.Path() / "nested" / "prefs.json";  // the folders do not exist yet
    {
        JsonFilePreferenceStore store(path);
        store.SetInt("__coin", 12);
        store.SetInt("negative", -3);
        store.SetFloat("volume", 0.1f);
        store.SetFloat("whole", 2.0f);
        // Quotes need escaping in JSON, and c3 a9 is a two-byte UTF-8 character; both must come
        // back unchanged.
        store.SetString("didu", "abc \"quoted\" \xc3\xa9");
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    JsonFilePreferenceStore reread(path);
    EXPECT_EQ(reread.GetInt("__coin", 0), 12);
    EXPECT_EQ(reread.GetInt("negative", 0), -3);
    // 0.1 has no exact binary form, so plain equality shows that the file holds enough digits to
    // give back the same float.
    EXPECT_EQ(reread.GetFloat("volume", 0.0f), 0.1f);
    EXPECT_EQ(reread.GetFloat("whole", 0.0f), 2.0f);  // written with a decimal point, so still a float
    EXPECT_EQ(reread.GetInt("whole", -1), -1);
    EXPECT_EQ(reread.GetString("didu", ""), "abc \"quoted\" \xc3\xa9");
}

TEST(JsonFilePreferenceStoreTest, SaveLeavesNoTemporaryFileBehind) {
    TempFolder folder;
    const fs::path path = folder.Path() / "prefs.json";
    // With a file already there, saving is a replacement, and the old member has to be carried
    // over beside the new one.
    WriteFile(path, R"({"old": 1})");
    JsonFilePreferenceStore store(path);
    store.SetInt("new", 2);
    ASSERT_TRUE(store.Save());

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.json"});
    // Pins the layout: members sorted by name, two spaces of indent and a final newline.
    EXPECT_EQ(ReadFile(path), "{\n  \"new\": 2,\n  \"old\": 1\n}\n");
}

TEST(JsonFilePreferenceStoreTest, MissingFileStartsEmptyWithoutAWarning) {
    testing_support::LogCapture log;
    TempFolder folder;
    JsonFilePreferenceStore store(folder.Path() / "prefs.json");
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(fs::exists(folder.Path()));  // nothing written without a change
}

TEST(JsonFilePreferenceStoreTest, UnparseableFileIsKeptAsideAndTheStoreStartsEmptyWithOneWarning) {
    struct Case {
        const char* why;
        const char* text;
    };
    const Case cases[] = {
        {"broken JSON", "{\"coin\": 5,"},
        {"empty file", ""},
        {"not an object", "[1, 2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The capture and the folder are new for each case, so the single expected warning belongs
        // to this case alone.
        testing_support::LogCapture log;
        TempFolder folder;
        const fs::path path = folder.Path() / "prefs.json";
        WriteFile(path, c.text);
        JsonFilePreferenceStore store(path);
        EXPECT_FALSE(store.HasKey("coin"));
        const fs::path aside = path.string() + ".damaged";
        EXPECT_EQ(log.Messages(LogLevel::Warning),
                  std::vector<std::string>{"PlayerPrefs: cannot parse \"" + path.string() +
                                           "\" as a JSON object; kept it as \"" + aside.string() +
                                           "\"; starting with no stored preferences"});
        // What the file held survives the next save.
        store.SetInt("coin", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(ReadFile(aside), c.text);
    }
}

TEST(JsonFilePreferenceStoreTest, MembersOfOtherTypesAreSkippedWithAWarning) {
    testing_support::LogCapture log;
    TempFolder folder;
    const fs::path path = folder.Path() / "prefs.json";
    // A boolean matches none of the stored types, and 3000000000 is above the int maximum of
    // 2147483647. Each is dropped with its own warning while "ok" still loads.
    WriteFile(path, R"({"ok": 1, "flag": true, "big": 3000000000})");
    JsonFilePreferenceStore store(path);
    EXPECT_EQ(store.GetInt("ok", 0), 1);
    EXPECT_FALSE(store.HasKey("flag"));
    EXPECT_FALSE(store.HasKey("big"));
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
}

TEST(JsonFilePreferenceStoreTest, UnsavedChangesAreWrittenWhenTheStoreIsDestroyed) {
    TempFolder folder;
    const fs::path path = folder.Path() / "prefs.json";
    { JsonFilePreferenceStore(path).SetInt("__win", 4); }
    // The store above was a temporary, destroyed at the end of its statement without a call to
    // Save, so the 4 found here was written on destruction.
    EXPECT_EQ(JsonFilePreferenceStore(path).GetInt("__win", 0), 4);
}

TEST(JsonFilePreferenceStoreTest, SaveIntoAnUnwritablePlaceFailsWithAnError) {
    testing_support::LogCapture log;
    TempFolder folder;
    WriteFile(folder.Path() / "file", "x");
    // A regular file stands where the folder would have to be.
    JsonFilePreferenceStore store(folder.Path() / "file" / "prefs.json");
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    // A failed save keeps the change marked as unsaved, so it is not taken for written.
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

class PlayerPrefsTest : public WorldFixture {};

TEST_F(PlayerPrefsTest, FacadeUsesTheCurrentWorldsStore) {
    PlayerPrefs::SetInt("__coin", 5);
    EXPECT_EQ(world().System<engine::Platform>().Preferences().GetInt("__coin", 0), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("__coin"), 5);
    // The key holds an int, so the other getters fall back: to an empty string without a given
    // default, and to the given 1.5.
    EXPECT_EQ(PlayerPrefs::GetString("__coin"), "");
    EXPECT_EQ(PlayerPrefs::GetFloat("__coin", 1.5f), 1.5f);
    EXPECT_TRUE(PlayerPrefs::Save());

    // The platform takes ownership of the new store. The facade sees it at once, and no values are
    // carried over from the old one.
    world().System<engine::Platform>().SetPreferences(std::make_unique<MemoryPreferenceStore>());
    EXPECT_FALSE(PlayerPrefs::HasKey("__coin"));
}

}  // namespace
