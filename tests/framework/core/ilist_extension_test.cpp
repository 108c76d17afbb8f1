/*
 * Runs the list helpers on vectors, arrays and a deque, with the engine's random source replaced
 * by a scripted one. Queued integers decide what each draw returns, and the source records the
 * range and value of every draw, so the tests can check both the outcome and how the randomness
 * was requested. Helpers that get an empty list or a bad index are expected to throw
 * std::out_of_range with a fixed message.
 */
#include "framework/core/ilist_extension.h"

#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Mosskit::IListExtension;
using testing_support::ScriptedRandom;

class IListExtensionTest : public ::testing::Test {
protected:
    IListExtensionTest() { InstallFreshSource(); }
    // The random source is global, so the scripted one has to be taken out again or it would stay
    // in force for later tests.
    ~IListExtensionTest() override { engine::Random::ResetSource(); }

    ScriptedRandom& random() { return *_random; }
    // The raw pointer is taken before the move, because afterwards the local unique_ptr is empty.
    // Each call starts with no queued values and no recorded draws.
    void InstallFreshSource() {
        auto source = std::make_unique<ScriptedRandom>();
        _random = source.get();
        engine::Random::SetSource(std::move(source));
    }

private:
    ScriptedRandom* _random = nullptr;
};

// The message of the std::out_of_range that `call` throws, or "" when it throws none.
std::string OutOfRangeMessage(const std::function<void()>& call) {
    // Other exception types are not caught and would fail the test that called this.
    try {
        call();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    return "";
}

// Position i is swapped with a drawn index from i up to, but not including, the size. With draws
// 2, 3, 3 the list a b c d becomes c b a d, then c d a b, then c d b a. The fourth draw has only
// index 3 to choose from and changes nothing.
TEST_F(IListExtensionTest, ShuffleMakesOneDrawPerElementOverTheRemainingRange) {
    struct Case {
        const char* why;
        std::vector<char> list;
        std::vector<int> queued;  // then the range minimum
        std::vector<char> expected;
    } cases[] = {
        {"empty list: no draw", {}, {}, {}},
        {"one element: one draw, unchanged", {'a'}, {}, {'a'}},
        {"four elements", {'a', 'b', 'c', 'd'}, {2, 3, 3}, {'c', 'd', 'b', 'a'}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new source per case keeps the draws of one case out of the next one's count.
        InstallFreshSource();
        for (int value : c.queued) random().QueueInt(value);
        IListExtension::Shuffle(c.list);
        EXPECT_EQ(c.list, c.expected);
        const auto& draws = random().Draws();
        ASSERT_EQ(draws.size(), c.expected.size());
        for (size_t i = 0; i < draws.size(); ++i) {
            EXPECT_EQ(draws[i].min, static_cast<double>(i));
            EXPECT_EQ(draws[i].max, static_cast<double>(c.expected.size()));
        }
        if (!draws.empty()) {
            EXPECT_EQ(draws.back().value, static_cast<double>(draws.size() - 1));
        }
    }
}

// The queue answers the first two picks: index 2 gives 30 and index 1 removes "b", with the rest
// keeping their order. The third pick finds the queue empty and gets the minimum 0. The upper
// bound is the list size before removal, and is itself excluded.
TEST_F(IListExtensionTest, RandomPicksDrawOnceOverTheWholeList) {
    random().QueueInt(2);
    random().QueueInt(1);
    const std::vector<int> fixed{10, 20, 30};
    EXPECT_EQ(IListExtension::RandomItem(fixed), 30);

    std::vector<std::string> list{"a", "b", "c"};
    EXPECT_EQ(IListExtension::RemoveRandom(list), "b");
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));

    EXPECT_EQ(IListExtension::RandomItem(std::deque<int>{7}), 7);
    const auto& draws = random().Draws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].max, 3);
    EXPECT_EQ(draws[1].max, 3);
    EXPECT_EQ(draws[2].max, 1);
    for (const auto& draw : draws) EXPECT_EQ(draw.min, 0);
}

TEST_F(IListExtensionTest, RandomPicksFromAnEmptyListThrowWithoutDrawing) {
    std::vector<int> empty;
    EXPECT_EQ(OutOfRangeMessage([&] { IListExtension::RandomItem(empty); }),
              "Cannot select a random item from an empty list");
    EXPECT_EQ(OutOfRangeMessage([&] { IListExtension::RemoveRandom(empty); }),
              "Cannot remove a random item from an empty list");
    // The emptiness check must come before the draw, so a failed pick does not use up a random
    // number.
    EXPECT_TRUE(random().Draws().empty());
}

TEST_F(IListExtensionTest, SwapExchangesOrThrowsLeavingTheListAlone) {
    std::array<int, 3> list{1, 2, 3};
    IListExtension::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::array<int, 3>{3, 2, 1}));
    // Equal indices are valid and leave the list as it was.
    IListExtension::Swap(list, 1, 1);
    EXPECT_EQ(list, (std::array<int, 3>{3, 2, 1}));

    std::vector<std::string> words{"x", "y"};
    // Index 2 is one past the end of two words. The valid index 0 must not have been written by
    // the time the exception is thrown.
    EXPECT_EQ(OutOfRangeMessage([&] { IListExtension::Swap(words, 0, 2); }),
              "Index was out of range. Must be non-negative and less than the size of the collection.");
    EXPECT_EQ(words, (std::vector<std::string>{"x", "y"}));
}

TEST_F(IListExtensionTest, EmptinessAndIndexTests) {
    const std::vector<int> three{1, 2, 3};
    const std::vector<int> empty;
    const std::vector<int>* absent = nullptr;
    EXPECT_TRUE(IListExtension::IsNull(absent));
    EXPECT_FALSE(IListExtension::IsNull(&empty));
    EXPECT_TRUE(IListExtension::IsEmpty(empty));
    EXPECT_FALSE(IListExtension::IsEmpty(three));
    EXPECT_TRUE(IListExtension::IsNullOrEmpty(absent));
    EXPECT_TRUE(IListExtension::IsNullOrEmpty(&empty));
    EXPECT_FALSE(IListExtension::IsNullOrEmpty(&three));

    // Three elements make 0 to 2 valid, so the cases sit on both sides of each limit.
    struct Case {
        int index;
        bool outside;
    } cases[] = {{-1, true}, {0, false}, {2, false}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(IListExtension::IsIndexOutOfList(three, c.index), c.outside);
    }
}

}  // namespace
