/*
 * Drives the save manager through saving, loading and recovery, with probe participants standing
 * in for game systems. A save gathers one text from each participant into a JSON document,
 * scrambles it unless in the editor, writes it beside the main file and then rotates the old main
 * file into the backup. A load goes the other way and falls back to the backup when the main file
 * is missing or damaged. The last part covers the same scrambling with the stored preferences
 * instead of files. Tests prepare files, flags and settings before the call, then compare disk,
 * log and received texts.
 */
#include "framework/save/save_manager.h"

#include "engine/content/json_record.h"
#include "engine/core/time.h"
#include "engine/platform/base64.h"
#include "engine/platform/player_prefs.h"
#include "tests/support/data_folder_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace save_probe {

// Its defaults give the text {"status":true,"level":1.0}, which the expected documents below rely
// on.
struct Volume {
    bool status = true;
    float level = 1.0f;
};
ENGINE_JSON_RECORD(Volume, status, level)

// A participant keeping a Volume; it records every text it is given and can be told to fail.
class Probe : public Mosskit::ISaveable {
public:
    explicit Probe(std::string key) : _key(std::move(key)) {}

    std::string SaveKey() const override { return _key; }
    bool DataChanged() const override { return changed; }
    void SetDataChanged(bool value) override { changed = value; }
    // Throws before any text exists, so the manager has no record to put in the document.
    std::string GetData() override {
        if (failGet) throw std::runtime_error("no record");
        return ToJson(record);
    }
    void SetData(const std::string& data) override {
        // Recorded before the possible throw, so a test also sees the text of a failed attempt.
        received.push_back(data);
        if (failSet && !data.empty()) throw std::runtime_error("bad record");
        // Reset first, so that the empty text means defaults and members from an earlier load do
        // not linger.
        record = Volume{};
        if (!data.empty()) FromJson(data, record);
    }
    void OnAllDataLoaded() override {
        // Counted before the throw: a failed first notification followed by a good one gives 2.
        ++notified;
        if (failFirstNotify && notified == 1) throw std::runtime_error("not ready");
    }

    Volume record;
    // The manager reads this to decide whether to save and sets it back to false after a
    // successful write.
    bool changed = false;
    bool failGet = false;
    bool failSet = false;  // on any text but ""
    bool failFirstNotify = false;
    std::vector<std::string> received;
    int notified = 0;

private:
    std::string _key;
};

// A participant that is also an engine component, so it can be destroyed while still registered.
class ProbeComponent final : public engine::Behaviour, public Probe {
public:
    ProbeComponent() : Probe("Component") {}
};

}  // namespace save_probe

namespace {

using Mosskit::SaveManager;
using save_probe::Probe;
using save_probe::ProbeComponent;
using Texts = std::vector<std::string>;
using engine::LogLevel;

// Paths are relative to the data folder. A save writes kMain; kBackup receives the main file that
// it replaces.
const std::string kMain = "Save/buvioxhhxodekdogcdvjmkgckon";
const std::string kBackup = "Save/_bupbooawakgonvrorxmfwwenqxf";
const std::string kRecord = R"({"status":true,"level":1.0})";
// Each member is a string that itself holds JSON, hence the escaped quotes. The members stand in
// the order of registration.
const std::string kDefaults = R"({"Alpha":"{\"status\":true,\"level\":1.0}","Beta":"{\"status\":true,\"level\":1.0}",)"
                              R"("Gamma":"{\"status\":true,\"level\":1.0}"})";
// Every probe at level 0.5.
const std::string kHalf = R"({"Alpha":"{\"status\":true,\"level\":0.5}","Beta":"{\"status\":true,\"level\":0.5}",)"
                          R"("Gamma":"{\"status\":true,\"level\":0.5}"})";

class SaveManagerTest : public testing_support::DataFolderFixture {
protected:
    SaveManagerTest() {
        manager = Spawn<SaveManager>("SaveManager");
        // The order matters: it fixes the order of the members in each expected document.
        for (Probe* probe : {&alpha, &beta, &gamma}) SaveManager::RegisterSaveData(probe);
        // Subscribed before any test body runs, so this handler comes ahead of those that tests
        // add.
        SaveManager::OnSave.Add([this](const std::string& text) { saved.push_back(text); });
    }

