#include "framework/core/enum_helper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace enum_helper_test {
enum class ECurrency : int32_t { Money = 0, Gem = 1 };
// Declared out of value order, with a negative value that lists last (as unsigned it is the largest).
enum class ESigned : int32_t { High = 5, Negative = -1, Zero = 0 };
enum class EAlias : int32_t { First = 1, Second = 1 };
}  // namespace enum_helper_test

ENGINE_ENUM_NAMES(enum_helper_test::ECurrency, Money, Gem);
ENGINE_ENUM_NAMES(enum_helper_test::ESigned, High, Negative, Zero);
ENGINE_ENUM_NAMES(enum_helper_test::EAlias, First, Second);

namespace {

using namespace enum_helper_test;
using Mosskit::EnumHelper;

template <class K, class V>
std::vector<std::pair<K, V>> Entries(const Mosskit::OrderedMap<K, V>& map) {
    return {map.begin(), map.end()};
}

TEST(EnumHelperTest, CurrencyNamesMapToTheirValues) {
    using Entry = std::pair<std::string, int32_t>;
    EXPECT_EQ(Entries(EnumHelper::ConvertToDictionaryKeyString<ECurrency>()),
              (std::vector<Entry>{{"Money", 0}, {"Gem", 1}}));
}

TEST(EnumHelperTest, TablesListValuesAscendingAsUnsigned) {
    using Entry = std::pair<int32_t, std::string>;
    EXPECT_EQ(EnumHelper::ConvertToListInt<ESigned>(), (std::vector<int32_t>{0, 5, -1}));
    EXPECT_EQ(Entries(EnumHelper::ConvertToDictionaryKeyInt<ESigned>()),
              (std::vector<Entry>{{0, "Zero"}, {5, "High"}, {-1, "Negative"}}));
    EXPECT_EQ(EnumHelper::ConvertToDictionaryKeyString<ESigned>().begin()->first, "Zero");
}

TEST(EnumHelperTest, TwoNamesForOneValueFailTheDictionaryForms) {
    EXPECT_THROW(EnumHelper::ConvertToDictionaryKeyInt<EAlias>(), std::invalid_argument);
    EXPECT_THROW(EnumHelper::ConvertToDictionaryKeyString<EAlias>(), std::invalid_argument);
    EXPECT_EQ(EnumHelper::ConvertToListInt<EAlias>(), (std::vector<int32_t>{1, 1}));
}

}  // namespace
