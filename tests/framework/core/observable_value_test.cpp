/*
 * Specifies ObservableValue, a holder that announces writes through OnValueChanged. The tests
 * separate the three ways to write: SetValue skips equal values, ForceSet announces regardless,
 * and SetWithoutNotify stays silent. They also fix handler order, the special treatment of absent
 * values and the state after a handler throws. The last test stores the holder and its list
 * counterpart in a JSON record and loads them back silently.
 */
#include "framework/core/observable_value.h"

#include "framework/core/observable_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using Mosskit::ObservableValue;

TEST(ObservableValueTest, AnnouncesChangesButNotEqualWrites) {
    ObservableValue<int> holder(5);
    std::vector<int> seen;
    holder.OnValueChanged.Add([&](const int& value) { seen.push_back(value); });

    holder.SetValue(5);  // equal: nothing
    EXPECT_TRUE(seen.empty());
    holder.SetValue(7);
    holder.ForceSet(7);  // equal, but forced
    holder.SetWithoutNotify(9);

    // One 7 comes from SetValue and one from ForceSet; the silent 9 is missing here but is the
    // held value.
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
    EXPECT_EQ(holder.Value(), 9);
}

TEST(ObservableValueTest, HandlersRunInTheOrderTheyWereAdded) {
    ObservableValue<int> holder;
    std::vector<int> order;
    // Encodes the value in the tens and the handler in the units, so 11, 12, 21, 22 shows both
    // handlers finishing the first write before the second one starts.
    holder.OnValueChanged.Add([&](const int& value) { order.push_back(value * 10 + 1); });
    holder.OnValueChanged.Add([&](const int& value) { order.push_back(value * 10 + 2); });

    holder.SetValue(1);
    holder.SetValue(2);

    EXPECT_EQ(order, (std::vector<int>{11, 12, 21, 22}));
}

TEST(ObservableValueTest, NewHolderHoldsTheDefaultAndRaisesNothing) {
    ObservableValue<int> number;
    ObservableValue<std::shared_ptr<int>> reference;
    int raised = 0;
    number.OnValueChanged.Add([&](const int&) { ++raised; });

    // A new int holder already contains 0, so this is an equal write.
    number.SetValue(0);

    EXPECT_EQ(number.Value(), 0);
    EXPECT_EQ(reference.Value(), nullptr);
    EXPECT_EQ(raised, 0);
}

// While the held value is absent, the equality test is skipped and any write raises, even null
// over null. Once something is held, equal writes are silent again: the optional raises for
// nullopt and for the first 3, but not for the second, giving 2.
TEST(ObservableValueTest, AbsentHeldValueAlwaysTakesTheNewOneAndRaises) {
    ObservableValue<std::shared_ptr<int>> reference;
    std::vector<std::shared_ptr<int>> seen;
    reference.OnValueChanged.Add([&](const std::shared_ptr<int>& value) { seen.push_back(value); });
    auto shared = std::make_shared<int>(1);

    reference.SetValue(nullptr);  // null over null still raises
    reference.SetValue(shared);
    reference.SetValue(shared);  // the same object: nothing

    EXPECT_EQ(seen, (std::vector<std::shared_ptr<int>>{nullptr, shared}));

    ObservableValue<std::optional<int>> optional;
    int raised = 0;
    optional.OnValueChanged.Add([&](const std::optional<int>&) { ++raised; });
    optional.SetValue(std::nullopt);
    optional.SetValue(3);
    optional.SetValue(3);
    EXPECT_EQ(raised, 2);
}

TEST(ObservableValueTest, HandlerExceptionReachesTheWriterWithTheValueStored) {
    ObservableValue<int> holder;
    holder.OnValueChanged.Add([](const int&) { throw std::runtime_error("handler"); });

    EXPECT_THROW(holder.SetValue(4), std::runtime_error);
    // The value is stored before handlers run, so the write survives the exception.
    EXPECT_EQ(holder.Value(), 4);
}

// A saved record holding both kinds as fields, as a component or an asset would.
struct Progress {
    Mosskit::ObservableValue<int> coins;
    Mosskit::ObservableList<std::string> unlocked;
};
// The member order given here is the order in the written text.
ENGINE_JSON_RECORD(Progress, coins, unlocked)

TEST(ObservableValueTest, HoldersInARecordAreWrittenAsTheirContentsAndReadBackWithoutAnnouncing) {
    Progress saved;
    saved.coins.SetValue(120);
    saved.unlocked.Add("red");
    saved.unlocked.Add("camo");
    const std::string text = ToJson(saved);
    EXPECT_EQ(text, R"({"coins":{"_value":120},"unlocked":{"_list":["red","camo"]}})");

    Progress loaded;
    int announced = 0;
    // Handlers are attached before loading, so an announcement made while reading would be
    // counted.
    loaded.coins.OnValueChanged.Add([&](const int&) { ++announced; });
    loaded.unlocked.OnListChanged.Add([&](auto&&, auto&&) { ++announced; });
    ASSERT_TRUE(FromJson(text, loaded));
    EXPECT_EQ(loaded.coins.Value(), 120);
    ASSERT_EQ(loaded.unlocked.Count(), 2);
    EXPECT_EQ(loaded.unlocked[1], "camo");
    EXPECT_EQ(announced, 0);

    // Members missing from the text leave the fields as they were.
    ASSERT_TRUE(FromJson(R"({"coins":{}})", loaded));
    // The text has coins without its inner value and no unlocked member at all; both kinds of gap
    // keep the old contents.
    EXPECT_EQ(loaded.coins.Value(), 120);
    EXPECT_EQ(loaded.unlocked.Count(), 2);
}

}  // namespace
