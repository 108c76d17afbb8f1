/*
 * Loads levels.tsv files through the table loader and checks the LevelConfig that comes out, or
 * the error line in the log. Most tests write a small table into a temporary folder and get the
 * result straight from Load; a refused table comes back null. The tests of LoadLevelConfigTable
 * fetch the table from engine::Resources instead, where that call registers it. The last two read
 * the shipped content folder.
 */
#include "game/level/level_config_table.h"

#include "engine/content/resources.h"
#include "engine/content/scene_file.h"
#include "engine/platform/read_file.h"
#include "framework/tables/table_file_loader.h"
#include "game/level/level_config.h"
#include "tests/support/temp_folder.h"
#include "tests/support/world_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::LevelConfig;

constexpr const char* kHeader =
    "sceneName\tloopLevelSceneNames\tloopLevel2SceneNames\tspecialLevelSceneName\tspecialLevel2SceneName\t"
    "speciaLevelAppearAfterLevelAmount\r\n";

class LevelConfigTableTest : public testing_support::WorldFixture {
protected:
    // An output stream does not create missing folders, so Load needs this one to exist.
    LevelConfigTableTest() { fs::create_directories(folder.Path() / "tables"); }

    std::shared_ptr<LevelConfig> Load(const std::string& text) {
        // Binary mode keeps the line ends as the test wrote them. The stream is a temporary,
        // closed at the end of this statement, so the file is complete before the loader opens it.
        std::ofstream(folder.Path() / "tables" / "levels.tsv", std::ios::binary) << text;
        return Corvane::LoadLevelConfig(Mosskit::TableFileLoader(folder.Path().string()));
    }

    testing_support::TempFolder folder{"corvane-levels"};
};

