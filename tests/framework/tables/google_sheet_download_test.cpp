/*
 * Runs sheet downloads against a loopback HTTP server and checks what reaches the table, the log
 * and the cache files. The fixture points the helper's static base address at that server, serves
 * a two-row tab and gives the table the ids that form the request. A test starts a Task, steps
 * frames until it completes and only then reads its result, because the download advances while
 * the world runs. Failures are arranged on the server or by swapping the base address, so the code
 * under test takes its normal path up to the error.
 */
#include "engine/content/json_record.h"
#include "engine/core/behaviour.h"
#include "engine/platform/platform.h"
#include "framework/tables/google_sheet_config_so.h"
#include "framework/tables/google_sheet_helper.h"
#include "tests/framework/tables/row_table.h"
#include "tests/support/local_http_server.h"
#include "tests/support/world_fixture.h"

#include <climits>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::Task;
using Mosskit::GoogleSheetHelper;
using table_testing::Row;
using table_testing::RowTable;
using testing_support::HttpReply;
using testing_support::HttpRequestRecord;
using testing_support::LocalHttpServer;

constexpr const char* kTabPath = "/spreadsheets/d/SHEET/export";
// Windows line ends and no line end after the last row. The raw text is later compared byte for
// byte with the log and the cache file, so a change here changes those expectations too.
constexpr const char* kTabText = "id\tname\r\n1\tScout\r\n2\tRaider";

std::vector<std::string> Names(const RowTable& table) {
    std::vector<std::string> names;
    for (const Row& row : table.Datas()) names.push_back(row.name);
    return names;
}

class FrameCounter final : public engine::Behaviour {
public:
    int frames = 0;

protected:
    void Update() override { ++frames; }
};

class GoogleSheetDownloadTest : public testing_support::WorldFixture {
protected:
    GoogleSheetDownloadTest() {
        // The server member is already constructed when this body runs, so its address can be read
        // here.
        GoogleSheetHelper::SetBaseAddress(server.BaseUrl());
        // The route is keyed by the path alone; the gid and format parts of the query are not in
        // it, and the recorded request path leaves them out as well.
        server.Route("GET", kTabPath, [](const HttpRequestRecord&) { return HttpReply{200, kTabText, {}}; });
        // The sheet id becomes a segment of the path and the grid id becomes the gid value. SHEET
        // has to match kTabPath, or the request misses the route.
        table.SetSheetIdRuntime("SHEET");
        table.SetGridIdRuntime("7");
    }

    // Zero-length frames until `done` holds, giving up after a few wall-clock seconds: the loopback
    // server answers in wall-clock time, which must not run out the engine's real-time bound.
    template <class F>
    bool StepUntilDone(F&& done) {
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        // The frame limit is INT_MAX so that the wall-clock deadline is what ends a stuck wait.
        // The predicate also turns true on giving up, so done() is asked once more; otherwise
        // running out of time would be reported as success.
        return StepUntil([&] { return done() || std::chrono::steady_clock::now() > giveUp; }, INT_MAX, 0.0f) && done();
    }

    std::string Url() const { return server.BaseUrl() + kTabPath + "?gid=7&format=tsv"; }

    LocalHttpServer server;
    RowTable table;
};

TEST_F(GoogleSheetDownloadTest, SyncFillsTheRowsThenCallsBack) {
    std::vector<std::string> seenInCallback;
    // The callback copies the names it finds at the moment it runs. Comparing that copy with the
    // final names shows that the rows are stored before the caller is told.
    Task<bool> sync = table.SyncRuntime([&] { seenInCallback = Names(table); });

    ASSERT_TRUE(StepUntilDone([&] { return sync.IsCompleted(); }));

    EXPECT_TRUE(sync.Result());
    EXPECT_EQ(Names(table), (std::vector<std::string>{"Scout", "Raider"}));
    EXPECT_EQ(table.Datas()[1].id, 2);
    EXPECT_EQ(seenInCallback, Names(table));
    // An assertion that stops the test, since the next line indexes the first request.
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].path, kTabPath);
    // Without cache paths both texts go to the information log.
    EXPECT_EQ(log().Messages(engine::LogLevel::Info),
              (std::vector<std::string>{kTabText, R"([{"id":"1","name":"Scout"},{"id":"2","name":"Raider"}])"}));
}

