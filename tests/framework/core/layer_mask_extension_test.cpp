/*
 * Checks conversions between 32-bit layer masks, layer numbers and layer names. Masks are plain
 * values: the helpers return a new one and the tests compare it bit by bit. Numbers wrap around at
 * 32, whereas unknown names must contribute no bit.
 */
#include "framework/core/layer_mask_extension.h"

#include "engine/core/layers.h"
#include "framework/core/layer_mask_helper.h"
#include "tests/support/world_fixture.h"

#include <string>
#include <vector>

namespace {

using Mosskit::LayerMaskExtension;
using Mosskit::LayerMaskHelper;
using testing_support::WorldFixture;
using Names = std::vector<std::string>;

// A fresh world puts the layer names back to the engine's defaults.
using LayerMaskTest = WorldFixture;

// The unsigned literal matters for n = 31, where the result is the top bit.
constexpr uint32_t Bit(int n) { return 1u << n; }

// The order comes from the bit positions and not from how the mask was put together: bits 5 and 4
// are listed as 4, 5.
TEST_F(LayerMaskTest, MaskToNumbersListsTheSetBitsAscending) {
    struct Case {
        uint32_t mask;
        std::vector<int> expected;
    } cases[] = {
        {0, {}},
        {Bit(0) | Bit(31), {0, 31}},
        {Bit(5) | Bit(4), {4, 5}},
        {Bit(9), {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(LayerMaskExtension::MaskToNumbers(c.mask), c.expected);
    }
    EXPECT_EQ(LayerMaskExtension::MaskToNumbers(0xFFFFFFFFu).size(), 32u);
}

TEST_F(LayerMaskTest, NamesLeaveOutLayersWithoutOne) {
    engine::Layers::SetLayerName(8, "Tank");
    const uint32_t mask = Bit(0) | Bit(3) | Bit(4) | Bit(8) | Bit(30);  // 3 and 30 have no name
    EXPECT_EQ(LayerMaskExtension::MaskToNames(mask), (Names{"Default", "Water", "Tank"}));
    EXPECT_EQ(LayerMaskExtension::MaskToString(mask), "Default, Water, Tank");
    EXPECT_EQ(LayerMaskExtension::MaskToString(mask, "|"), "Default|Water|Tank");
    // A mask holding only an unnamed layer gives an empty string, with no stray separator.
    EXPECT_EQ(LayerMaskExtension::MaskToString(Bit(3)), "");
}

// Wrapping maps -1 to bit 31 and 32 to bit 0, both set in this mask, while 33 maps to bit 1, which
// is not.
TEST_F(LayerMaskTest, ContainsShiftsByTheLayerTakenModulo32) {
    const uint32_t mask = Bit(0) | Bit(31);
    struct Case {
        int layer;
        bool expected;
    } cases[] = {{0, true}, {31, true}, {30, false}, {-1, true}, {32, true}, {33, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(LayerMaskExtension::Contains(mask, c.layer), c.expected);
    }
    EXPECT_EQ(LayerMaskExtension::Inverse(mask), 0x7FFFFFFEu);
}

// Numbers that wrap to the same bit merge: 4 and 36 both set bit 4, so 0, 4, 36 yields two bits.
TEST_F(LayerMaskTest, NumbersToMaskTakesEachNumberModulo32) {
    struct Case {
        std::vector<int> numbers;
        uint32_t expected;
    } cases[] = {
        {{}, 0}, {{32}, Bit(0)}, {{-1}, Bit(31)}, {{0, 4, 36}, Bit(0) | Bit(4)}, {{5, 31}, Bit(5) | Bit(31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.numbers));
        EXPECT_EQ(LayerMaskHelper::LayerNumbersToMask(c.numbers), c.expected);
        EXPECT_EQ(LayerMaskHelper::Create(c.numbers), c.expected);
    }
}

TEST_F(LayerMaskTest, NamesToMaskSetsNamedLayersAndSkipsUnknownNames) {
    EXPECT_EQ(LayerMaskHelper::NamesToMask({"Water", "UI", "Ignore Raycast"}), Bit(4) | Bit(5) | Bit(2));
    EXPECT_EQ(LayerMaskHelper::Create(Names{"Default"}), Bit(0));
    // NameToLayer gives -1 for an unknown name; its bit would be 31, a layer nobody asked for.
    EXPECT_EQ(engine::Layers::NameToLayer("Tanks"), -1);
    EXPECT_EQ(LayerMaskHelper::NamesToMask({"Tanks", "UI"}), Bit(5));
    // The unknown name is logged once, and the known name beside it still takes effect.
    EXPECT_EQ(log().Count("No layer is named \"Tanks\""), 1);
}

// Adding sets bits and removing clears them, so removing a layer that is absent has no effect.
TEST_F(LayerMaskTest, AddAndRemoveByName) {
    const uint32_t mask = Bit(4) | Bit(5);
    EXPECT_EQ(LayerMaskExtension::AddToMask(mask, {"Default"}), mask | Bit(0));
    EXPECT_EQ(LayerMaskExtension::RemoveFromMask(mask, {"UI"}), Bit(4));
    EXPECT_EQ(LayerMaskExtension::RemoveFromMask(mask, {"Default"}), mask);  // not in the mask
    // An unknown name must not be turned into bit 31 through its -1, or this call would clear a
    // layer the caller never named.
    EXPECT_EQ(LayerMaskExtension::RemoveFromMask(mask | Bit(31), {"Missing"}), mask | Bit(31));
}

}  // namespace
