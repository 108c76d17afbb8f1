/*
 * Checks a list that draws items in proportion to integer weights by the alias method. Most tests
 * use a scripted random source, so each draw can be traced to a table column and a threshold. The
 * others cover what happens to bad weights in the two handling modes, totals that no longer fit 32
 * bits, and lookups. Tests of failed changes also draw once afterwards, since the drawing tables
 * must still match the weights. A final test draws from the shared generator and checks the
 * proportions.
 */
#include "framework/core/weighted_list.h"

#include "tests/support/scripted_random.h"
#include "tests/support/world_fixture.h"

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Mosskit::WeightedList;
using Mosskit::WeightedListItem;
using Mosskit::WeightErrorHandlingType;
using testing_support::ScriptedRandom;
using testing_support::WorldFixture;
using Items = std::vector<WeightedListItem<std::string>>;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

std::vector<int32_t> Weights(const WeightedList<std::string>& list) {
    std::vector<int32_t> weights;
    for (int i = 0; i < list.Count(); ++i) weights.push_back(list.GetWeightAtIndex(i));
    return weights;
}

// A list over a scripted source, with one named item per weight: "a", "b", ...
struct Scripted {
    // Declared before the list because members are initialised in this order and the list's
    // initialiser uses it. Both share ownership, so a test can queue values and read the requests
    // while the list draws.
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    WeightedList<std::string> list{random};

    // All items go in as one batch. An empty weight vector therefore makes a list that has a
    // source but no items.
    explicit Scripted(const std::vector<int32_t>& weights) {
        Items items;
        for (size_t i = 0; i < weights.size(); ++i) items.emplace_back(std::string(1, char('a' + i)), weights[i]);
        list.Add(items);
    }
    // Next() asks for the column first and the threshold second. This is meant for unequal
    // weights: with equal ones only one value is taken, and the leftover would become the next
    // draw's column.
    std::string Draw(int column, int threshold) {
        random->QueueInt(column);
        random->QueueInt(threshold);
        return list.Next();
    }
};

