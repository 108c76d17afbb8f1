/*
 * Constructs the foldout and dropdown attributes and reads back the stored arguments.
 */
#include "framework/core/inspector_attributes.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

namespace {

TEST(InspectorAttributesTest, MarkersKeepWhatTheirConstructorsWereGiven) {
    const Mosskit::FoldoutAttribute foldout("Movement", true);
    EXPECT_EQ(foldout.name, "Movement");
    EXPECT_TRUE(foldout.foldEverything);

    // The second value is an explicit std::string because any_cast needs the exact stored type; a
    // bare literal would not be one.
    const Mosskit::DropdownAttribute dropdown(1, std::string("two"), 3.5f);
    ASSERT_EQ(dropdown.dropdownValues.size(), 3u);
    EXPECT_EQ(std::any_cast<int>(dropdown.dropdownValues[0]), 1);
    EXPECT_EQ(std::any_cast<std::string>(dropdown.dropdownValues[1]), "two");
    EXPECT_EQ(std::any_cast<float>(dropdown.dropdownValues[2]), 3.5f);
}

}  // namespace
