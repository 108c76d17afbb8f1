/*
 * Specifies when ObservableList raises OnListChanged, what it passes, and who owns the storage.
 * The list works directly on a shared vector supplied by the caller, and handlers receive a live
 * view of it together with the items concerned. Most tests attach a Recorder, run one operation,
 * then compare the recorded snapshots with the expected contents. Others cover failures, where
 * either nothing changes or the mutation stays applied, and source data that aliases or grows the
 * list.
 */
#include "framework/core/observable_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Mosskit::ObservableList;
using Mosskit::ReadOnlyListView;
using Strings = std::vector<std::string>;

// Copies the strings out, because the view follows its backing list and would show later changes.
Strings Contents(const ReadOnlyListView<std::string>& view) { return Strings(view.begin(), view.end()); }

// Every notification: the view's contents at that moment and the items concerned.
struct Recorder {
    // Both members are copies, so a recorded call stays as it was when raised even if the list
    // changes afterwards.
    struct Call {
        Strings view;
        Strings items;
    };
    std::vector<Call> calls;

    // The handler captures this recorder by pointer, so the recorder must neither move nor be
    // destroyed while the list can still raise.
    void Attach(ObservableList<std::string>& list) {
        list.OnListChanged.Add([this](const ReadOnlyListView<std::string>& view, const Strings& items) {
            calls.push_back({Contents(view), items});
        });
    }
};

// Each row starts from a, b, c. Additions report what was added, removals what was removed, and an
// indexer write the new value rather than the old one. Calls that change nothing still raise here:
// removing the absent "z" reports "z", and a RemoveAll without matches reports an empty list.
TEST(ObservableListTest, EachMutationRaisesOnceWithTheContentsAfterItAndTheItemsConcerned) {
    using Operation = std::function<void(ObservableList<std::string>&)>;
    struct Case {
        const char* why;
        Operation operation;
        Strings after;
        Strings items;
    };
    const Case cases[] = {
        {"Add", [](auto& l) { l.Add("d"); }, {"a", "b", "c", "d"}, {"d"}},
        {"AddRange",
         [](auto& l) {
             l.AddRange({"d", "e"});
         },
         {"a", "b", "c", "d", "e"},
         {"d", "e"}},
        {"Remmove", [](auto& l) { l.Remmove("b"); }, {"a", "c"}, {"b"}},
        {"Remmove of an absent item", [](auto& l) { l.Remmove("z"); }, {"a", "b", "c"}, {"z"}},
        {"RemoveAt", [](auto& l) { l.RemoveAt(1); }, {"a", "c"}, {"b"}},
        {"RemoveRange(0, 2)", [](auto& l) { l.RemoveRange(0, 2); }, {"c"}, {"a", "b"}},
        {"RemoveRange(1, 1)", [](auto& l) { l.RemoveRange(1, 1); }, {"a", "c"}, {"b"}},
        {"RemoveAll matching nothing",
         [](auto& l) { l.RemoveAll([](const std::string& s) { return s == "z"; }); },
         {"a", "b", "c"},
         {}},
        {"Insert at the end", [](auto& l) { l.Insert(3, "d"); }, {"a", "b", "c", "d"}, {"d"}},
        {"InsertRange",
         [](auto& l) {
             l.InsertRange(1, {"x", "y"});
         },
         {"a", "x", "y", "b", "c"},
         {"x", "y"}},
        {"Clear", [](auto& l) { l.Clear(); }, {}, {"a", "b", "c"}},
        {"indexer write", [](auto& l) { l.SetAt(1, "z"); }, {"a", "z", "c"}, {"z"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ObservableList<std::string> list(std::make_shared<Strings>(Strings{"a", "b", "c"}));
        Recorder recorder;
        recorder.Attach(list);

        c.operation(list);

        // A range operation must raise once for the whole range, not once per element. The assert
        // also protects the indexing below.
        ASSERT_EQ(recorder.calls.size(), 1u);
        EXPECT_EQ(recorder.calls[0].view, c.after);
        EXPECT_EQ(recorder.calls[0].items, c.items);

        // Repeats the operation with no handler attached, so a mutation that ran only as part of
        // notifying would be caught.
        ObservableList<std::string> unobserved(std::make_shared<Strings>(Strings{"a", "b", "c"}));
        c.operation(unobserved);
        EXPECT_EQ(Contents(unobserved.ReadOnlyList()), c.after);
    }
}

TEST(ObservableListTest, EqualWritesAndSilentSettersRaiseNothing) {
    ObservableList<std::string> list(std::make_shared<Strings>(Strings{"a", "b"}));
    Recorder recorder;
    recorder.Attach(list);

    // Index 1 already holds "b", so this write counts as equal and stays silent. The setter after
    // it does change the contents, but by contract announces nothing.
    list.SetAt(1, "b");
    list.SetListWithoutNotify(std::make_shared<Strings>(Strings{"x"}));

    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(Contents(list.ReadOnlyList()), Strings{"x"});
}

TEST(ObservableListTest, AbsentElementTakesAnyWriteAndRaises) {
    // The vector is built with a count of 1 and therefore holds one null pointer. Writing null
    // over it raises even though old and new compare equal, unlike the equal string write tested
    // above.
    ObservableList<std::shared_ptr<int>> list(std::make_shared<std::vector<std::shared_ptr<int>>>(1));
    int raised = 0;
    list.OnListChanged.Add([&](const auto&, const auto&) { ++raised; });

    list.SetAt(0, nullptr);

    EXPECT_EQ(raised, 1);
}

TEST(ObservableListTest, RemoveAllRemovesEveryAcceptedDuplicate) {
    ObservableList<std::string> list(std::make_shared<Strings>(Strings{"a", "a", "b"}));
    Recorder recorder;
    recorder.Attach(list);

    list.RemoveAll([](const std::string& s) { return s == "a"; });

    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].view, Strings{"b"});
    // Both duplicates arrive in one notification, listed as often as they were removed.
    EXPECT_EQ(recorder.calls[0].items, (Strings{"a", "a"}));
}

