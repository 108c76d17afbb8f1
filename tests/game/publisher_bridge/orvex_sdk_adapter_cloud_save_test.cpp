// The bridge against the local backend: the gems mirroring the record's money, and every local save
// reaching the backend's record, one upload at a time with the newest document last, the local save
// counting as unsent until the newest one has.

#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/platform/web_request.h"
#include "publisher_sdk/backend/text_encoding.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "tests/game/publisher_bridge/bridge_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Corvane::OrvexSDKAdapter;
using Orvex::SDK::OrvexSupport;

class OrvexSDKAdapterCloudSaveTest : public bridge_testing::BridgeFixture {
protected:
    OrvexSDKAdapterCloudSaveTest() {
        Mosskit::SaveManager::OnSave.Add([this](const std::string& json) { documents.push_back(json); });
    }

    size_t PendingRequests() { return world().System<engine::WebRequests>().PendingCount(); }
    // Lets every upload under way finish.
    void FinishUploads() {
        ASSERT_TRUE(StepVirtualUntil([this] { return PendingRequests() == 0; }, 10.0));
        Step(1, 0.0f);
    }
    std::vector<std::string> SaveLines() { return LinesStartingWith({"SaveData"}); }

    std::vector<std::string> documents;  // every local save's document, in order
};

TEST_F(OrvexSDKAdapterCloudSaveTest, GemsFollowTheRecordsMoneyThroughSpendsAndReloads) {
    ASSERT_TRUE(LogInThroughBridge());
    std::vector<int32_t> raised;
    Corvane::OrvexSDKAdapter::OnGemChanged.Add([&](int32_t gems) { raised.push_back(gems); });

    adapter->UseGem(20, {});
    ASSERT_TRUE(StepVirtualUntil([&] { return !raised.empty(); }, 10.0));
    EXPECT_EQ(adapter->Gem(), kStartGems - 20);
    EXPECT_EQ(BackendRecord().money, kStartGems - 20);

    // Gems credited on the backend arrive with the next reload of the record.
    testing_support::BackendPlayer player = BackendRecord();
    player.money = 500;
    server.SeedPlayer(player);
    const engine::Task<void> refresh = adapter->RefreshUser();
    ASSERT_TRUE(StepVirtualUntil([&] { return refresh.IsCompleted(); }, 10.0));

    EXPECT_EQ(adapter->Gem(), 500);
    EXPECT_EQ(raised, (std::vector<int32_t>{kStartGems - 20, 500}));
    EXPECT_EQ(LinesStartingWith({"RefreshUser"}), (std::vector<std::string>{"RefreshUser", "RefreshUser success!"}));
}

TEST_F(OrvexSDKAdapterCloudSaveTest, EverySaveReachesTheBackendRecordWithTheMoneyAndLevel) {
    ASSERT_TRUE(LogInThroughBridge());

    for (int32_t level : {3, 4}) {
        SCOPED_TRACE(level);
        profile->SetLevelIndex(level);
        profile->AddCurrency(100);
        ASSERT_TRUE(saves->Save());
        FinishUploads();

        const testing_support::BackendPlayer record = BackendRecord();
        EXPECT_EQ(Orvex::SDK::FromBase64Text(record.gameData), documents.back());
        EXPECT_EQ(record.coin, profile->Currency());
        EXPECT_EQ(record.levelMapCurrent, level);
    }
    EXPECT_EQ(SaveLines(),
              (std::vector<std::string>{"SaveData", "SaveData success!", "SaveData", "SaveData success!"}));
}

TEST_F(OrvexSDKAdapterCloudSaveTest, SavesBeforeTheLoginStayLocal) {
    ASSERT_TRUE(saves->Save());  // the fresh profile
    FinishUploads();

    EXPECT_TRUE(SaveLines().empty());
    EXPECT_TRUE(SentTo("PUT", "/api/v1/user").empty());
}