    // Repeats the manager's XOR independently: byte i is combined with key byte i modulo the key
    // length. Applying it twice gives the input back, so it serves both to prepare files and to
    // read them. The key must not be empty, or the modulo divides by zero.
    static std::string Scramble(std::string bytes) {
        const std::string key = kDeviceId;
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
        return bytes;
    }
    // The fallback turns a missing file into a failed comparison instead of an exception from the
    // optional.
    std::string MainText() const { return Scramble(ReadFile(kMain).value_or("<missing>")); }
    // Leaves the records and flags alone; only what the probes have logged starts afresh.
    void ClearReceived() {
        for (Probe* probe : {&alpha, &beta, &gamma}) {
            probe->received.clear();
            probe->notified = 0;
        }
    }

    Probe alpha{"Alpha"};
    Probe beta{"Beta"};
    Probe gamma{"Gamma"};
    SaveManager* manager = nullptr;
    Texts saved;  // every OnSave text
};

// Registers no participant, unlike SaveManagerTest.
class SaveManagerBareTest : public testing_support::DataFolderFixture {};

TEST_F(SaveManagerBareTest, WithoutParticipantsSaveWritesNothing) {
    auto* manager = Spawn<SaveManager>("SaveManager");
    int raised = 0;
    SaveManager::OnSave.Add([&](const std::string&) { ++raised; });

    EXPECT_FALSE(manager->Save());
    EXPECT_FALSE(FileExists("Save"));
    EXPECT_EQ(raised, 0);
}

