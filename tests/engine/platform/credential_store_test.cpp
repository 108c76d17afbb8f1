/*
 * Checks that credentials written through EncryptedCredentialStore come back from a second store
 * opened on the same folder, and that the data and key files on disk have the expected form.
 * Several tests write with one store, touch the files directly, then reopen the folder and read
 * both the value and the log. The last two go through the static Credentials calls instead, where
 * the world's platform settings decide between memory and disk.
 */
#include "engine/platform/credential_store.h"

#include "engine/platform/encrypted_credential_store.h"
#include "engine/platform/platform.h"
#include "tests/support/temp_folder.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using engine::Credentials;
using engine::EncryptedCredentialStore;
using testing_support::TempFolder;
using testing_support::WorldFixture;

class CredentialStoreTest : public WorldFixture {
protected:
    TempFolder folder{"corvane-credentials"};

    // Opening the stream truncates the file, so the given bytes become its whole content. Binary
    // mode keeps them unchanged.
    void Overwrite(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
};

TEST_F(CredentialStoreTest, ValuesSurviveReopeningAndAreNotStoredInPlainText) {
    const std::string secret = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJwMSJ9.c2ln";
    {
        // The inner scope destroys this store before the folder is reopened, so the values read
        // later must come from disk.
        EncryptedCredentialStore store(folder.Path());
        EXPECT_EQ(store.Get("_token"), std::nullopt);
        EXPECT_TRUE(store.Set("_token", secret));
        // The explicit length 3 keeps the zero byte and the b after it; a plain literal would end
        // at the zero.
        EXPECT_TRUE(store.Set("other", std::string("a\0b", 3)));
        EXPECT_TRUE(store.Set("gone", "x"));
        EXPECT_TRUE(store.Delete("gone"));
    }

    EncryptedCredentialStore reopened(folder.Path());

    EXPECT_EQ(reopened.Get("_token"), secret);
    EXPECT_EQ(reopened.Get("other"), std::string("a\0b", 3));
    EXPECT_EQ(reopened.Get("gone"), std::nullopt);
    // The secret begins with these three characters, so finding them in the raw file would mean
    // that it was written as it is.
    EXPECT_EQ(TempFolder::Read(reopened.DataPath()).find("eyJ"), std::string::npos);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(CredentialStoreTest, KeyIsMadeAtTheFirstWriteInAFileOnlyItsOwnerCanRead) {
    EncryptedCredentialStore store(folder.Path());
    EXPECT_FALSE(fs::exists(store.KeyPath()));

    store.Set("_token", "t");

    struct stat info {};
    ASSERT_EQ(::stat(store.KeyPath().c_str(), &info), 0);
    // The mask drops the file type bits that stat returns in the same field.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(fs::file_size(store.KeyPath()), 32u);
    // Another folder gets a key of its own.
    TempFolder other("corvane-credentials");
    EncryptedCredentialStore second(other.Path());
    second.Set("_token", "t");
    EXPECT_NE(TempFolder::Read(second.KeyPath()), TempFolder::Read(store.KeyPath()));
}

TEST_F(CredentialStoreTest, KeyFileOpenToOthersIsClosedAgain) {
    // The key file appears with the first write, so a value must be set before there are
    // permissions to change.
    EncryptedCredentialStore(folder.Path()).Set("_token", "t");
    fs::permissions(folder.Path() / EncryptedCredentialStore::kKeyFileName, fs::perms::all);

    EncryptedCredentialStore reopened(folder.Path());

    EXPECT_EQ(reopened.Get("_token"), "t");
    EXPECT_EQ(fs::status(reopened.KeyPath()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // One warning for the whole reopening, although the value is also read afterwards.
    EXPECT_EQ(log().CountContaining("the key file could be read by others"), 1);
}

TEST_F(CredentialStoreTest, DamagedStoreIsLoggedAndReadAsEmpty) {
    struct Case {
        const char* why;
        std::function<void(const fs::path& data, const fs::path& key)> damage;
        const char* reason;
    };
    // The reasons separate three stages: the key file must exist and have the right size, the data
    // must look like a store, and its content must match the key. Seven bytes that start with CRD1
    // get past the look of the file and fail on the content, while JSON text is already refused as
    // no store.
    const Case cases[] = {
        {"a flipped byte",
         [this](const fs::path& data, const fs::path&) {
             std::string bytes = TempFolder::Read(data);
             // Flipping one bit in the middle keeps the file's length and its first bytes, so only
             // a check over the content can notice it.
             bytes[bytes.size() / 2] ^= 0x01;
             Overwrite(data, bytes);
         },
         "the file was altered or written under another key"},
        {"another key", [this](const fs::path&, const fs::path& key) { Overwrite(key, std::string(32, 'k')); },
         "the file was altered or written under another key"},
        {"a truncated file", [this](const fs::path& data, const fs::path&) { Overwrite(data, "CRD1abc"); },
         "the file was altered or written under another key"},
        {"not a store", [this](const fs::path& data, const fs::path&) { Overwrite(data, "{\"_token\":\"t\"}"); },
         "the file is not a credential store"},
        {"a lost key", [](const fs::path&, const fs::path& key) { fs::remove(key); }, "the key file is missing"},
        {"a short key", [this](const fs::path&, const fs::path& key) { Overwrite(key, "short"); },
         "the key file is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new folder for each case keeps the damage of one from reaching the next.
        TempFolder place("corvane-credentials");
        {
            EncryptedCredentialStore store(place.Path());
            store.Set("_token", "t");
            c.damage(store.DataPath(), store.KeyPath());
        }
        // Drops what the first store may have logged, so that the count below belongs to the
        // reopening alone.
        log().Clear();

        EncryptedCredentialStore reopened(place.Path());

        EXPECT_EQ(reopened.Get("_token"), std::nullopt);
        EXPECT_EQ(log().Count(std::string("CredentialStore: the stored credentials cannot be read (") + c.reason +
                              "); starting empty"),
                  1);
        // The next write replaces the damaged file with a readable one.
        EXPECT_TRUE(reopened.Set("_token", "fresh"));
        // A third store reads from disk, which shows that the new value was saved and not just
        // held by the reopened store.
        EXPECT_EQ(EncryptedCredentialStore(place.Path()).Get("_token"), "fresh");
    }
}

TEST_F(CredentialStoreTest, WorldStoreIsInMemoryWithoutADataFolder) {
    EXPECT_TRUE(Credentials::Set("_token", "memory"));
    EXPECT_EQ(Credentials::Get("_token"), "memory");
    EXPECT_TRUE(Credentials::Delete("_token"));
    EXPECT_EQ(Credentials::Get("_token"), std::nullopt);
    // No data folder was set in this test, so nothing may appear in the temporary folder.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(CredentialStoreTest, WorldStoreIsEncryptedInTheDataFolderWhenThereIsOne) {
    engine::PlatformSettings settings;
    settings.dataFolder = folder.Path().string();
    // The setting has to be in place before the first Credentials call below, which then writes to
    // this folder.
    world().System<engine::Platform>().SetSettings(settings);

    EXPECT_TRUE(Credentials::Set("_token", "on disk"));

    EXPECT_EQ(EncryptedCredentialStore(folder.Path()).Get("_token"), "on disk");
}

}  // namespace
