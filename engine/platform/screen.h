#pragma once

namespace engine {

// Static view of the screen in the current world's Platform settings: pixels and dots per inch.
class Screen final {
public:
    static int Width();
    static int Height();
    static float Dpi();
};

}  // namespace engine
