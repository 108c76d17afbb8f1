#include "framework/core/dictionary_extension.h"

#include "framework/core/ordered_map.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Mosskit::DictionaryExtension;
using Mosskit::OrderedMap;
using Keys = std::vector<std::string>;

TEST(DictionaryExtensionTest, ReverseLookupsFollowTheDictionarysOrder) {
    const OrderedMap<std::string, int> inserted{{"zeta", 1}, {"alpha", 2}, {"mid", 1}};
    const std::map<std::string, int> sorted{{"zeta", 1}, {"alpha", 2}, {"mid", 1}};

    EXPECT_EQ(DictionaryExtension::GetKeysByValue(inserted, 1), (Keys{"zeta", "mid"}));
    EXPECT_EQ(DictionaryExtension::GetKeysByValue(sorted, 1), (Keys{"mid", "zeta"}));
    std::string key;
    EXPECT_TRUE(DictionaryExtension::TryGetKeyByValue(inserted, 1, key));
    EXPECT_EQ(key, "zeta");
    EXPECT_TRUE(DictionaryExtension::TryGetKeyByValue(sorted, 1, key));
    EXPECT_EQ(key, "mid");
}

TEST(DictionaryExtensionTest, NoMatchingValueGivesNothingAndTheDefaultKey) {
    const OrderedMap<int, std::string> names{{3, "a"}};
    EXPECT_TRUE(DictionaryExtension::GetKeysByValue(names, "b").empty());
    int key = 99;
    EXPECT_FALSE(DictionaryExtension::TryGetKeyByValue(names, "b", key));
    EXPECT_EQ(key, 0);
}

TEST(DictionaryExtensionTest, IsNullOrEmpty) {
    const OrderedMap<int, int> empty;
    const OrderedMap<int, int> one{{1, 1}};
    const std::map<int, int>* absent = nullptr;
    const std::map<int, int> sortedOne{{1, 1}};
    EXPECT_TRUE(DictionaryExtension::IsNullOrEmpty(absent));
    EXPECT_TRUE(DictionaryExtension::IsNullOrEmpty(&empty));
    EXPECT_FALSE(DictionaryExtension::IsNullOrEmpty(&one));
    EXPECT_FALSE(DictionaryExtension::IsNullOrEmpty(&sortedOne));
}

Keys KeysOf(const OrderedMap<std::string, int>& map) {
    Keys keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(OrderedMapTest, KeepsInsertionOrderThroughReplaceAndRemove) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.Set("a", 20);  // replaced in place
    map.Set("d", 4);   // appended
    EXPECT_TRUE(map.Remove("c"));
    EXPECT_FALSE(map.Remove("c"));
    EXPECT_EQ(KeysOf(map), (Keys{"a", "b", "d"}));
    EXPECT_EQ(*map.Find("a"), 20);
    EXPECT_EQ(*map.Find("d"), 4);  // the index still finds entries after a removal
    EXPECT_EQ(map.Find("c"), nullptr);
    int value = 0;
    EXPECT_TRUE(map.TryGetValue("b", value));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(map.Count(), 3u);
}

TEST(OrderedMapTest, AddingAKeyTwiceThrowsAndKeepsTheFirstValue) {
    OrderedMap<int, int> map{{1, 10}};
    try {
        map.Add(1, 11);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added.");
    }
    EXPECT_EQ(*map.Find(1), 10);
    EXPECT_EQ(map.Count(), 1u);
}

}  // namespace
