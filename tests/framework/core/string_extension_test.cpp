/*
 * Checks the text helpers of StringExtension with tables of inputs: comparison by a match rule,
 * splitting and capitalizing, and reading a number. Several inputs have letters beyond ASCII, so a
 * helper has to work on whole UTF-8 characters and not on single bytes. Failure differs by helper:
 * CapitalizeFirstChar throws, while TryParseToFloat gives zero, which a caller cannot tell from a
 * parsed 0.
 */
#include "framework/core/string_extension.h"

#include <gtest/gtest.h>

#include <locale>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Mosskit::EStringMatchType;
using Mosskit::StringExtension;

// The first text is the one searched and the second is looked for in it, so the order matters for
// the Contains rules. An empty second text counts as contained.
TEST(StringExtensionTest, IsMatchWithFollowsItsRule) {
    struct Case {
        const char* text;
        const char* compared;
        EStringMatchType type;
        bool expected;
    } cases[] = {
        {"Barrel_01", "Barrel_01", EStringMatchType::Exactly, true},
        {"Barrel_01", "barrel_01", EStringMatchType::Exactly, false},
        {"Barrel_01", "BARREL_01", EStringMatchType::Exactly_IgnoreCase, true},
        {"Barrel_01", "Barrel", EStringMatchType::Exactly_IgnoreCase, false},
        {"Barrel_01", "barrel", EStringMatchType::Contains, false},
        {"Barrel_01", "rel_0", EStringMatchType::Contains, true},
        {"Barrel_01", "barrel", EStringMatchType::Contains_IgnoreCase, true},
        {"Barrel_01", "", EStringMatchType::Contains, true},
        {"ÉCOLE", "école", EStringMatchType::Exactly_IgnoreCase, true},  // letter case beyond ASCII
        {"Große Ärger", "ärger", EStringMatchType::Contains_IgnoreCase, true},
        // Values outside the list act as Exactly.
        {"Barrel_01", "Barrel", static_cast<EStringMatchType>(7), false},
        {"Barrel_01", "Barrel_01", static_cast<EStringMatchType>(-1), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.compared + " / " + engine::EnumName(c.type));
        EXPECT_EQ(StringExtension::IsMatchWith(c.text, c.compared, c.type), c.expected);
    }
    EXPECT_FALSE(StringExtension::IsMatchWith("Barrel_01", "barrel_01"));  // Exactly by default
}

// A space goes between a lower-case letter and a character that is not one, and also between two
// such characters when a lower-case letter follows the second. So "myUIRoot" breaks after "my" by
// the first rule and before "Root" by the second. The first letter is then a capital in the
// result.
TEST(StringExtensionTest, SplitCamelCase) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"ShopPopupView", "Shop Popup View"},
        {"myUIRoot", "My UI Root"},
        {"ABCDef", "ABC Def"},
        {"Level2Boss", "Level 2 Boss"},  // digits are not lower-case
        {"a B", "A  B"},                 // nor are spaces: a second one appears
        {"a", "A"},
        {"", ""},
        {"caféBar", "Café Bar"},
        {"\377abc", "\377abc"},  // a byte that is not UTF-8 is kept as it is
    };
    // An octal escape takes at most three digits, so in "\377abc" the letters stand apart from it;
    // a hexadecimal escape would take them in as digits.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringExtension::SplitCamelCase(c.text), c.expected);
    }
}

TEST(StringExtensionTest, CapitalizeFirstChar) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {{"hello", "Hello"}, {"Hello", "Hello"}, {"élan", "Élan"}, {"1st", "1st"}, {"x", "X"}};
    // In UTF-8 "é" has two bytes and differs from "É" in the second, so changing the first byte
    // alone could not give "Élan".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringExtension::CapitalizeFirstChar(c.text), c.expected);
    }
}

// Absent and empty text fail in different ways, one as an invalid argument and the other as an
// index out of range. Neither exception type derives from the other, so a swap would not be caught
// here and would fail the test. FAIL also returns, so a missing first exception skips the second
// half.
TEST(StringExtensionTest, CapitalizeFirstCharRejectsAbsentAndEmptyText) {
    try {
        StringExtension::CapitalizeFirstChar(std::nullopt);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Value cannot be null. (Parameter 'input')");
    }
    try {
        StringExtension::CapitalizeFirstChar("");
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Index was outside the bounds of the array.");
    }
}

// White space around the number, one leading sign, a bare point on either side of the digits and
// an exponent are accepted. Group separators, named values, hexadecimal and currency signs give
// zero. So does 1e39, which is beyond the largest float, about 3.4e38.
TEST(StringExtensionTest, TryParseToFloatReadsTheInvariantFormOrGivesZero) {
    struct Case {
        const char* text;
        float expected;
    } cases[] = {
        {"1.5e2", 150.0f}, {"1,5", 0.0f}, {"  -2.5 ", -2.5f}, {"\t7\n", 7.0f}, {"+3", 3.0f},
        {".5", 0.5f},      {"5.", 5.0f},  {"1E-1", 0.1f},     {"+-5", 0.0f},   {"1 000", 0.0f},
        {"1,000.5", 0.0f}, {"abc", 0.0f}, {"", 0.0f},         {"-", 0.0f},     {"1e", 0.0f},
        {"inf", 0.0f},     {"NaN", 0.0f}, {"0x10", 0.0f},     {"1e39", 0.0f},  {"$5", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringExtension::TryParseToFloat(c.text), c.expected);
    }
}

// A number format with a decimal comma, as some device languages have.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

TEST(StringExtensionTest, TryParseToFloatIgnoresTheGlobalLocale) {
    // The new locale owns the facet and deletes it with its last copy, so the bare new needs no
    // delete.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const float point = StringExtension::TryParseToFloat("1.5");
    const float comma = StringExtension::TryParseToFloat("1,5");
    // The locale is global to the process; it is put back before the comparisons, so they and
    // later tests run under the usual one.
    std::locale::global(previous);
    EXPECT_EQ(point, 1.5f);
    EXPECT_EQ(comma, 0.0f);
}

}  // namespace
