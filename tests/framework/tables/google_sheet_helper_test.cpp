/*
 * Checks the two conversions that turn a downloaded tab into records, and the settings that shape
 * the request. ConvertTSVTextToJsonListObject splits text into lines and cells and keeps each
 * filled cell as a JSON string; ParseJsonList then turns those strings into the field types of a
 * record. Bad input to either one surfaces as std::invalid_argument, whose exact text is compared.
 * The settings tests need a world fixture because the base address and time-out are static and
 * would otherwise carry over from one test to the next.
 */
#include "framework/tables/google_sheet_helper.h"

#include "engine/content/json_record.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace sheet_helper_test {
// The defaults of id, name and scale differ from zero and empty, so a field that was left alone
// can be told from one that was filled with nothing.
struct Row {
    int32_t id = -1;
    std::string name = "none";
    float scale = 1.0f;
    bool locked = false;
};
// These names are the keys looked up in each JSON object. A key not listed, such as "extra" in a
// test below, is ignored.
ENGINE_JSON_RECORD(Row, id, name, scale, locked)
}  // namespace sheet_helper_test

namespace {

using Mosskit::GoogleSheetHelper;
using sheet_helper_test::Row;

// Numbers stay quoted in the output, since types are only applied when the JSON is parsed into
// records.
TEST(GoogleSheetHelperTest, TabTextConvertsToAListOfObjectsKeyedByTheHeader) {
    struct Case {
        const char* why;
        std::string tsv;
        std::string json;
    };
    // \r, \n and \r\n each end one line, and a final line end does not open another.
    // "id\r\n1\r\n\r\n" therefore splits into the header, "1" and one empty line, giving
    // [{"id":"1"},{}]. Counting \r\n as two ends would add a {} after each such row.
    const Case cases[] = {
        {"empty cells are omitted", "id\tname\tprice\r\n1\t\t50", R"([{"id":"1","price":"50"}])"},
        {"header only", "id\tname\tprice", "[]"},
        {"empty text", "", "[]"},
        {"Windows line ends", "id\tname\r\n1\ta\r\n2\tb", R"([{"id":"1","name":"a"},{"id":"2","name":"b"}])"},
        {"Unix line ends", "id\tname\n1\ta\n2\tb", R"([{"id":"1","name":"a"},{"id":"2","name":"b"}])"},
        {"old Mac line ends", "id\tname\r1\ta\r2\tb", R"([{"id":"1","name":"a"},{"id":"2","name":"b"}])"},
        {"mixed line ends", "id\r1\n2\r\n3", R"([{"id":"1"},{"id":"2"},{"id":"3"}])"},
        {"a trailing line end closes the last line", "id\tname\r\n1\ta\r\n", R"([{"id":"1","name":"a"}])"},
        {"header with a trailing line end", "id\tname\n", "[]"},
        {"an empty line before the trailing line end is a line", "id\r\n1\r\n\r\n", R"([{"id":"1"},{}])"},
        {"a line shorter than the header has empty cells", "id\tname\tprice\n7\r\n\n8\tb",
         R"([{"id":"7"},{},{"id":"8","name":"b"}])"},
        {"a line of tabs gives an empty object", "id\tname\n\t\n2\tb", R"([{},{"id":"2","name":"b"}])"},
        {"cells are not trimmed", "name\tnote\n  a b  \t ", R"([{"name":"  a b  ","note":" "}])"},
        {"cells past the header are ignored", "id\n1\textra", R"([{"id":"1"}])"},
        {"quotes are plain characters", "name\tid\n\"x\ty\"", R"([{"name":"\"x","id":"y\""}])"},
        {"a header text filled once may repeat", "id\tid\n1\t", R"([{"id":"1"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The comparison is on text, so key order following the header and the lack of spaces are
        // part of what is checked.
        EXPECT_EQ(GoogleSheetHelper::ConvertTSVTextToJsonListObject(c.tsv), c.json);
    }
}

TEST(GoogleSheetHelperTest, ALineFillingOneHeaderTextTwiceFails) {
    try {
        // The first and third cells both fill "id", so the second value collides with the first.
        // With an empty cell under one of them, as in the last case above, nothing is added for it
        // and the repeated header passes.
        GoogleSheetHelper::ConvertTSVTextToJsonListObject("id\tname\tid\n1\ta\t2");
        // Without this a conversion that throws nothing would skip the catch block and pass.
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: id");
    }
}

TEST(GoogleSheetHelperTest, CellTextsBecomeTheFieldTypes) {
    // Numeric cells may carry surrounding spaces, a plus sign or an exponent: " -3 " gives -3 and
    // "+2e1" gives 20. "True" and "false" show that the capital letter does not matter for that
    // word.
    const std::vector<Row> rows =
        GoogleSheetHelper::ParseJsonList<Row>(R"([{"id":"12","name":"Tank","scale":"1.5","locked":"True","extra":"x"},)"
                                              R"({"id":" -3 ","scale":"+2e1","locked":"false"},{}])");

    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, 12);
    EXPECT_EQ(rows[0].name, "Tank");
    EXPECT_EQ(rows[0].scale, 1.5f);
    EXPECT_TRUE(rows[0].locked);
    EXPECT_EQ(rows[1].id, -3);
    EXPECT_EQ(rows[1].name, "none");  // no cell: the default stays
    EXPECT_EQ(rows[1].scale, 20.0f);
    EXPECT_FALSE(rows[1].locked);
    // An empty object still yields a row, with the defaults in place. Going through JSON compares
    // all four fields at once.
    EXPECT_EQ(ToJson(rows[2]), ToJson(Row{}));
}