TEST_F(SaveManagerTest, NothingChangedSavesNothing) {
    EXPECT_FALSE(manager->Save());
    EXPECT_FALSE(FileExists("Save"));
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(SaveManagerTest, OneChangedParticipantWritesAllThreeAndClearsEveryFlag) {
    // Only Beta changes, yet the document must carry the other two as well: a save is always the
    // whole state, not a difference.
    beta.record.level = 0.25f;
    beta.changed = true;

    EXPECT_TRUE(manager->Save());

    const std::string expected = R"({"Alpha":"{\"status\":true,\"level\":1.0}",)"
                                 R"("Beta":"{\"status\":true,\"level\":0.25}",)"
                                 R"("Gamma":"{\"status\":true,\"level\":1.0}"})";
    EXPECT_EQ(saved, Texts{expected});
    EXPECT_EQ(MainText(), expected);
    EXPECT_FALSE(alpha.changed);
    EXPECT_FALSE(beta.changed);
    EXPECT_FALSE(gamma.changed);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(SaveManagerTest, FirstSaveCreatesOnlyTheMainFileAndTheSecondPutsItInTheBackup) {
    alpha.changed = true;
    ASSERT_TRUE(manager->Save());
    EXPECT_TRUE(FileExists(kMain));
    EXPECT_FALSE(FileExists(kBackup));
    EXPECT_FALSE(FileExists(kMain + ".new"));
    // Kept as raw bytes, because rotation must pass the file on unchanged, still scrambled.
    const auto first = ReadFile(kMain);

    // The second document has to differ from the first, or the check that the main file changed
    // would prove nothing.
    alpha.record.status = false;
    alpha.changed = true;
    ASSERT_TRUE(manager->Save());

    EXPECT_EQ(ReadFile(kBackup), first);
    EXPECT_EQ(MainText(), saved.back());
    EXPECT_NE(ReadFile(kMain), first);
    EXPECT_FALSE(FileExists(kMain + ".new"));
}

TEST_F(SaveManagerTest, InTheEditorTheFileIsThePlainUtf8OfTheSavedText) {
    auto settings = DefaultSettings();
    settings.isEditor = true;
    ApplySettings(settings);
    alpha.changed = true;

    ASSERT_TRUE(manager->Save());

    EXPECT_EQ(ReadFile(kMain), saved.back());
}

TEST_F(SaveManagerTest, OnADeviceTheFileIsXoredWithTheIdentifierBytesAndXoringAgainRestoresIt) {
    alpha.changed = true;
    ASSERT_TRUE(manager->Save());

    const std::string bytes = ReadFile(kMain).value();
    // XOR works byte by byte, so the length stays the same.
    ASSERT_EQ(bytes.size(), saved.back().size());
    EXPECT_NE(bytes, saved.back());
    // The identifier's second 'i' is two UTF-8 bytes: byte 3 of the file is XORed with 0xC3.
    EXPECT_EQ(static_cast<unsigned char>(bytes[3] ^ saved.back()[3]), 0xC3);
    EXPECT_EQ(Scramble(bytes), saved.back());
}

TEST_F(SaveManagerTest, LoadUsesTheBackupWhenTheMainFileIsMissing) {
    // Only the backup exists. A missing main file is a normal case, so the load leaves no log
    // line.
    WriteFile(kBackup, Scramble(kHalf));

    manager->Load();

    EXPECT_EQ(beta.record.level, 0.5f);
    EXPECT_EQ(alpha.received, Texts{R"({"status":true,"level":0.5})"});
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(SaveManagerTest, LoadWithoutAnyFileGivesEveryoneTheEmptyTextAndNotifiesOnRequest) {
    manager->Load(true);
    for (Probe* probe : {&alpha, &beta, &gamma}) {
        SCOPED_TRACE(probe->SaveKey());
        EXPECT_EQ(probe->received, Texts{""});
        EXPECT_EQ(probe->notified, 1);
    }

    // The second load hands out the empty text again but does not notify, so the count stays at 1.
    manager->Load(false);
    EXPECT_EQ(alpha.received, (Texts{"", ""}));
    EXPECT_EQ(alpha.notified, 1);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(SaveManagerTest, LoadFromATextHandsEachParticipantItsMemberOrTheEmptyText) {
    const std::string half = R"({"status":true,"level":0.5})";
    struct Case {
        const char* why;
        std::optional<std::string> text;
        Texts alpha, beta, gamma;
        // Number of exception lines expected in the log; no other line may appear beside them.
        int exceptions;
    };
    // Trouble has two scopes. A missing or null member costs only its own participant, who gets
    // the empty text. A text that is no JSON object, or a member of the wrong type, spoils the
    // whole document: with "Beta":5 even Alpha's good "{}" is dropped and everyone gets the empty
    // text.
    const Case cases[] = {
        {"every member present", kHalf, {half}, {half}, {half}, 0},
        {"null counts as an empty document", std::nullopt, {""}, {""}, {""}, 0},
        {"the empty text gives no document, silently", std::string(), {""}, {""}, {""}, 0},
        {"no members", std::string("{}"), {""}, {""}, {""}, 0},
        {"a missing member",
         std::string(R"({"Alpha":"{\"status\":true,\"level\":0.5}","Gamma":"{\"status\":true,\"level\":0.5}"})"),
         {half},
         {""},
         {half},
         0},
        {"a null member",
         std::string(R"({"Alpha":"{\"status\":true,\"level\":0.5}","Beta":null,)"
                     R"("Gamma":"{\"status\":true,\"level\":0.5}"})"),
         {half},
         {""},
         {half},
         0},
        {"not JSON", std::string("not a document"), {""}, {""}, {""}, 1},
        {"not an object", std::string("[]"), {""}, {""}, {""}, 1},
        {"a member that is not a text", std::string(R"({"Alpha":"{}","Beta":5})"), {""}, {""}, {""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClearReceived();
        log().Clear();

        manager->Load(c.text, true);

        EXPECT_EQ(alpha.received, c.alpha);
        EXPECT_EQ(beta.received, c.beta);
        EXPECT_EQ(gamma.received, c.gamma);
        // Participants are notified even after an unusable text, since they then run from their
        // defaults.
        EXPECT_EQ(gamma.notified, 1);
        EXPECT_EQ(static_cast<int>(log().Messages(LogLevel::Exception).size()), c.exceptions);
        EXPECT_EQ(log().Entries().size(), static_cast<size_t>(c.exceptions));
    }
}

TEST_F(SaveManagerTest, OnSaveSubscriberThatThrowsIsLoggedAndTheSaveStillSucceeds) {
    int later = 0;
    // The fixture's handler runs before this one and has already kept the text; the one added
    // after it is never reached.
    SaveManager::OnSave.Add([](const std::string&) { throw std::runtime_error("upload failed"); });
    SaveManager::OnSave.Add([&](const std::string&) { ++later; });
    alpha.changed = true;

    EXPECT_TRUE(manager->Save());

    EXPECT_EQ(MainText(), saved.back());
    EXPECT_EQ(later, 0);  // the dispatch ends at the exception
    EXPECT_EQ(log().Messages(LogLevel::Exception), Texts{"Exception: upload failed"});
    // The write had succeeded before the handler threw, so the change counts as saved.
    EXPECT_FALSE(alpha.changed);
}

TEST_F(SaveManagerTest, FocusLossThenPauseSavesOnceAndAResumeRearms) {
    alpha.changed = true;
    world().SetApplicationFocus(false);
    EXPECT_EQ(saved.size(), 1u);

    // Flagged again on purpose: without a pending change, the pause would save nothing anyway and
    // the count of 1 would not show that it was skipped.
    alpha.changed = true;
    world().SetApplicationPause(true);
    EXPECT_EQ(saved.size(), 1u);  // the same trip to the background

    world().SetApplicationPause(false);
    world().SetApplicationFocus(true);
    // Alpha's flag is still set from the skipped pause, so this save needs no new change.
    world().SetApplicationPause(true);
    EXPECT_EQ(saved.size(), 2u);
}

TEST_F(SaveManagerTest, QuitSaves) {
    gamma.changed = true;
    world().Quit();
    // No record was altered, only a flag, so the text equals the defaults.
    EXPECT_EQ(saved, Texts{kDefaults});
}

TEST_F(SaveManagerTest, AutoSaveRunsEveryFiveSecondsOfRealTimeAndOnlyWhenChanged) {
    engine::Time::SetTimeScale(0.0f);  // game time stands still; the periodic save goes on
    Step();                            // first frame: the periodic save starts
    alpha.changed = true;

    // The period ends exactly on step 300: after 299 steps nothing is saved, and one more step
    // brings the save.
    Step(299);
    EXPECT_TRUE(saved.empty());
    Step();
    EXPECT_EQ(saved.size(), 1u);

    Step(300);  // nothing changed
    EXPECT_EQ(saved.size(), 1u);
    // A second write would have rotated the first file into the backup, so its absence shows that
    // no write took place.
    EXPECT_FALSE(FileExists(kBackup));

    beta.changed = true;
    Step(300);
    EXPECT_EQ(saved.size(), 2u);
}

TEST_F(SaveManagerTest, AutoSaveOffNeverSaves) {
    // Switched off before the first step, because the periodic save starts in the first frame.
    manager->_autoSave = false;
    alpha.changed = true;
    StepSeconds(20.0f);
    EXPECT_TRUE(saved.empty());
}

TEST_F(SaveManagerTest, FailedWriteReturnsFalseKeepsTheChangesRaisesOnSaveAndKeepsBothFiles) {
    // Two saves are needed to have both files: the first makes only the main file, the second
    // fills the backup.
    alpha.changed = true;
    ASSERT_TRUE(manager->Save());
    alpha.changed = true;
    ASSERT_TRUE(manager->Save());
    const auto main = ReadFile(kMain);
    const auto backup = ReadFile(kBackup);
    // A folder where the new file is to be written makes the write fail.
    std::filesystem::create_directories(DataFolder() / (kMain + ".new"));
    log().Clear();
    beta.record.level = 0.5f;
    beta.changed = true;

    EXPECT_FALSE(manager->Save());

    EXPECT_TRUE(beta.changed);
    // OnSave is raised even though the write fails, so its subscribers still get the third text.
    EXPECT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved.back().find(R"("Beta":"{\"status\":true,\"level\":0.5}")") != std::string::npos, true);
    // The new document goes to the ".new" path first, so a failure there leaves both older files
    // as they were.
    EXPECT_EQ(ReadFile(kMain), main);
    EXPECT_EQ(ReadFile(kBackup), backup);
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (Texts{"FileSystem.WriteAllText: \"Save/buvioxhhxodekdogcdvjmkgckon.new\": a folder is in the way",
                     "[SaveManager] Cannot write the save file \"Save/buvioxhhxodekdogcdvjmkgckon.new\""}));

    // The next save retries the pending change.
    std::filesystem::remove(DataFolder() / (kMain + ".new"));
    // No probe is flagged anew; the flag that Beta kept from the failed save is what makes this
    // one run.
    EXPECT_TRUE(manager->Save());
    EXPECT_FALSE(beta.changed);
    EXPECT_EQ(MainText(), saved.back());
    // The backup now holds the main file from before the failure, so the failed attempt cost no
    // rotation.
    EXPECT_EQ(ReadFile(kBackup), main);
}

TEST_F(SaveManagerTest, FileWhereTheSaveFolderBelongsFailsTheSave) {
    WriteFile("Save", "not a folder");
    alpha.changed = true;

    EXPECT_FALSE(manager->Save());

    EXPECT_TRUE(alpha.changed);
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_EQ(ReadFile("Save"), "not a folder");
    // Counts the manager's line alone, so further lines about the same failure do not matter here.
    EXPECT_EQ(log().Count("[SaveManager] Cannot write the save file \"Save/buvioxhhxodekdogcdvjmkgckon.new\""), 1);
}

TEST_F(SaveManagerTest, EmptyDeviceIdentifierFailsTheSaveWithoutTouchingAFileAndTheLoadGivesDefaults) {
    // Scrambled with the normal identifier, so the file itself is sound and only the missing key
    // stops the load below.
    WriteFile(kMain, Scramble(kHalf));
    const auto main = ReadFile(kMain);
    auto settings = DefaultSettings();
    settings.deviceUniqueIdentifier = "";
    ApplySettings(settings);
    alpha.changed = true;
    const std::string error = "[SaveManager] The device identifier is empty: the save data cannot be scrambled";

    EXPECT_FALSE(manager->Save());
    EXPECT_TRUE(alpha.changed);
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_EQ(ReadFile(kMain), main);
    EXPECT_FALSE(FileExists(kBackup));
    EXPECT_FALSE(FileExists(kMain + ".new"));
    // A single line for the whole save: it stops before the folder or any file is touched.
    EXPECT_EQ(log().Messages(), Texts{error});

    manager->Load();
    EXPECT_EQ(beta.received, Texts{""});
    // One line from the save and one from the load.
    EXPECT_EQ(log().Count(error), 2);
}

TEST_F(SaveManagerTest, UnreadableMainFileLoadsTheBackupAndTheNextSaveDoesNotPutItInTheBackup) {
    WriteFile(kBackup, Scramble(kHalf));
    // Written without scrambling; undoing the XOR on it gives bytes that are no document.
    WriteFile(kMain, "damaged");
    const auto backup = ReadFile(kBackup);

    manager->Load();

    EXPECT_EQ(beta.record.level, 0.5f);
    EXPECT_EQ(log().Messages(LogLevel::Exception).size(), 1u);
    log().Clear();

    alpha.changed = true;
    ASSERT_TRUE(manager->Save());
    // The save reads the main file back before rotating it. Otherwise the damaged file would
    // overwrite the only good backup.
    EXPECT_EQ(ReadFile(kBackup), backup);
    EXPECT_EQ(MainText(), saved.back());
    EXPECT_EQ(log().Messages(LogLevel::Warning),
              Texts{"[SaveManager] The save file \"Save/buvioxhhxodekdogcdvjmkgckon\" does not read back; it is "
                    "replaced and the backup is kept"});

    // Once the main file reads back, rotation resumes.
    const auto main = ReadFile(kMain);
    // Rotation needs another save, and a save needs a flagged change.
    alpha.changed = true;
    ASSERT_TRUE(manager->Save());
    EXPECT_EQ(ReadFile(kBackup), main);
}

// The document still parses, but Beta's record does not: a damaged byte inside it.
const std::string kDamagedBeta =
    R"({"Alpha":"{\"status\":true,\"level\":0.25}","Beta":"{\"status\":true,\"level\":0.2x}",)"
    R"("Gamma":"{\"status\":true,\"level\":0.25}"})";
// The line names the file and the record, so the damage can be traced to one participant.
const std::string kDamagedBetaError =
    "[SaveManager] The save file \"Save/buvioxhhxodekdogcdvjmkgckon\" holds a damaged \"Beta\" record";

TEST_F(SaveManagerTest, MainFileWithADamagedRecordLoadsTheBackupAndTheNextSaveKeepsTheBackup) {
    WriteFile(kMain, Scramble(kDamagedBeta));
    WriteFile(kBackup, Scramble(kHalf));
    const auto backup = ReadFile(kBackup);

    manager->Load();

    // Alpha and Gamma are intact in the main file at 0.25, yet they too get 0.5 from the backup. A
    // file is taken as a whole, so records from two different saves are not mixed.
    for (Probe* probe : {&alpha, &beta, &gamma}) {
        SCOPED_TRACE(probe->SaveKey());
        EXPECT_EQ(probe->received, Texts{R"({"status":true,"level":0.5})"});
    }
    EXPECT_EQ(log().Messages(), Texts{kDamagedBetaError});
    log().Clear();

    beta.changed = true;
    ASSERT_TRUE(manager->Save());
    EXPECT_EQ(ReadFile(kBackup), backup);
    // The backup's records were loaded, so flagging Beta without altering it writes the 0.5
    // document back.
    EXPECT_EQ(MainText(), kHalf);
    EXPECT_EQ(log().Messages(LogLevel::Warning),
              Texts{"[SaveManager] The save file \"Save/buvioxhhxodekdogcdvjmkgckon\" does not read back; it is "
                    "replaced and the backup is kept"});
}

TEST_F(SaveManagerTest, DamagedRecordWithoutAReadableBackupLeavesTheOtherRecordsTheirs) {
    WriteFile(kMain, Scramble(kDamagedBeta));
    // Scrambled properly, so it decodes to the word itself, which is not JSON. With no whole file
    // left, the load returns to the main file and uses what it can.
    WriteFile(kBackup, Scramble("damaged"));

    manager->Load();

    EXPECT_EQ(alpha.record.level, 0.25f);
    EXPECT_EQ(beta.received, Texts{R"({"status":true,"level":0.2x})"});  // its own text: it decides
    // Level 1.0 is the default: SetData had reset the record before it met the unreadable number.
    EXPECT_EQ(beta.record.level, 1.0f);
    EXPECT_EQ(gamma.record.level, 0.25f);
    EXPECT_EQ(log().Messages(LogLevel::Error), Texts{kDamagedBetaError});
    EXPECT_EQ(log().Messages(LogLevel::Exception).size(), 1u);  // the backup is not a document
}

TEST_F(SaveManagerTest, LoadWholeFileLoadsOnlyAFileThatReadsBackWholeAndReturnsItsText) {
    struct Case {
        const char* why;
        std::optional<std::string> main;
        std::optional<std::string> backup;
        std::optional<std::string> loaded;  // the document loaded; none: nothing is
    } cases[] = {
        {"the main file", kHalf, kDefaults, kHalf},
        {"the backup when the main file is missing", std::nullopt, kHalf, kHalf},
        {"the backup when the main file holds a damaged record", kDamagedBeta, kHalf, kHalf},
        {"no file", std::nullopt, std::nullopt, std::nullopt},
        {"only a damaged record and a file that is not a document", kDamagedBeta, "damaged", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case starts without a save folder, so files of the case before cannot be picked up.
        std::filesystem::remove_all(DataFolder() / "Save");
        if (c.main) WriteFile(kMain, Scramble(*c.main));
        if (c.backup) WriteFile(kBackup, Scramble(*c.backup));
        ClearReceived();

        // Stricter than Load: when no file is whole it returns nothing, and participants get
        // neither a text nor a notification, not even the empty text.
        EXPECT_EQ(manager->LoadWholeFile(true), c.loaded);

        // Each case that loads at all loads kHalf, so one expected record serves for them all.
        const Texts received = c.loaded ? Texts{R"({"status":true,"level":0.5})"} : Texts{};
        for (Probe* probe : {&alpha, &beta, &gamma}) {
            SCOPED_TRACE(probe->SaveKey());
            EXPECT_EQ(probe->received, received);
            EXPECT_EQ(probe->notified, c.loaded ? 1 : 0);
        }
    }
}

TEST_F(SaveManagerTest, SaveRemovesTheTemporaryFileThatAKilledSaveLeft) {
    // The name is the ".new" path with a further ending, so it is not the file that the save
    // itself writes to.
    const std::string leftOver = kMain + ".new.tmp-Qx81bZ";
    WriteFile(leftOver, "half a save");
    alpha.changed = true;

    ASSERT_TRUE(manager->Save());

    EXPECT_FALSE(FileExists(leftOver));
    EXPECT_EQ(MainText(), saved.back());
}

TEST_F(SaveManagerTest, ParticipantThatThrowsWhileLoadingStartsFromDefaultsAndTheOthersLoad) {
    beta.failSet = true;
    gamma.failFirstNotify = true;
    const std::string half = R"({"status":true,"level":0.5})";

    // Beta fails while taking its text, Gamma only later, when notified. Both are then given the
    // empty text, while Alpha keeps what it loaded.
    manager->Load(kHalf, true);

    EXPECT_EQ(alpha.record.level, 0.5f);
    EXPECT_EQ(beta.received, (Texts{half, ""}));
    EXPECT_EQ(beta.record.level, 1.0f);
    EXPECT_EQ(gamma.received, (Texts{half, ""}));  // reset after its failed notification
    EXPECT_EQ(gamma.record.level, 1.0f);
    EXPECT_EQ(alpha.notified, 1);
    // Beta was reset before the notifications began, so one is enough.
    EXPECT_EQ(beta.notified, 1);
    EXPECT_EQ(gamma.notified, 2);  // notified again from its defaults
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (Texts{"[SaveManager] Beta.SetData failed: bad record; it starts from its defaults",
                     "[SaveManager] Gamma.OnAllDataLoaded failed: not ready; it starts from its defaults"}));
}

TEST_F(SaveManagerTest, ParticipantThatCannotGiveItsRecordFailsTheSaveAndKeepsTheChanges) {
    // Gamma has no change of its own, but a save asks everyone for a record. Without Gamma's the
    // document would be incomplete, so nothing is written.
    gamma.failGet = true;
    alpha.changed = true;

    EXPECT_FALSE(manager->Save());

    EXPECT_TRUE(alpha.changed);
    EXPECT_FALSE(FileExists("Save"));
    // OnSave stays silent here, unlike after a failed write, because there is no finished text to
    // pass on.
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(log().Messages(LogLevel::Error), Texts{"[SaveManager] no record"});
}

TEST_F(SaveManagerTest, RegisteringAgainUnderAKeyReplacesTheParticipantInItsFirstPlace) {
    Probe replacement("Alpha");
    replacement.record.level = 0.75f;
    // Only the replacement is flagged. If the manager still asked the first Alpha, it would find
    // no change and not save.
    replacement.changed = true;
    SaveManager::RegisterSaveData(&replacement);
    // A null participant is refused with a log line, and the three registered ones stay.
    SaveManager::RegisterSaveData(nullptr);

    ASSERT_TRUE(manager->Save());

    EXPECT_EQ(saved.back(), R"({"Alpha":"{\"status\":true,\"level\":0.75}","Beta":"{\"status\":true,\"level\":1.0}",)"
                            R"("Gamma":"{\"status\":true,\"level\":1.0}"})");
    EXPECT_FALSE(replacement.changed);
    EXPECT_EQ(log().Messages(), Texts{"SaveManager.RegisterSaveData: the participant is null"});
}

TEST_F(SaveManagerTest, DestroyedParticipantDropsOutOfSavesAndLoads) {
    auto* component = Spawn<ProbeComponent>("Probe");
    SaveManager::RegisterSaveData(component);
    alpha.changed = true;
    ASSERT_TRUE(manager->Save());
    // Shows that the component really took part, so its later absence means something.
    EXPECT_NE(saved.back().find("\"Component\":"), std::string::npos);

    // It is destroyed without being unregistered; the manager has to notice by itself before the
    // next save calls it.
    engine::Destroy(component->gameObject());
    Step();
    alpha.changed = true;
    ASSERT_TRUE(manager->Save());
    EXPECT_EQ(saved.back(), kDefaults);
    manager->Load();
    EXPECT_EQ(alpha.received, Texts{kRecord});
}

}  // namespace

namespace Mosskit {

// Reaches the manager's stored-preferences variant, which nothing in the app calls.
class SaveManagerPreferencesTest : public testing_support::DataFolderFixture {
protected:
    // Store and Restore only forward to the manager, so test bodies, which are classes derived
    // from this one, need not call those members themselves.
    bool Store(std::string data) { return manager->SaveToPlayerPrefs(std::move(data)); }
    std::optional<std::string> Restore() { return manager->LoadFromPlayerPrefs(); }
    void SetDeviceIdentifier(std::string identifier, bool isEditor = false) {
        // Starts from the default settings each time, so an editor flag set by an earlier call
        // does not stay on.
        auto settings = DefaultSettings();
        settings.deviceUniqueIdentifier = std::move(identifier);
        settings.isEditor = isEditor;
        ApplySettings(settings);
    }

    // Initialised after the base class is constructed, so the fixture's world is there for Spawn.
    SaveManager* manager = Spawn<SaveManager>("SaveManager");
};

namespace {

using engine::PlayerPrefs;
using Texts = std::vector<std::string>;

// The same name as that of the main save file, without the folder.
const std::string kKey = "buvioxhhxodekdogcdvjmkgckon";
// No participant is registered in these tests; the text is stored and restored as it is.
const std::string kDocument = R"({"Alpha":"{\"status\":true,\"level\":0.5}"})";

TEST_F(SaveManagerPreferencesTest, StoredValueIsTheBase64OfTheScrambledBytesAndLoadsBack) {
    struct Case {
        const char* why;
        bool isEditor;
        std::string identifier;
        std::string bytes;  // what the Base64 text holds
    };
    const Case cases[] = {
        {"on a device the bytes are XORed with the identifier's bytes", false, "ab",
         [] {
             std::string bytes = kDocument;
             // The two key bytes alternate. The document starts with { and a quote: 0x7B ^ 0x61 =
             // 0x1A, then 0x22 ^ 0x62 = 0x40.
             for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ "ab"[i % 2]);
             return bytes;
         }()},
        {"in the editor the bytes are the plain text", true, "ab", kDocument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SetDeviceIdentifier(c.identifier, c.isEditor);

        ASSERT_TRUE(Store(kDocument));

        EXPECT_EQ(PlayerPrefs::GetString(kKey), engine::Base64Encode(c.bytes));
        EXPECT_EQ(Restore(), kDocument);
    }
    // This variant keeps its data in the preferences alone and makes no save folder.
    EXPECT_FALSE(FileExists("Save"));
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(SaveManagerPreferencesTest, MissingOrEmptyValueLoadsNothingWithoutALogLine) {
    // The key was never set here; below it holds an empty text. Both mean that there is no save
    // yet, which is no error.
    EXPECT_EQ(Restore(), std::nullopt);
    PlayerPrefs::SetString(kKey, "");
    EXPECT_EQ(Restore(), std::nullopt);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(SaveManagerPreferencesTest, ValueThatIsNotBase64FailsTheLoadWithAnErrorOnTheManager) {
    // The blank and the exclamation mark are outside the Base64 alphabet, so decoding fails before
    // any unscrambling.
    PlayerPrefs::SetString(kKey, "not Base64!");

    EXPECT_EQ(Restore(), std::nullopt);

    EXPECT_EQ(log().Messages(engine::LogLevel::Error), Texts{"[SaveManager] The stored save data is not Base64 text"});
}

TEST_F(SaveManagerPreferencesTest, EmptyDeviceIdentifierFailsStoreAndLoadEachWithItsErrorLine) {
    // Valid Base64, so the load below can fail only for want of an identifier. It also shows that
    // the failed store leaves the earlier value in place.
    const std::string stored = engine::Base64Encode("earlier");
    PlayerPrefs::SetString(kKey, stored);
    SetDeviceIdentifier("");

    EXPECT_FALSE(Store(kDocument));
    EXPECT_EQ(PlayerPrefs::GetString(kKey), stored);
    EXPECT_EQ(Restore(), std::nullopt);

    // The store's line has no context; the load's names the manager.
    const std::string reason = "The device identifier is empty: the save data cannot be scrambled";
    EXPECT_EQ(log().Messages(engine::LogLevel::Error), (Texts{reason, "[SaveManager] " + reason}));
}

}  // namespace
}  // namespace Mosskit
