// The whole save document as the game writes it: the profile and the sound and vibration
// settings, in the game's registration order.

#include "framework/save/save_manager.h"
#include "tests/support/data_folder_fixture.h"
#include "tests/support/save_participants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mosskit::SaveManager;

class SaveDocumentTest : public testing_support::DataFolderFixture {
protected:
    SaveDocumentTest() {
        SaveManager::OnSave.Add([this](const std::string& text) { saved.push_back(text); });
    }

    SaveManager* manager = Spawn<SaveManager>("SaveManager");
    testing_support::SaveParticipants participants;
    Corvane::UserData* profile = participants.profile;
    Mosskit::SoundManager* sound = participants.sound;
    Mosskit::VibrationManager* vibration = participants.vibration;
    std::vector<std::string> saved;
};

TEST_F(SaveDocumentTest, FirstStartWritesTheFreshProfileAndTheDefaultSettings) {
    manager->Load();
    ASSERT_TRUE(profile->DataChanged());

    ASSERT_TRUE(manager->Save());

    const std::string expected =
        R"({"UserData":"{\"lastCheckDay\":-1,\"levelIndex\":0,\"tankIndex\":0,\"currency\":0,\"upgradeLevel\":1,)"
        R"(\"upgradeProgress\":0,\"tutorialState\":0,\"tankColorIndex\":0,\"tankColorUnlockedIndexes\":[0],)"
        R"(\"tankDecalIndex\":0,\"tankDecalUnlockedIndexes\":[0]}",)"
        R"("SoundManager":"{\"musicStatus\":true,\"sfxStatus\":true,\"musicVolume\":1.0,\"sfxVolume\":1.0}",)"
        R"("VibrationManager":"{\"status\":true}"})";
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], expected);
    EXPECT_FALSE(profile->DataChanged());
}

TEST_F(SaveDocumentTest, SavedProfileComesBackFromTheFileWithTheShownMoneySynchronised) {
    manager->Load();
    profile->SetLevelIndex(4);
    profile->AddCurrency(250);
    profile->UnlockTankColor(3);
    sound->SetMusicVolume(0.5f);
    vibration->SetStatus(false);
    ASSERT_TRUE(manager->Save());

    profile->SetLevelIndex(0);
    profile->SetCurrency(0);
    sound->SetData("");
    vibration->SetData("");
    manager->Load();

    EXPECT_EQ(profile->LevelIndex(), 4);
    EXPECT_EQ(profile->Currency(), 250);
    EXPECT_EQ(profile->DisplayCurrency(), 250);
    EXPECT_TRUE(profile->IsTankColorUnlocked(3));
    EXPECT_EQ(sound->MusicVolume(), 0.5f);
    EXPECT_FALSE(vibration->Status());
    // The pending changes made after the save stay marked: loading does not clear them.
    EXPECT_TRUE(profile->DataChanged());
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(SaveDocumentTest, DamagedByteInTheSavedProfileLoadsTheProgressFromTheBackupAndKeepsIt) {
    const std::string mainFile = "Save/buvioxhhxodekdogcdvjmkgckon";
    const std::string backupFile = "Save/_bupbooawakgonvrorxmfwwenqxf";
    manager->Load();
    profile->SetLevelIndex(4);
    profile->AddCurrency(250);
    ASSERT_TRUE(manager->Save());
    profile->UnlockTankColor(3);
    ASSERT_TRUE(manager->Save());  // the first save is now the backup
    const auto backup = ReadFile(backupFile);
    // One byte inside the profile's record goes bad; the document around it still parses. The file
    // is XORed bytewise, so flipping a bit of the file flips the same bit of the text.
    std::string damaged = ReadFile(mainFile).value();
    const std::string field = R"(\"levelIndex\":)";
    const size_t found = saved.back().find(field + "4");
    ASSERT_NE(found, std::string::npos);
    const size_t digit = found + field.size();
    damaged[digit] = static_cast<char>(damaged[digit] ^ 0x40);  // '4' reads 't'
    WriteFile(mainFile, damaged);
    log().Clear();

    manager->Load();

    EXPECT_EQ(profile->LevelIndex(), 4);
    EXPECT_EQ(profile->Currency(), 250);
    EXPECT_FALSE(profile->IsTankColorUnlocked(3));  // made after the backup
    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              std::vector<std::string>{"[SaveManager] The save file \"Save/buvioxhhxodekdogcdvjmkgckon\" holds a "
                                       "damaged \"UserData\" record"});

    profile->CheckNewDay();  // the backup was saved before any new-day check: this marks it changed
    ASSERT_TRUE(profile->DataChanged());
    ASSERT_TRUE(manager->Save());
    EXPECT_EQ(ReadFile(backupFile), backup);
    profile->SetLevelIndex(0);
    manager->Load();
    EXPECT_EQ(profile->LevelIndex(), 4);
}

}  // namespace