// Weights are scaled by the item count and spread over columns that each hold the total. For [1,
// 3] the total is 4 and the scaled weights are 2 and 6. Column 0 keeps 2 for "a" and fills its
// other 2 from "b"; column 1 is all "b". A threshold below the column's limit gives its own item,
// otherwise the alias. So "a" owns 2 of 8 slots, a quarter, as its weight asks.
TEST(WeightedListTest, DrawsFollowTheAliasTables) {
    struct Draw {
        int column;
        int threshold;
        const char* item;
    };
    struct Case {
        const char* why;
        std::vector<int32_t> weights;
        std::vector<Draw> draws;
    };
    // The draws sit on both sides of a limit where they can. In [5, 1, 1, 1] the total is 8 and
    // the scaled weights are 20, 4, 4 and 4. Each small column lacks 4 and takes it from item 0,
    // which ends at 20 - 12 = 8, so thresholds 3 and 4 in column 1 give "b" and "a".
    const Case cases[] = {
        // thresholds [2, 4], aliases [1, 0]
        {"[1, 3]", {1, 3}, {{0, 1, "a"}, {0, 2, "b"}, {1, 0, "b"}, {1, 3, "b"}}},
        // item 1 pairs with item 2 first: thresholds [3, 3, 4], aliases [2, 2, 0]
        {"[1, 1, 2]", {1, 1, 2}, {{0, 2, "a"}, {0, 3, "c"}, {1, 2, "b"}, {1, 3, "c"}, {2, 0, "c"}, {2, 3, "c"}}},
        // thresholds [8, 4, 4, 4], aliases [0, 0, 0, 0]
        {"[5, 1, 1, 1]", {5, 1, 1, 1}, {{0, 7, "a"}, {1, 3, "b"}, {1, 4, "a"}, {3, 4, "a"}}},
        // 2^30 * 3 passes 2^31 while the total does not: thresholds [T, 3, 3], aliases [0, 0, 0]
        {"scaled weight beyond 32 bits",
         {1 << 30, 1, 1},
         {{1, 2, "b"}, {1, 3, "a"}, {2, 2, "c"}, {0, (1 << 30) + 1, "a"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Scripted scripted(c.weights);
        for (const Draw& draw : c.draws) {
            SCOPED_TRACE(testing::Message() << draw.column << "," << draw.threshold);
            EXPECT_EQ(scripted.Draw(draw.column, draw.threshold), draw.item);
        }
        // The index first, then the threshold, each over its whole range.
        const auto& asked = scripted.random->Draws();
        // Two requests for each draw, since none of these weight sets is uniform.
        ASSERT_EQ(asked.size(), 2 * c.draws.size());
        EXPECT_EQ(asked[0].max, static_cast<double>(c.weights.size()));
        EXPECT_EQ(asked[1].max, static_cast<double>(scripted.list.TotalWeight()));
    }
}

TEST(WeightedListTest, EqualWeightsDrawOnceAndTakeTheIndex) {
    Scripted scripted({4, 4, 4});
    // Only the index is queued. With equal weights there is no threshold to compare, so a second
    // request would waste a random number and fail the count below.
    scripted.random->QueueInt(2);

    EXPECT_EQ(scripted.list.Next(), "c");
    ASSERT_EQ(scripted.random->Draws().size(), 1u);
    EXPECT_EQ(scripted.random->Draws()[0].max, 3.0);
}

TEST(WeightedListTest, EmptyListDrawsTheDefaultWithoutAsking) {
    Scripted scripted({});

    // With no items there is no valid index range to ask for, so the result is a
    // default-constructed string.
    EXPECT_EQ(scripted.list.Next(), "");
    EXPECT_TRUE(scripted.random->Draws().empty());
    EXPECT_EQ(scripted.list.TotalWeight(), 0);
    EXPECT_EQ(scripted.list.MinWeight(), 0);
    EXPECT_EQ(scripted.list.MaxWeight(), 0);
    EXPECT_EQ(WeightedList<int>().ToString(), "WeightedList<int>: TotalWeight:0, Min:0, Max:0, Count:0, {}");
}

TEST(WeightedListTest, ToStringListsTotalsAndEntries) {
    WeightedList<int> list;
    list.Add(7, 2);
    list.Add(9, 3);

    EXPECT_EQ(list.ToString(), "WeightedList<int>: TotalWeight:5, Min:2, Max:3, Count:2, {7:2, 9:3}");
}

TEST(WeightedListTest, CollectionConstructorAppliesTheWeightRule) {
    // Zero and negative weights would give a total of 1 - the random source would be asked for [0, 1)
    // of thresholds that no item owns.
    auto random = std::make_shared<ScriptedRandom>();
    WeightedList<std::string> list(Items{{"a", 0}, {"b", -3}, {"c", 4}}, random);

    // No handling mode is set here, so the default applies: 0 and -3 both become 1, and the total
    // is 1 + 1 + 4 = 6.
    EXPECT_EQ(Weights(list), (std::vector<int32_t>{1, 1, 4}));
    EXPECT_EQ(list.TotalWeight(), 6);
    // Scaled by three, the weights are 3, 3 and 12. The two small columns each take 3 from "c",
    // which leaves column 2 with the full limit of 6. The highest threshold, 5, is still below it.
    random->QueueInt(2);
    random->QueueInt(5);
    EXPECT_EQ(list.Next(), "c");
    for (const auto& draw : random->Draws()) EXPECT_GT(draw.max, draw.min);
}

TEST(WeightedListTest, WeightRuleUnderSetWeightToOne) {
    Scripted scripted({1, 3});
    auto& list = scripted.list;

    list.Add("c", 0);
    list.Insert(0, "z", -5);
    // "z" went in at the front and "c" at the back, both raised to 1, around the original 1 and 3.
    EXPECT_EQ(Weights(list), (std::vector<int32_t>{1, 1, 3, 1}));

    list.Remove("z");
    list.Remove("c");
    // The rule applies to each item by itself: 1 - 1 = 0 is raised to 1, while 3 - 1 = 2 stands.
    list.AddWeightToAll(-1);
    EXPECT_EQ(Weights(list), (std::vector<int32_t>{1, 2}));

    list.SetWeightOfAll(0);
    EXPECT_EQ(Weights(list), (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(list.TotalWeight(), 2);
}

// Under ThrowExceptionOnAdd a change has to be checked in full before anything is written. Each
// case starts from a new [1, 3] list and then compares items, weights, total and one draw with the
// starting state.
TEST(WeightedListTest, RejectedChangesLeaveTheListAsItWas) {
    using Change = std::function<void(WeightedList<std::string>&)>;
    struct Case {
        const char* why;
        Change change;
        const char* message;
    };
    // Kept in a named string because the cases store a bare pointer to its characters, which must
    // stay valid through the loop.
    const std::string subtracting =
        "Subtracting 1 from all items would set weight to non-positive for at least one element.";
    const Case cases[] = {
        {"Add", [](auto& l) { l.Add("c", 0); }, "Weight cannot be non-positive"},
        {"Add of pairs, none appended",
         [](auto& l) {
             // "c" is acceptable on its own, so this catches an Add that appends pairs one by one
             // until it meets the bad weight.
             l.Add(Items{{"c", 2}, {"d", 0}});
         },
         "Weight cannot be non-positive"},
        {"Insert", [](auto& l) { l.Insert(0, "c", -1); }, "Weight cannot be non-positive"},
        {"SetWeight", [](auto& l) { l.SetWeight("a", 0); }, "Weight cannot be non-positive"},
        {"SetWeightAtIndex", [](auto& l) { l.SetWeightAtIndex(1, -7); }, "Weight cannot be non-positive"},
        {"SetWeightOfAll", [](auto& l) { l.SetWeightOfAll(0); }, "Weight cannot be non-positive."},
        {"AddWeightToAll", [](auto& l) { l.AddWeightToAll(-1); }, subtracting.c_str()},
        {"SubtractWeightFromAll", [](auto& l) { l.SubtractWeightFromAll(1); }, subtracting.c_str()},
        {"Remove of an absent item", [](auto& l) { l.Remove("z"); }, "The item is not in the list."},
        {"SetWeight of an absent item", [](auto& l) { l.SetWeight("z", 5); }, "The item is not in the list."},
        {"GetWeightOf an absent item", [](auto& l) { l.GetWeightOf("z"); }, "The item is not in the list."},
        {"RemoveAt", [](auto& l) { l.RemoveAt(2); }, "Index 2 is out of range for a list of 2 elements."},
        {"Insert past the end", [](auto& l) { l.Insert(3, "c", 1); },
         "Index 3 is out of range for a list of 2 elements."},
        {"SetWeightAtIndex", [](auto& l) { l.SetWeightAtIndex(-1, 1); },
         "Index -1 is out of range for a list of 2 elements."},
        {"GetWeightAtIndex", [](auto& l) { l.GetWeightAtIndex(2); },
         "Index 2 is out of range for a list of 2 elements."},
        {"indexer", [](auto& l) { (void)l[2]; }, "Index 2 is out of range for a list of 2 elements."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Scripted scripted({1, 3});
        scripted.list.SetBadWeightErrorHandling(WeightErrorHandlingType::ThrowExceptionOnAdd);
        try {
            c.change(scripted.list);
            // Reached only if the change did not throw. The state checks after the catch still run
            // in that case.
            ADD_FAILURE() << "no error raised";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(scripted.list.Items(), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(Weights(scripted.list), (std::vector<int32_t>{1, 3}));
        EXPECT_EQ(scripted.list.TotalWeight(), 4);
        // Column 0 has a limit of 2, so threshold 2 falls to its alias "b".
        EXPECT_EQ(scripted.Draw(0, 2), "b");  // the tables are still those of [1, 3]
    }
}

TEST(WeightedListTest, EmptyListUnderThrowRejectsAddingZeroToAll) {
    WeightedList<std::string> list;
    list.SetBadWeightErrorHandling(WeightErrorHandlingType::ThrowExceptionOnAdd);

    // An empty list reports a minimum weight of 0. Adding 0 leaves that non-positive and is
    // refused; adding 1 is accepted and creates no item.
    EXPECT_THROW(list.AddWeightToAll(0), std::invalid_argument);
    list.AddWeightToAll(1);
    EXPECT_EQ(list.Count(), 0);
}

// These lists keep the default mode, so overflow raises an error even where bad weights would be
// corrected silently.
TEST(WeightedListTest, TotalBeyond32BitsIsAnErrorAndChangesNothing) {
    using Change = std::function<void(WeightedList<std::string>&)>;
    struct Case {
        const char* why;
        Change change;
    };
    // The single additions take the total from 2^31 - 1 to 2^31, one more than fits. In the last
    // case, subtracting -2^31 means adding 2^31, which a 32-bit int cannot represent.
    const Case cases[] = {
        {"Add", [](auto& l) { l.Add("c", 1); }},
        {"Add of pairs",
         [](auto& l) {
             l.Add(Items{{"c", 1}});
         }},
        {"Insert", [](auto& l) { l.Insert(0, "c", 1); }},
        {"SetWeightAtIndex", [](auto& l) { l.SetWeightAtIndex(1, 1 << 30); }},
        {"AddWeightToAll", [](auto& l) { l.AddWeightToAll(1); }},
        {"SetWeightOfAll", [](auto& l) { l.SetWeightOfAll(1 << 30); }},
        {"one weight past 32 bits", [](auto& l) { l.AddWeightToAll(kMax); }},
        {"subtracting the lowest int", [](auto& l) { l.SubtractWeightFromAll(std::numeric_limits<int32_t>::min()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Exactly the largest total a 32-bit weight sum can hold.
        Scripted scripted({1 << 30, (1 << 30) - 1});
        ASSERT_EQ(scripted.list.TotalWeight(), kMax);

        EXPECT_THROW(c.change(scripted.list), std::overflow_error);

        EXPECT_EQ(scripted.list.Count(), 2);
        EXPECT_EQ(scripted.list.TotalWeight(), kMax);
        // Column 1 still belongs to "b", and threshold 0 is below its limit, so the tables
        // survived the failed change.
        EXPECT_EQ(scripted.Draw(1, 0), "b");
    }
    // The constructor has the same limit: 2^30 + 2^30 is 2^31.
    EXPECT_THROW(WeightedList<std::string>(Items{{"a", 1 << 30}, {"b", 1 << 30}}), std::overflow_error);
}

TEST(WeightedListTest, LookupsRemovalsAndEnumeration) {
    Scripted scripted({2, 5, 2});
    auto& list = scripted.list;

    EXPECT_EQ(list.GetWeightOf("b"), 5);
    EXPECT_EQ(list.IndexOf("c"), 2);
    // An absent item is an ordinary answer here, while GetWeightOf, SetWeight and Remove raise an
    // error for it.
    EXPECT_EQ(list.IndexOf("z"), -1);
    EXPECT_TRUE(list.Contains("a"));
    EXPECT_EQ(list.MinWeight(), 2);
    EXPECT_EQ(list.MaxWeight(), 5);

    list.SetWeight("b", 2);
    // The total follows the change from 5 to 2: 9 becomes 6.
    EXPECT_EQ(list.TotalWeight(), 6);
    list.RemoveAt(0);
    // Iterating yields the items alone, in list order and without weights.
    std::vector<std::string> items(list.begin(), list.end());
    EXPECT_EQ(items, (std::vector<std::string>{"b", "c"}));

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.TotalWeight(), 0);
}

class WeightedListSharedGeneratorTest : public WorldFixture {};

TEST_F(WeightedListSharedGeneratorTest, DrawsInProportionToTheWeights) {
    // No random source is passed, so the draws do not come from a script.
    WeightedList<std::string> list(Items{{"a", 1}, {"b", 3}});
    int first = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) first += list.Next() == "a" ? 1 : 0;

    // A quarter expected; about 27 draws is one standard deviation here.
    EXPECT_NEAR(first, kDraws / 4, 150);
}

}  // namespace