TEST_F(LevelConfigTableTest, SettingsColumnsFillTheTableAndPoolsMayRunPastTheRows) {
    // Each column is read downwards on its own and blank cells in a pool are skipped, so the first
    // pool is B, C, A. The last two lines have no scene name: they extend the pools but add no
    // rows.
    const auto table = Load(std::string(kHeader) +
                            "A\tB\tC\tA\tB\t3\r\n"
                            "B\tC\tA\r\n"
                            "C\t\tB\r\n"
                            "\tA\tC\r\n"
                            "\t\tA\r\n");

    ASSERT_TRUE(table);
    ASSERT_EQ(table->Datas().size(), 3u);
    EXPECT_EQ(table->Datas()[2].sceneName, "C");
    EXPECT_EQ(table->_loopLevelSceneNames, (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(table->_loopLevel2SceneNames, (std::vector<std::string>{"C", "A", "B", "C", "A"}));
    EXPECT_EQ(table->_specialLevelSceneName, "A");
    EXPECT_EQ(table->_specialLevel2SceneName, "B");
    EXPECT_EQ(table->_speciaLevelAppearAfterLevelAmount, 3);
    EXPECT_EQ(table->GetLevelData(5)->sceneName, "A");  // k = 3: the first cycle's special level
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(LevelConfigTableTest, AnEmptyCycleCellKeepsTheCycleOfTen) {
    // The line stops after five cells, so the cycle cell is missing altogether. It also ends in a
    // bare \n after a header ending in \r\n.
    const auto table = Load(std::string(kHeader) + "A\tA\tA\tA\tA\n");

    ASSERT_TRUE(table);
    EXPECT_EQ(table->_speciaLevelAppearAfterLevelAmount, 10);
}

TEST_F(LevelConfigTableTest, AnExportThatCannotBePlayedIsAnErrorWhenLoaded) {
    struct Case {
        const char* why;
        std::string lines;
        std::string error;
    };
    const std::string prefix = "Table file levels.tsv could not be read: ";
    // Special levels are read from the first line only, so the "A" on the second line does not
    // count. Blank lines before a later row stay in the table as unnamed rows, unlike nameless
    // lines after the last row, which are dropped.
    const Case cases[] = {
        {"pool name without a row", "A\tX\tA\tA\tA\t10\n",
         prefix + "Level table cannot be played: \"X\" of the first loop pool is not a row"},
        {"no second pool", "A\tA\t\tA\tA\t10\n",
         prefix + "Level table cannot be played: the second loop pool is empty"},
        {"special level below the first line", "A\tA\tA\t\tA\t10\nB\t\t\tA\n",
         prefix + "Level table cannot be played: the first special level \"\" is not a row"},
        {"cycle of 0", "A\tA\tA\tA\tA\t0\n",
         prefix + "Level table cannot be played: the special level interval is 0, below 1"},
        {"gap between rows", "A\tA\tA\tA\tA\t10\n\n\nB\n",
         prefix + "Level table cannot be played: row 1 has no scene name; row 2 has no scene name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The check below compares the whole list of errors, so lines of the previous case must
        // go.
        log().Clear();

        EXPECT_FALSE(Load(kHeader + c.lines));

        EXPECT_EQ(log().Messages(engine::LogLevel::Error), std::vector<std::string>{c.error});
    }
}

TEST_F(LevelConfigTableTest, ACycleCellThatIsNotAWholeNumberIsAnError) {
    EXPECT_FALSE(Load(std::string(kHeader) + "A\tA\tA\tA\tA\tten\n"));
    EXPECT_EQ(log().CountContaining("Table file levels.tsv could not be read: "), 1);
}

TEST_F(LevelConfigTableTest, AMissingTableIsRegisteredEmptyAndEveryLookupGivesNoRow) {
    EXPECT_FALSE(Corvane::LoadLevelConfigTable((folder.Path() / "absent").string()));
    const auto table = engine::Resources::Load<LevelConfig>(Corvane::kLevelConfigPath);
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->Datas().empty());
    log().Clear();

    for (int index : {0, 1, 9}) EXPECT_FALSE(table->GetLevelData(index).has_value()) << index;
    // With no rows and a cycle of 10, indices 0 and 1 each draw from an empty pool and log a line.
    // Index 9 is the tenth level, a special one: it is looked up by name without a draw and logs
    // nothing.
    EXPECT_EQ(log().Count("Cannot select a random item from an empty list"), 2);
}

// The table shipped in the repository's content folder.
TEST_F(LevelConfigTableTest, ShippedTableHasTheTenLevelsBothPoolsBothSpecialsAndACycleOfTen) {
    ASSERT_TRUE(Corvane::LoadLevelConfigTable(CORVANE_CONTENT_DIR));
    const auto table = engine::Resources::Load<LevelConfig>(Corvane::kLevelConfigPath);
    ASSERT_TRUE(table);

    std::vector<std::string> names;
    for (const auto& row : table->Datas()) names.push_back(row.sceneName);
    std::vector<std::string> expected;
    for (int i = 1; i <= 10; ++i) expected.push_back(fmt::format("Level{0:02}", i));
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(table->_loopLevelSceneNames.empty());
    EXPECT_FALSE(table->_loopLevel2SceneNames.empty());
    EXPECT_NE(table->_specialLevelSceneName, table->_specialLevel2SceneName);
    EXPECT_EQ(table->_speciaLevelAppearAfterLevelAmount, 10);
    // Forty indices reach past the ten rows into the pools and through three cycles: the specials
    // fall on 19, 29 and 39, so both names are looked up.
    for (int index = 0; index < 40; ++index) EXPECT_TRUE(table->GetLevelData(index).has_value()) << index;
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(LevelConfigTableTest, EveryShippedLevelSceneIsARowOfTheShippedTable) {
    const auto table = Corvane::LoadLevelConfig(Mosskit::TableFileLoader(CORVANE_CONTENT_DIR));
    ASSERT_TRUE(table);
    std::set<std::string> rows;
    for (const auto& row : table->Datas()) rows.insert(row.sceneName);

    int scenes = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(CORVANE_CONTENT_DIR) / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        engine::FileContents file = engine::ReadFileContents(entry.path());
        ASSERT_TRUE(file.Read());
        const auto scene = engine::SceneFile::Parse(file.bytes, entry.path().string());
        ASSERT_TRUE(scene);
        // Checked in one direction only: a row without a scene file does not fail here.
        EXPECT_TRUE(rows.contains(scene->name)) << scene->name;
        ++scenes;
    }
    // Without this, a folder holding no scene files would pass with nothing checked.
    EXPECT_GT(scenes, 0);
}

}  // namespace
