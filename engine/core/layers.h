#pragma once

#include <string>
#include <string_view>

namespace engine {

// The project's 32 named layers. Layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water"
// and 5 "UI" are named by the engine; the game names others at start-up. Names return to these
// defaults with every new World.
class Layers final {
public:
    static constexpr int kCount = 32;

    // The layer of that name, or -1 when none has it (an empty name included).
    static int NameToLayer(std::string_view name);
    // The layer's name; empty when it has none or the number is outside 0 to 31.
    static std::string LayerToName(int layer);
    // A number outside 0 to 31 is logged as an error and ignored.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
