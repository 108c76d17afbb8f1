/*
 * Checks how a product's price text is chosen and formatted, when its change event is raised, and
 * that the manager keeps the product assets added to it. A non-empty store text wins; otherwise
 * the text is built from defaultPrice with a dollar sign, independent of the process locale. The
 * locale test swaps the global C++ locale through a scope guard, so that later tests in the same
 * process are not affected.
 */
#include "framework/services/iap_product_so.h"

#include "framework/services/iap_manager.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <locale>
#include <memory>
#include <string>
#include <vector>

namespace {

using Mosskit::IAP::IAPManager;
using Mosskit::IAP::IAPProductSO;

// A culture that writes a decimal comma and groups thousands with a point.
struct CommaDecimals final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character value 3 asks for groups of three digits, so a stream using this facet writes
    // 1234.5 as "1.234,5".
    std::string do_grouping() const override { return "\3"; }
};

// Makes a comma culture the process's locale for one test.
class CommaLocale final {
public:
    // The new locale takes ownership of the facet, so no delete is needed. std::locale::global
    // returns the locale it replaces, which is kept for the destructor.
    CommaLocale() : _previous(std::locale::global(std::locale(std::locale::classic(), new CommaDecimals))) {}
    ~CommaLocale() { std::locale::global(_previous); }

private:
    std::locale _previous;
};

TEST(IAPProductSOTest, PriceStringIsTheStoreTextOrTheDefaultPrice) {
    struct Case {
        const char* why;
        float defaultPrice;
        const char* written;  // null: never written
        const char* expected;
    };
    const Case cases[] = {
        {"default price in its shortest form", 1.99f, nullptr, "1.99$"},
        {"a whole price has no decimals", 5.0f, nullptr, "5$"},
        {"no price set", 0.0f, nullptr, "0$"},
        {"an empty store text falls back", 0.99f, "", "0.99$"},
        {"the store text as written", 1.99f, "2,49 \xE2\x82\xAC", "2,49 \xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        IAPProductSO product;
        product.defaultPrice = c.defaultPrice;
        // A null entry skips the setter, which keeps "never written" apart from "written as
        // empty"; both end at the default price.
        if (c.written != nullptr) product.SetPriceString(c.written);
        EXPECT_EQ(product.PriceString(), c.expected);
    }
}

TEST(IAPProductSOTest, DefaultPriceIsWrittenWithAPointUnderACommaCulture) {
    // Has to live until the end of the test, so that both prices are formatted under the comma
    // culture. The value above 1000 is there to expose grouping as well as the decimal sign.
    CommaLocale comma;
    IAPProductSO product;
    product.defaultPrice = 1234.5f;
    EXPECT_EQ(product.PriceString(), "1234.5$");
    product.defaultPrice = 1.99f;
    EXPECT_EQ(product.PriceString(), "1.99$");
}

TEST(IAPProductSOTest, EveryWriteRaisesTheEventAlsoWithTheSameText) {
    IAPProductSO product;
    std::vector<std::string> raised;
    product.OnPriceStringChanged.Add([&](const std::string& text) { raised.push_back(text); });

    product.SetPriceString("$1.99");
    product.SetPriceString("$1.99");
    // Clearing the text raises the event with the raw empty string, not with the default price
    // that PriceString would return.
    product.SetPriceString("");

    EXPECT_EQ(raised, (std::vector<std::string>{"$1.99", "$1.99", ""}));
}

class IAPManagerTest : public testing_support::WorldFixture {};

TEST_F(IAPManagerTest, HoldsTheProductAssetsItWasGiven) {
    auto product = std::make_shared<IAPProductSO>();
    product->id = "gems_100";
    auto* manager = Spawn<IAPManager>("IAPManager");
    EXPECT_TRUE(manager->_iapProductSOs.empty());
    manager->_iapProductSOs.push_back(product);

    // An assertion rather than an expectation, because the next line dereferences the instance.
    ASSERT_EQ(IAPManager::I(), manager);
    EXPECT_EQ(IAPManager::I()->_iapProductSOs.front()->id, "gems_100");
}

}  // namespace
