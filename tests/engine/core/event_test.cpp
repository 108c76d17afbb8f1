/*
 * Checks how engine::Event dispatches to lambdas and member functions, how handlers are removed by
 * token or by identity, and what a throwing handler does to the handlers behind it.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

struct Listener {
    std::vector<int>* seen;
    int id;
    void OnValue(int value) { seen->push_back(id * 100 + value); }
};

TEST(EventTest, SnapshotDispatchLetsAHandlerRemoveItselfAndOthers) {
    engine::Event<int> event;
    std::vector<int> seen;
    engine::EventToken second;
    // The token is captured by reference because it gets its value only once Add has returned.
    engine::EventToken first = event.Add([&](int v) {
        seen.push_back(v);
        event.Remove(first);
        event.Remove(second);  // still called this time: dispatch works on a snapshot
    });
    second = event.Add([&](int v) { seen.push_back(v + 1); });
    event.Invoke(1);
    event.Invoke(10);
    // The first Invoke gives 1 and 1 + 1 = 2; both handlers are gone by the second, so 10 leaves
    // no trace.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(event.Empty());
}

TEST(EventTest, MemberHandlersAllowDuplicatesAndRemoveByIdentityLastFirst) {
    engine::Event<int> event;
    std::vector<int> seen;
    Listener a{&seen, 1}, b{&seen, 2};
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Invoke(5);
    EXPECT_EQ(seen, (std::vector<int>{105, 205, 105}));
    seen.clear();
    event.Remove(&a, &Listener::OnValue);
    event.Invoke(6);
    // Removing the last of a's two entries leaves a, b. Removing the first would leave b, a and
    // give 206, 106.
    EXPECT_EQ(seen, (std::vector<int>{106, 206}));
    event.Remove(&b, &Listener::OnValue);
    event.Remove(&b, &Listener::OnValue);  // not there any more: no effect
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, HandlerExceptionStopsDispatchAndReachesTheCaller) {
    engine::Event<> event;
    int after = 0;
    event.Add([] { throw std::runtime_error("handler"); });
    event.Add([&] { ++after; });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

}  // namespace
