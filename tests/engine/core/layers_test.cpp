/*
 * Checks the lookup between layer numbers and names in both directions, then adds a game-defined
 * name and resets it.
 */
#include "engine/core/layers.h"

#include "engine/core/static_state.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace {

using engine::Layers;

TEST(LayersTest, EngineLayersHaveTheirNames) {
    struct Case {
        int layer;
        const char* name;
    } cases[] = {{0, "Default"},
                 {1, "TransparentFX"},
                 {2, "Ignore Raycast"},
                 {3, ""},
                 {4, "Water"},
                 {5, "UI"},
                 {31, ""},
                 {-1, ""},
                 {32, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(Layers::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    // The lookup is case-sensitive: "UI" is layer 5, but "ui" is not found and gives -1.
    EXPECT_EQ(Layers::NameToLayer("ui"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
}

TEST(LayersTest, GameNamesLastUntilTheStaticStateResets) {
    testing_support::LogCapture log;
    Layers::SetLayerName(8, "Tank");
    // Layer 32 is one past the last valid one, so the call logs a message and stores no name.
    Layers::SetLayerName(32, "Nowhere");
    EXPECT_EQ(Layers::NameToLayer("Tank"), 8);
    EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);
    EXPECT_TRUE(log.Contains("Layer 32 is outside 0 to 31"));
    // The reset drops the name given to layer 8, so "Tank" is unknown again.
    engine::StaticState::ResetAll();
    EXPECT_EQ(Layers::NameToLayer("Tank"), -1);
}

}  // namespace