TEST(ObservableListTest, ClearOfAnEmptyListRaisesWithAnEmptyList) {
    ObservableList<std::string> list;
    Recorder recorder;
    recorder.Attach(list);

    list.Clear();

    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_TRUE(recorder.calls[0].items.empty());
}

// The list shares ownership of the vector it is given, so changes made through either side are
// visible on the other. Writing to the vector directly bypasses the list and raises nothing.
TEST(ObservableListTest, TheCallersListIsTheBackingListAndTheViewIsLive) {
    auto first = std::make_shared<Strings>(Strings{"a"});
    auto second = std::make_shared<Strings>(Strings{"x", "y"});
    ObservableList<std::string> list(first);
    std::vector<ReadOnlyListView<std::string>> views;
    // Only the address of the items argument is kept, to compare identity rather than contents.
    // ForceSetList passes the replaced backing list itself, not a copy.
    const Strings* previous = nullptr;
    list.OnListChanged.Add([&](const ReadOnlyListView<std::string>& view, const Strings& items) {
        views.push_back(view);
        previous = &items;
    });

    list.Add("b");
    EXPECT_EQ(*first, (Strings{"a", "b"}));  // no copy was taken

    list.ForceSetList(second);
    EXPECT_EQ(previous, first.get());  // the previous backing list object itself
    // These two writes go straight to the vectors. Each stored view must follow the list it was
    // made for: the first stays with the old vector after the swap, the second follows the new
    // one.
    second->push_back("z");
    first->push_back("c");

    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(Contents(views[0]), (Strings{"a", "b", "c"}));  // still the first list, with its later change
    EXPECT_EQ(Contents(views[1]), (Strings{"x", "y", "z"}));
    EXPECT_EQ(list.Count(), 3);
}

// The source is the very vector being grown, so reading it while inserting could loop on or use
// invalidated iterators. Each call must add the contents as they stood at its start: 2 items
// become 4, then 8.
TEST(ObservableListTest, AddRangeOfItsOwnContentsAppendsThemOnce) {
    auto backing = std::make_shared<Strings>(Strings{"a", "b"});
    ObservableList<std::string> list(backing);

    list.AddRange(*backing);
    list.InsertRange(0, *backing);

    EXPECT_EQ(*backing, (Strings{"a", "b", "a", "b", "a", "b", "a", "b"}));
}

