/*
 * Checks which row LevelConfig gives for a level index and which tables it refuses. Indices inside
 * the table map straight to rows; those beyond it take a special level or a draw from one of two
 * pools. A scripted random source replaces the engine's, so a test chooses the result of a draw
 * and can count the draws. OnSyncedRuntime checks rows and settings together and throws on a
 * fault, while a lookup that fails later only gives no row.
 */
#include "game/level/level_config.h"

#include "engine/math/random.h"
#include "tests/support/scripted_random.h"
#include "tests/support/world_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Corvane::LevelConfig;
using Corvane::LevelData;
using testing_support::ScriptedRandom;

std::vector<LevelData> Rows(int count) {
    std::vector<LevelData> rows;
    for (int i = 0; i < count; ++i) rows.push_back({fmt::format("S{0:02}", i)});
    return rows;
}

// Thirty rows "S00".."S29"; pools of two names each, the special levels and a cycle of 10.
class LevelConfigTest : public testing_support::WorldFixture {
protected:
    LevelConfigTest() {
        // The settings must be in place first: OnSyncedRuntime checks them against the rows and
        // would throw on empty pools.
        SetSettings(levels);
        levels.OnSyncedRuntime(Rows(30));
        auto source = std::make_unique<ScriptedRandom>();
        // Taken before the move, which leaves source null.
        random = source.get();
        engine::Random::SetSource(std::move(source));
    }

    // The names all lie in "S20".."S29", so a table using them needs all thirty rows to be
    // accepted. The cycle is not set here and keeps its default of 10.
    static void SetSettings(LevelConfig& table) {
        table._loopLevelSceneNames = {"S20", "S21"};
        table._loopLevel2SceneNames = {"S22", "S23"};
        table._specialLevelSceneName = "S28";
        table._specialLevel2SceneName = "S29";
    }

    LevelConfig levels;
    ScriptedRandom* random = nullptr;  // owned by engine::Random until the next test
};

