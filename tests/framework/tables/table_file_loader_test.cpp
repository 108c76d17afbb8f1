/*
 * Loads tab-separated files from a temporary content folder into a table and checks the rows and
 * the logged errors. Tests write into the folder's "tables" subfolder but give the loader only the
 * root, because the loader adds the subfolder itself. A failed load returns false, logs one error
 * and keeps the rows loaded before.
 */
#include "framework/tables/table_file_loader.h"

#include "engine/content/json_record.h"
#include "tests/framework/tables/row_table.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Mosskit::TableFileLoader;
using table_testing::RowTable;

class TableFileLoaderTest : public testing_support::WorldFixture {
protected:
    TableFileLoaderTest() {
        static std::atomic<int> counter{0};
        // Process id plus counter gives each fixture its own folder, so tests running side by side
        // do not see each other's files.
        _folder = fs::temp_directory_path() /
                  ("corvane-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(_folder / "tables");
    }
    ~TableFileLoaderTest() override {
        std::error_code error;
        // The overload with an error code stores a failed removal instead of throwing, and an
        // exception leaving a destructor would end the program.
        fs::remove_all(_folder, error);
    }

    void WriteTable(const std::string& name, const std::string& text) {
        // Binary mode writes the line ends unchanged. The stream is a temporary, so the file is
        // flushed and closed by the end of this statement and can be loaded right away.
        std::ofstream(_folder / "tables" / name, std::ios::binary) << text;
    }
    std::string Folder() const { return _folder.string(); }

private:
    fs::path _folder;
};

TEST_F(TableFileLoaderTest, ShippedFileFillsTheTable) {
    // The second row has an empty name cell, which leaves the field at its default, and the final
    // line end adds no third row.
    WriteTable("rows.tsv", "id\tname\r\n1\tScout\r\n2\t\r\n");
    TableFileLoader loader(Folder());
    RowTable table;

    ASSERT_TRUE(loader.Load(table, "rows.tsv"));

    ASSERT_EQ(table.Datas().size(), 2u);
    EXPECT_EQ(table.Datas()[0].id, 1);
    EXPECT_EQ(table.Datas()[0].name, "Scout");
    EXPECT_EQ(table.Datas()[1].id, 2);
    EXPECT_EQ(table.Datas()[1].name, "");
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(TableFileLoaderTest, UnreadableFileLeavesTheTableAsItWas) {
    WriteTable("good.tsv", "id\tname\n1\tScout");
    WriteTable("bad.tsv", "id\tname\n1\tScout\nabc\tRaider");
    // One line fills both "id" columns, which is the duplicate key error.
    WriteTable("twice.tsv", "id\tid\n1\t2");
    TableFileLoader loader(Folder());
    RowTable table;
    ASSERT_TRUE(loader.Load(table, "good.tsv"));
    struct Case {
        std::string file;
        std::string error;
    };
    // "../tables/good.tsv" would lead to a file that exists, so its error shows that the name
    // itself is refused before any reading. A missing file is reported with its full path, a file
    // with bad content only by name.
    const Case cases[] = {
        {"missing.tsv", "Table file " + (fs::path(Folder()) / "tables" / "missing.tsv").string() +
                            " could not be read: it does not exist"},
        {"bad.tsv", "Table file bad.tsv could not be read: Could not convert \"abc\" for the column id"},
        {"twice.tsv",
         "Table file twice.tsv could not be read: An item with the same key has already been added. Key: id"},
        {"../tables/good.tsv", "Invalid table file name: ../tables/good.tsv"},
        {"..", "Invalid table file name: .."},
        {"", "Invalid table file name: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        log().Clear();

        EXPECT_FALSE(loader.Load(table, c.file));

        ASSERT_EQ(table.Datas().size(), 1u);
        EXPECT_EQ(table.Datas()[0].name, "Scout");
        EXPECT_EQ(log().Messages(engine::LogLevel::Error), std::vector<std::string>{c.error});
    }
}

}  // namespace