// With three items, index 3 is invalid for reads and writes but valid for Insert, which is why the
// failing insert uses 4. RemoveRange(2, 2) starts inside the list but would need an item at index
// 3, and it must fail without removing the one it could reach.
TEST(ObservableListTest, OutOfRangeFailsBeforeAnythingChanges) {
    using Operation = std::function<void(ObservableList<std::string>&)>;
    struct Case {
        const char* why;
        Operation operation;
    };
    const Case cases[] = {
        {"indexer read", [](auto& l) { (void)l[3]; }},
        {"indexer write", [](auto& l) { l.SetAt(3, "z"); }},
        {"RemoveAt", [](auto& l) { l.RemoveAt(-1); }},
        {"RemoveRange past the end", [](auto& l) { l.RemoveRange(2, 2); }},
        {"RemoveRange with a negative count", [](auto& l) { l.RemoveRange(1, -1); }},
        {"Insert past the end", [](auto& l) { l.Insert(4, "z"); }},
        {"InsertRange before the start", [](auto& l) { l.InsertRange(-1, {"z"}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ObservableList<std::string> list(std::make_shared<Strings>(Strings{"a", "b", "c"}));
        Recorder recorder;
        recorder.Attach(list);

        EXPECT_THROW(c.operation(list), std::out_of_range);

        // The range check has to come before both the mutation and the notification, so a caller
        // who catches the exception finds the list as it was.
        EXPECT_EQ(Contents(list.ReadOnlyList()), (Strings{"a", "b", "c"}));
        EXPECT_TRUE(recorder.calls.empty());
    }
}

// Null is refused by the constructor and by both setters, and a refused setter leaves the current
// backing list in use.
TEST(ObservableListTest, NullListIsRefusedAndTheBackingListKept) {
    ObservableList<std::string> list(std::make_shared<Strings>(Strings{"a"}));

    EXPECT_THROW(ObservableList<std::string>(nullptr), std::invalid_argument);
    EXPECT_THROW(list.ForceSetList(nullptr), std::invalid_argument);
    EXPECT_THROW(list.SetListWithoutNotify(nullptr), std::invalid_argument);
    EXPECT_EQ(Contents(list.ReadOnlyList()), Strings{"a"});
}

TEST(ObservableListTest, HandlerExceptionReachesTheCallerWithTheMutationApplied) {
    ObservableList<std::string> list;
    list.OnListChanged.Add([](const auto&, const auto&) { throw std::runtime_error("handler"); });

    // The item is stored before handlers run and is not rolled back, so a caller who catches this
    // must not simply retry the Add.
    EXPECT_THROW(list.Add("a"), std::runtime_error);
    EXPECT_EQ(list.Count(), 1);
}

TEST(ObservableListTest, QueriesAndForEachReadTheBackingList) {
    ObservableList<std::string> list(std::make_shared<Strings>(Strings{"a", "b", "a"}));
    Strings visited;

    list.ForEach([&](const std::string& s) { visited.push_back(s); });

    EXPECT_EQ(visited, (Strings{"a", "b", "a"}));
    // The first match wins when there are duplicates, and an absent item gives -1 rather than an
    // exception.
    EXPECT_EQ(list.IndexOf("a"), 0);
    EXPECT_EQ(list.IndexOf("z"), -1);
    EXPECT_TRUE(list.Contains("b"));
    EXPECT_EQ(list[2], "a");
}

// The walk must recheck the count at each step and must not hold iterators across the action.
// Starting from 2 items, the first 38 visits each append one; the last two append nothing, so 40
// items are visited in all, including those added on the way.
TEST(ObservableListTest, ForEachActionMayGrowTheList) {
    ObservableList<std::string> list(std::make_shared<Strings>(Strings{"a", "b"}));
    Strings visited;

    list.ForEach([&](const std::string& s) {
        visited.push_back(s);
        if (list.Count() < 40) list.Add(s + "+");  // reallocates the backing list mid-walk
    });

    EXPECT_EQ(list.Count(), 40);
    EXPECT_EQ(visited.size(), 40u);
}

}  // namespace