TEST_F(LevelConfigTest, BeyondTheTablePoolsAlternateAndEveryTenthLevelIsSpecial) {
    struct Case {
        int index;
        std::string scene;
        bool draws;  // one draw over a pool of two
    };
    // Past the 30 rows a level counts as k = index - 29. Odd k uses the first pool and even k the
    // second, except that each tenth is special, the two specials taking turns: index 39 is k = 10
    // and gives "S28", index 49 is k = 20 and gives "S29".
    const Case cases[] = {
        {0, "S00", false},  {29, "S29", false}, {30, "S21", true},  {31, "S23", true},
        {32, "S21", true},  {33, "S23", true},  {38, "S21", true},  {39, "S28", false},
        {49, "S29", false}, {59, "S28", false}, {69, "S29", false}, {70, "S21", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The source is shared by all cases, so draws are counted from where the case began.
        const size_t drawsBefore = random->Draws().size();
        // A draw of 1 picks the second name of the pool, "S21" or "S23".
        if (c.draws) random->QueueInt(1);

        const std::optional<LevelData> row = levels.GetLevelData(c.index);

        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->sceneName, c.scene);
        ASSERT_EQ(random->Draws().size(), drawsBefore + (c.draws ? 1 : 0));
        if (c.draws) {
            EXPECT_EQ(random->Draws().back().min, 0);
            // The upper bound is exclusive: 0 or 1 for a pool of two.
            EXPECT_EQ(random->Draws().back().max, 2);
        }
    }
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(LevelConfigTest, ADrawIsNotRememberedAndTheFirstRowOfTheNameIsTaken) {
    std::vector<LevelData> rows = Rows(30);
    rows[5].sceneName = "S21";  // the pool's name now also names an earlier row
    levels.OnSyncedRuntime(rows);
    random->QueueInt(0);
    random->QueueInt(1);

    // The same index is asked twice and uses up both queued draws, so a caller that needs the same
    // level again must keep the row it got.
    EXPECT_EQ(levels.GetLevelData(30)->sceneName, "S20");
    EXPECT_EQ(levels.GetLevelData(30)->sceneName, "S21");
    EXPECT_EQ(levels.GetLevelData(5)->sceneName, "S21");
}

// Settings changed after the table was loaded are not checked again; play still never divides by
// zero, indexes outside a list or draws from an empty one.
TEST_F(LevelConfigTest, LookupsThatCannotBeAnsweredGiveNoRow) {
    struct Case {
        const char* why;
        std::function<void(LevelConfig&)> change;
        int index;
        const char* error;  // null: no line
    };
    // The index selects the path under test: 30 draws from the first pool, 31 from the second, 39
    // asks for the first special level. "s28" finds nothing because names are compared with case.
    // A name without a row is passed over silently; the other failures log one error.
    const Case cases[] = {
        {"negative index", [](LevelConfig&) {}, -1, "Invalid level index: -1"},
        {"pool name without a row", [](LevelConfig& t) { t._loopLevelSceneNames = {"Missing"}; }, 30, nullptr},
        {"special name without a row", [](LevelConfig& t) { t._specialLevelSceneName = "s28"; }, 39, nullptr},
        {"cycle of 0", [](LevelConfig& t) { t._speciaLevelAppearAfterLevelAmount = 0; }, 30,
         "Invalid special level interval: 0"},
        {"negative cycle", [](LevelConfig& t) { t._speciaLevelAppearAfterLevelAmount = -5; }, 39,
         "Invalid special level interval: -5"},
        {"empty second pool", [](LevelConfig& t) { t._loopLevel2SceneNames.clear(); }, 31,
         "Cannot select a random item from an empty list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LevelConfig table;
        SetSettings(table);
        table.OnSyncedRuntime(Rows(30));
        // Applied after the rows were accepted, since OnSyncedRuntime would refuse most of these
        // settings.
        c.change(table);
        log().Clear();

        EXPECT_FALSE(table.GetLevelData(c.index).has_value());

        if (c.error == nullptr) {
            EXPECT_TRUE(log().Entries().empty());
        } else {
            EXPECT_EQ(log().Messages(engine::LogLevel::Error), std::vector<std::string>{c.error});
        }
    }
}

TEST_F(LevelConfigTest, TheLastIndexIsCountedExactly) {
    // k = 2147483618: not a tenth, and i - N is odd, so the second pool (the draw gives its first).
    EXPECT_EQ(levels.GetLevelData(INT32_MAX)->sceneName, "S22");

    // Never synced, because an empty row list would be refused with these names. With a cycle of 1
    // each level past the table is special.
    LevelConfig empty;
    SetSettings(empty);
    empty._speciaLevelAppearAfterLevelAmount = 1;
    // k = 2^31 is past the 32-bit range: the second special level, which an empty table has no row for.
    EXPECT_FALSE(empty.GetLevelData(INT32_MAX).has_value());
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(LevelConfigTest, ATableThatCannotBePlayedIsRefusedAndTheRowsStay) {
    struct Case {
        const char* why;
        // Gets both the settings and the new rows, as the fault may lie in either.
        std::function<void(LevelConfig&, std::vector<LevelData>&)> change;
        const char* fault;
    };
    const Case cases[] = {
        {"cycle of 0", [](LevelConfig& t, auto&) { t._speciaLevelAppearAfterLevelAmount = 0; },
         "the special level interval is 0, below 1"},
        {"negative cycle", [](LevelConfig& t, auto&) { t._speciaLevelAppearAfterLevelAmount = -1; },
         "the special level interval is -1, below 1"},
        {"empty first pool", [](LevelConfig& t, auto&) { t._loopLevelSceneNames.clear(); },
         "the first loop pool is empty"},
        {"empty second pool", [](LevelConfig& t, auto&) { t._loopLevel2SceneNames.clear(); },
         "the second loop pool is empty"},
        {"first pool name without a row", [](LevelConfig& t, auto&) { t._loopLevelSceneNames.push_back("S30"); },
         "\"S30\" of the first loop pool is not a row"},
        {"second pool name differing in case", [](LevelConfig& t, auto&) { t._loopLevel2SceneNames = {"s22"}; },
         "\"s22\" of the second loop pool is not a row"},
        {"first special without a row", [](LevelConfig& t, auto&) { t._specialLevelSceneName.clear(); },
         "the first special level \"\" is not a row"},
        {"second special without a row", [](LevelConfig&, auto& rows) { rows.pop_back(); },
         "the second special level \"S29\" is not a row"},
        {"row without a scene name", [](LevelConfig&, auto& rows) { rows[3].sceneName.clear(); },
         "row 3 has no scene name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LevelConfig table;
        SetSettings(table);
        table.OnSyncedRuntime(Rows(30));
        std::vector<LevelData> rows = Rows(30);
        // Marks the new rows: both lists usually have thirty entries, so the first name is what
        // tells them apart. No pool or special level uses "S00", so the new name adds no fault of
        // its own.
        rows[0].sceneName = "New";
        c.change(table, rows);

        try {
            table.OnSyncedRuntime(rows);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            // Only the fault is searched for, because the message has a lead-in before it.
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
        }
        ASSERT_EQ(table.Datas().size(), 30u);
        EXPECT_EQ(table.Datas()[0].sceneName, "S00");
    }
}

}  // namespace