TEST(GoogleSheetHelperTest, NumbersAtTheEndsOfTheirFieldsRangeAreKept) {
    // The two ids are the exact limits of int32_t, and 3.4e38 lies just under the largest float,
    // about 3.4028e38. 1e-50 is below the smallest float above zero, so it becomes 0 instead of an
    // error.
    const std::vector<Row> rows = GoogleSheetHelper::ParseJsonList<Row>(
        R"([{"id":"2147483647","scale":"3.4e38"},{"id":"-2147483648","scale":"-3.4e38"},{"scale":"1e-50"}])");

    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, 2147483647);
    EXPECT_EQ(rows[0].scale, 3.4e38f);
    // Written as a subtraction because 2147483648 does not fit an int, so the negated literal
    // would have a wider type.
    EXPECT_EQ(rows[1].id, -2147483647 - 1);
    EXPECT_EQ(rows[1].scale, -3.4e38f);
    EXPECT_EQ(rows[2].scale, 0.0f);  // too small for a float: rounded, as any other float cell
}

// One bad cell rejects the whole list, even when other cells are good, as in the case with a valid
// id beside a scale of 3.5e38.
TEST(GoogleSheetHelperTest, ACellThatIsNotItsFieldsTypeFailsTheTable) {
    struct Case {
        std::string json;
        std::string error;
    };
    // A bad cell is reported with its original text, spaces included, and its column. Text that is
    // not an array of objects gets one common message, whether it is a lone object, an array of
    // strings or broken JSON. Range is checked against the field and not just the parser: 1e39
    // fits a double but not a float, and 2147483648 is one past int32_t.
    const Case cases[] = {
        {R"([{"id":"1.5"}])", "Could not convert \"1.5\" for the column id"},
        {R"([{"id":"12a"}])", "Could not convert \"12a\" for the column id"},
        {R"([{"id":" "}])", "Could not convert \" \" for the column id"},
        {R"([{"scale":"1,5"}])", "Could not convert \"1,5\" for the column scale"},
        {R"([{"scale":"nan"}])", "Could not convert \"nan\" for the column scale"},
        {R"([{"scale":"1e999"}])", "Could not convert \"1e999\" for the column scale"},
        {R"([{"locked":"yes"}])", "Could not convert \"yes\" for the column locked"},
        {R"([{"id":"2147483648"}])", "Could not convert \"2147483648\" for the column id"},
        {R"([{"id":"-2147483649"}])", "Could not convert \"-2147483649\" for the column id"},
        {R"([{"id":" -3000000000"}])", "Could not convert \" -3000000000\" for the column id"},
        {R"([{"scale":"1e39"}])", "Could not convert \"1e39\" for the column scale"},
        {R"([{"scale":"-1e39"}])", "Could not convert \"-1e39\" for the column scale"},
        {R"([{"id":"1","scale":"3.5e38"}])", "Could not convert \"3.5e38\" for the column scale"},
        {R"({"id":"1"})", "Table JSON is not a list of objects"},
        {R"(["1"])", "Table JSON is not a list of objects"},
        {"[{", "Table JSON is not a list of objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            GoogleSheetHelper::ParseJsonList<Row>(c.json);
            // Records the failure and goes on, so the remaining cases are still tried.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), c.error);
        }
    }
}

// A fresh world resets the settings to their defaults.
using GoogleSheetHelperSettingsTest = testing_support::WorldFixture;

TEST_F(GoogleSheetHelperSettingsTest, ExportAddressNamesTheSheetAndTheTab) {
    EXPECT_EQ(GoogleSheetHelper::ExportAddress("1AbC", "42"),
              "https://docs.google.com/spreadsheets/d/1AbC/export?gid=42&format=tsv");
    // The base address is given with a slash at its end, yet the expected address has a single
    // slash before "spreadsheets".
    GoogleSheetHelper::SetBaseAddress("http://127.0.0.1:8080/");
    EXPECT_EQ(GoogleSheetHelper::ExportAddress("s", "0"),
              "http://127.0.0.1:8080/spreadsheets/d/s/export?gid=0&format=tsv");
}

TEST_F(GoogleSheetHelperSettingsTest, TimeOutMustBeAPositiveNumber) {
    EXPECT_EQ(GoogleSheetHelper::TimeoutSeconds(), 30.0);
    // A valid value other than the default comes first. Ending at 2.5 then proves that the
    // rejected values neither took effect nor brought back 30.
    GoogleSheetHelper::SetTimeoutSeconds(2.5);
    GoogleSheetHelper::SetTimeoutSeconds(0.0);
    GoogleSheetHelper::SetTimeoutSeconds(-1.0);

    EXPECT_EQ(GoogleSheetHelper::TimeoutSeconds(), 2.5);
    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"Sheet download time-out must be a positive number of seconds: 0",
                                        "Sheet download time-out must be a positive number of seconds: -1"}));
}

}  // namespace
