#include "framework/core/observable_value.h"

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

    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
    EXPECT_EQ(holder.Value(), 9);
}

TEST(ObservableValueTest, HandlersRunInTheOrderTheyWereAdded) {
    ObservableValue<int> holder;
    std::vector<int> order;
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

    number.SetValue(0);

    EXPECT_EQ(number.Value(), 0);
    EXPECT_EQ(reference.Value(), nullptr);
    EXPECT_EQ(raised, 0);
}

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
    EXPECT_EQ(holder.Value(), 4);
}

}  // namespace