TEST_F(OrvexSDKAdapterCloudSaveTest, SavesInQuickSuccessionUploadOneAtATimeAndTheNewestLandsLast) {
    ASSERT_TRUE(LogInThroughBridge());

    for (int32_t level : {1, 2, 3}) {
        profile->SetLevelIndex(level);
        ASSERT_TRUE(saves->Save());
    }
    // The first upload is on its way; the third save replaced the second while it waited.
    EXPECT_EQ(PendingRequests(), 1u);
    FinishUploads();

    const std::vector<testing_support::HttpRequestRecord> uploads = SentTo("PUT", "/api/v1/user");
    ASSERT_EQ(uploads.size(), 2u);
    ASSERT_EQ(documents.size(), 3u);
    const testing_support::BackendPlayer record = BackendRecord();
    EXPECT_EQ(Orvex::SDK::FromBase64Text(record.gameData), documents[2]);
    EXPECT_EQ(record.levelMapCurrent, 3);
    EXPECT_EQ(SaveLines(),
              (std::vector<std::string>{"SaveData", "SaveData", "SaveData", "SaveData success!", "SaveData success!"}));

    // The queue is empty again: the next save goes out at once.
    profile->SetLevelIndex(4);
    ASSERT_TRUE(saves->Save());
    EXPECT_EQ(PendingRequests(), 1u);
    FinishUploads();
    EXPECT_EQ(BackendRecord().levelMapCurrent, 4);
}

TEST_F(OrvexSDKAdapterCloudSaveTest, AReloadWhileAnUploadWaitsDoesNotPutTheOlderCopyBack) {
    ASSERT_TRUE(LogInThroughBridge());
    server.DelayRoute("PUT", "/api/v1/user", std::chrono::milliseconds(300));
    profile->SetLevelIndex(1);
    ASSERT_TRUE(saves->Save());
    profile->SetLevelIndex(2);
    ASSERT_TRUE(saves->Save());
    // The reload answers while the first upload is still on its way, with an older record.
    adapter->RefreshUser().Forget();
    FinishUploads();

    const testing_support::BackendPlayer record = BackendRecord();
    EXPECT_EQ(Orvex::SDK::FromBase64Text(record.gameData), documents.back());
    EXPECT_EQ(record.levelMapCurrent, 2);
}

TEST_F(OrvexSDKAdapterCloudSaveTest, AFailedUploadIsLoggedAndTheNextSaveStillReachesTheBackend) {
    ASSERT_TRUE(LogInThroughBridge());
    server.FailRoute("PUT", "/api/v1/user", 500, 1);
    profile->SetLevelIndex(1);
    ASSERT_TRUE(saves->Save());
    FinishUploads();

    const std::vector<std::string> lines = SaveLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].starts_with("SaveData fail! ")) << lines[1];
    EXPECT_EQ(BackendRecord().levelMapCurrent, 0);

    profile->SetLevelIndex(2);
    ASSERT_TRUE(saves->Save());
    FinishUploads();
    EXPECT_EQ(BackendRecord().levelMapCurrent, 2);
    EXPECT_EQ(Orvex::SDK::FromBase64Text(BackendRecord().gameData), documents.back());
}

TEST_F(OrvexSDKAdapterCloudSaveTest, AFailedUploadIsSentAgainWhenTheInternetComesBack) {
    ASSERT_TRUE(LogInThroughBridge());
    server.FailRoute("PUT", "/api/v1/user", 500, 1);
    profile->SetLevelIndex(1);
    ASSERT_TRUE(saves->Save());
    FinishUploads();
    ASSERT_EQ(BackendRecord().levelMapCurrent, 0);

    adapter->OnInternetConnected();
    FinishUploads();
    EXPECT_EQ(BackendRecord().levelMapCurrent, 1);
    EXPECT_EQ(Orvex::SDK::FromBase64Text(BackendRecord().gameData), documents.back());
    EXPECT_EQ(SaveLines().back(), "SaveData success!");

    // Sent once: the next return of the internet has nothing to send.
    adapter->OnInternetConnected();
    FinishUploads();
    EXPECT_EQ(SentTo("PUT", "/api/v1/user").size(), 2u);
}

