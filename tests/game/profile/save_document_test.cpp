// The whole save document as the game writes it: the profile with records shaped like the sound
// and vibration settings, in the game's registration order.

#include "engine/content/json_record.h"
#include "framework/save/save_manager.h"
#include "game/profile/user_data.h"
#include "tests/support/data_folder_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace save_document_probe {

struct SoundSave {
    bool musicStatus = true;
    bool sfxStatus = true;
    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;
};
ENGINE_JSON_RECORD(SoundSave, musicStatus, sfxStatus, musicVolume, sfxVolume)

struct VibrationSave {
    bool status = true;
};
ENGINE_JSON_RECORD(VibrationSave, status)

// A participant with a record of type R under a fixed key.
template <class R>
class Settings final : public Mosskit::ISaveable {
public:
    explicit Settings(std::string key) : _key(std::move(key)) {}
    std::string SaveKey() const override { return _key; }
    bool DataChanged() const override { return _changed; }
    void SetDataChanged(bool changed) override { _changed = changed; }
    std::string GetData() override { return ToJson(record); }
    void SetData(const std::string& data) override {
        record = R{};
        if (!data.empty()) FromJson(data, record);
    }
    void OnAllDataLoaded() override {}

    R record;

private:
    std::string _key;
    bool _changed = false;
};

}  // namespace save_document_probe

namespace {

using Corvane::UserData;
using Mosskit::SaveManager;
using save_document_probe::Settings;
using save_document_probe::SoundSave;
using save_document_probe::VibrationSave;

class SaveDocumentTest : public testing_support::DataFolderFixture {
protected:
    SaveDocumentTest() {
        manager = Spawn<SaveManager>("SaveManager");
        profile = Spawn<UserData>("UserData");
        SaveManager::RegisterSaveData(profile);
        SaveManager::RegisterSaveData(&sound);
        SaveManager::RegisterSaveData(&vibration);
        SaveManager::OnSave.Add([this](const std::string& text) { saved.push_back(text); });
    }

    SaveManager* manager = nullptr;
    UserData* profile = nullptr;
    Settings<SoundSave> sound{"SoundManager"};
    Settings<VibrationSave> vibration{"VibrationManager"};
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
    sound.record.musicVolume = 0.5f;
    ASSERT_TRUE(manager->Save());

    profile->SetLevelIndex(0);
    profile->SetCurrency(0);
    sound.record = SoundSave{};
    manager->Load();

    EXPECT_EQ(profile->LevelIndex(), 4);
    EXPECT_EQ(profile->Currency(), 250);
    EXPECT_EQ(profile->DisplayCurrency(), 250);
    EXPECT_TRUE(profile->IsTankColorUnlocked(3));
    EXPECT_EQ(sound.record.musicVolume, 0.5f);
    // The pending changes made after the save stay marked: loading does not clear them.
    EXPECT_TRUE(profile->DataChanged());
    EXPECT_TRUE(log().Entries().empty());
}

}  // namespace