TEST_F(GoogleSheetDownloadTest, FailedDownloadLeavesTheTableAsItWasAndTellsTheCaller) {
    LocalHttpServer stopped;
    // Starting a server yields a real local address, and stopping it leaves nobody listening
    // there, so connecting is refused at once instead of waiting for an answer.
    const std::string refusedBase = stopped.BaseUrl();
    stopped.Stop();
    struct Case {
        const char* why;
        std::function<void()> arrange;
        std::string base;
        std::string reason;
    };
    // An empty base stands for the running server; only the refused connection brings its own
    // address. The reason is the tail of the logged error, after the full request address.
    const Case cases[] = {
        {"not found", [&] { server.FailRoute("GET", kTabPath, 404); }, "", "HTTP/1.1 404 Not Found"},
        {"server error", [&] { server.FailRoute("GET", kTabPath, 500); }, "", "HTTP/1.1 500 Internal Server Error"},
        {"refused connection", [] {}, refusedBase, "Cannot connect to destination host"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Filling the table first gives the failed download something to destroy. With an empty
        // table, "left as it was" and "cleared" would look the same.
        Task<bool> fill = table.SyncRuntime();  // the good tab first
        ASSERT_TRUE(StepUntilDone([&] { return fill.IsCompleted(); }));
        ASSERT_TRUE(fill.Result());
        c.arrange();
        const std::string base = c.base.empty() ? server.BaseUrl() : c.base;
        GoogleSheetHelper::SetBaseAddress(base);
        // The error list is compared as a whole below, so a message from the previous case would
        // break this one.
        log().Clear();
        bool calledBack = false;

        Task<bool> sync = table.SyncRuntime([&] { calledBack = true; });
        ASSERT_TRUE(StepUntilDone([&] { return sync.IsCompleted(); }));

        EXPECT_FALSE(sync.Result());
        EXPECT_FALSE(calledBack);
        EXPECT_EQ(Names(table), (std::vector<std::string>{"Scout", "Raider"}));
        EXPECT_EQ(log().Messages(engine::LogLevel::Error),
                  std::vector<std::string>{"SyncRuntime failed: Sheet download from " + base + kTabPath +
                                           "?gid=7&format=tsv failed: " + c.reason});
        // Both resets are needed before the next case, because it begins with a download that must
        // succeed.
        GoogleSheetHelper::SetBaseAddress(server.BaseUrl());
        server.ClearControls();
    }
}

TEST_F(GoogleSheetDownloadTest, SlowTabTimesOutOnTheRealClockWhileFramesGoOn) {
    // The bound is used up by the lengths of the frames stepped, not by the wall clock.
    // StepUntilDone with its zero-length frames would therefore never reach it, which is why this
    // test steps ordinary frames.
    GoogleSheetHelper::SetTimeoutSeconds(0.1);
    server.DelayRoute("GET", kTabPath, 2000ms);  // far longer than the frames below take
    // Counts updates during the wait, which shows that a pending download does not block the frame
    // loop.
    auto* counter = Spawn<FrameCounter>();
    Task<bool> sync = table.SyncRuntime();

    Step(5);  // 5/60 s of real time: still waiting, and every frame ran

    EXPECT_FALSE(sync.IsCompleted());
    EXPECT_EQ(counter->frames, 5);
    Step();  // 6/60 s: past the bound
    ASSERT_TRUE(sync.IsCompleted());
    EXPECT_FALSE(sync.Result());
    EXPECT_TRUE(table.Datas().empty());
    EXPECT_EQ(
        log().Messages(engine::LogLevel::Error),
        std::vector<std::string>{"SyncRuntime failed: Sheet download from " + Url() + " failed: Request timeout"});
}

// GetConfig hands the error to its caller, while SyncRuntime logs it and returns false. The failed
// task still counts as completed, so the wait ends normally, and the exception comes out when
// Result() is called.
TEST_F(GoogleSheetDownloadTest, GetConfigFaultsWithTheDownloadError) {
    server.FailRoute("GET", kTabPath, 404);

    Task<std::vector<Row>> rows = GoogleSheetHelper::GetConfig<Row>("SHEET", "7");
    ASSERT_TRUE(StepUntilDone([&] { return rows.IsCompleted(); }));

    EXPECT_THROW(rows.Result(), Mosskit::SheetDownloadError);
    EXPECT_TRUE(log().Messages(engine::LogLevel::Info).empty());  // nothing cached, nothing logged
}

TEST_F(GoogleSheetDownloadTest, CachePathsGetBothTextsUnderTheDataFolder) {
    // The process id keeps parallel test processes apart and the counter keeps folders within one
    // process apart.
    static std::atomic<int> counter{0};
    const fs::path folder =
        fs::temp_directory_path() / ("corvane-sheets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Only the data folder itself is made here. The cache subfolder named in the paths below does
    // not exist yet, so writing the files has to create it.
    fs::create_directories(folder);
    engine::PlatformSettings settings;
    settings.dataFolder = folder.string();
    // The cache paths passed to GetConfig are relative and are resolved against this folder, so it
    // must be set before the download starts.
    world().System<engine::Platform>().SetSettings(settings);
    const auto read = [&](const char* name) {
        // Binary mode keeps \r\n as it is on disk. A file that is missing reads as an empty
        // string, which then fails the comparison rather than throwing.
        std::ifstream file(folder / name, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };

    Task<std::vector<Row>> rows = GoogleSheetHelper::GetConfig<Row>("SHEET", "7", "cache/tab.tsv", "cache/tab.json");
    ASSERT_TRUE(StepUntilDone([&] { return rows.IsCompleted(); }));

    EXPECT_EQ(rows.Result().size(), 2u);
    EXPECT_EQ(read("cache/tab.tsv"), kTabText);
    EXPECT_EQ(read("cache/tab.json"), R"([{"id":"1","name":"Scout"},{"id":"2","name":"Raider"}])");
    // With both paths given, the texts go to the files instead of the information log.
    EXPECT_TRUE(log().Messages(engine::LogLevel::Info).empty());
    fs::remove_all(folder);
}

}  // namespace