TEST_F(OrvexSDKAdapterCloudSaveTest, ANewerSaveSettlesAFailedUploadBeforeTheInternetComesBack) {
    ASSERT_TRUE(LogInThroughBridge());
    server.FailRoute("PUT", "/api/v1/user", 500, 1);
    profile->SetLevelIndex(1);
    ASSERT_TRUE(saves->Save());
    FinishUploads();

    // Uploaded: the failed one is no longer needed.
    profile->SetLevelIndex(2);
    ASSERT_TRUE(saves->Save());
    FinishUploads();
    adapter->OnInternetConnected();
    FinishUploads();
    EXPECT_EQ(SentTo("PUT", "/api/v1/user").size(), 2u);
    EXPECT_EQ(BackendRecord().levelMapCurrent, 2);

    // On its way when the internet comes back: the older one is not sent after it.
    server.FailRoute("PUT", "/api/v1/user", 500, 1);
    profile->SetLevelIndex(3);
    ASSERT_TRUE(saves->Save());
    FinishUploads();
    server.DelayRoute("PUT", "/api/v1/user", std::chrono::milliseconds(200));
    profile->SetLevelIndex(4);
    ASSERT_TRUE(saves->Save());
    adapter->OnInternetConnected();
    FinishUploads();
    EXPECT_EQ(SentTo("PUT", "/api/v1/user").size(), 4u);
    EXPECT_EQ(BackendRecord().levelMapCurrent, 4);
    EXPECT_EQ(Orvex::SDK::FromBase64Text(BackendRecord().gameData), documents.back());
}

TEST_F(OrvexSDKAdapterCloudSaveTest, TheLocalSaveIsUnsentUntilTheNewestDocumentsUploadSucceeds) {
    ASSERT_TRUE(LogInThroughBridge());
    EXPECT_FALSE(OrvexSDKAdapter::HasUnsentLocalSave());

    profile->SetLevelIndex(1);
    ASSERT_TRUE(saves->Save());
    EXPECT_TRUE(OrvexSDKAdapter::HasUnsentLocalSave());  // on its way
    FinishUploads();
    EXPECT_FALSE(OrvexSDKAdapter::HasUnsentLocalSave());

    // An older document reaching the backend leaves the newer one unsent.
    for (int32_t level : {2, 3}) {
        profile->SetLevelIndex(level);
        ASSERT_TRUE(saves->Save());
    }
    ASSERT_TRUE(StepUntilDone([&] { return log().Count("SaveData success!") == 2; }));
    EXPECT_TRUE(adapter->IsUploadingSave());
    EXPECT_TRUE(OrvexSDKAdapter::HasUnsentLocalSave());
    FinishUploads();
    EXPECT_FALSE(OrvexSDKAdapter::HasUnsentLocalSave());

    // A failed upload keeps it unsent, until the internet's return sends it.
    server.FailRoute("PUT", "/api/v1/user", 500, 1);
    profile->SetLevelIndex(4);
    ASSERT_TRUE(saves->Save());
    FinishUploads();
    EXPECT_TRUE(OrvexSDKAdapter::HasUnsentLocalSave());
    adapter->OnInternetConnected();
    FinishUploads();
    EXPECT_EQ(BackendRecord().levelMapCurrent, 4);
    EXPECT_FALSE(OrvexSDKAdapter::HasUnsentLocalSave());
}

TEST_F(OrvexSDKAdapterCloudSaveTest, TheUnsentMarkIsWrittenToTheStoredPreferencesAtOnce) {
    auto& platform = world().System<engine::Platform>();
    const std::filesystem::path file = dataFolder.Path() / "prefs.json";
    platform.SetPreferences(std::make_unique<engine::JsonFilePreferenceStore>(file));
    ASSERT_TRUE(LogInThroughBridge());
    const auto storedMark = [&] { return engine::JsonFilePreferenceStore(file).HasKey("UnsentLocalSave"); };

    server.FailRoute("PUT", "/api/v1/user", 500, 1);
    profile->SetLevelIndex(1);
    ASSERT_TRUE(saves->Save());
    FinishUploads();
    EXPECT_TRUE(storedMark());

    profile->SetLevelIndex(2);
    ASSERT_TRUE(saves->Save());
    FinishUploads();
    EXPECT_FALSE(storedMark());
}

}  // namespace
