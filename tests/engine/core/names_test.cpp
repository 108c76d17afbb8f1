/*
 * Checks the text forms of C++ type names, the name tables of enums, and the order in which static
 * resets run. The types above the tests exist only to supply namespaces and enum values.
 */
#include "engine/core/enum_names.h"
#include "engine/core/static_state.h"
#include "engine/core/type_name.h"

#include <gtest/gtest.h>

namespace Mosskit {
class SaveManager {};
}  // namespace Mosskit
namespace Orvex::SDK::Ads {
class AdManager {};
}  // namespace Orvex::SDK::Ads

namespace probe {
// HIDDEN is -1, which is the largest value when read as unsigned, so EnumValues lists it after TOP
// and BOTTOM.
enum class EBannerPosition : int32_t { TOP = 1, BOTTOM = 2, HIDDEN = -1 };
}
ENGINE_ENUM_NAMES(probe::EBannerPosition, TOP, BOTTOM, HIDDEN);

namespace {

TEST(NamesTest, FullAndShortTypeNamesUseTheDottedForm) {
    EXPECT_EQ(engine::FullTypeName<Mosskit::SaveManager>(), "Mosskit.SaveManager");
    EXPECT_EQ(engine::ShortTypeName<Mosskit::SaveManager>(), "SaveManager");
    EXPECT_EQ(engine::FullTypeName<Orvex::SDK::Ads::AdManager>(), "Orvex.SDK.Ads.AdManager");
}

TEST(NamesTest, EnumTablesGiveNamesValuesByUnsignedOrderAndParse) {
    using probe::EBannerPosition;
    EXPECT_EQ(engine::EnumName(EBannerPosition::BOTTOM), "BOTTOM");
    // A value with no entry in the table comes back as its number in decimal.
    EXPECT_EQ(engine::EnumName(static_cast<EBannerPosition>(7)), "7");
    EXPECT_EQ(engine::EnumValues<EBannerPosition>(),
              (std::vector<EBannerPosition>{EBannerPosition::TOP, EBannerPosition::BOTTOM, EBannerPosition::HIDDEN}));
    EBannerPosition parsed{};
    EXPECT_TRUE(engine::TryParseEnum("HIDDEN", parsed));
    EXPECT_EQ(parsed, EBannerPosition::HIDDEN);
    EXPECT_FALSE(engine::TryParseEnum("LEFT", parsed));
}

TEST(NamesTest, StaticStateResetsRunInOrder) {
    // Being static, the list can be reached by lambdas without captures and stays alive if the
    // resets run again after this test.
    static std::vector<int> order;
    order.clear();
    const engine::StaticReset first([] { order.push_back(1); });
    const engine::StaticReset second([] { order.push_back(2); });
    engine::StaticState::ResetAll();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
