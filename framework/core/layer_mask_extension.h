#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Mosskit {

// Reads and edits layer masks (bit n stands for layer n, n from 0 to 31) with the engine's layer
// names (engine::Layers).
class LayerMaskExtension final {
public:
    // The set layers, ascending.
    static std::vector<int> MaskToNumbers(uint32_t original);
    // The names of the set layers, ascending; layers without a name are left out.
    static std::vector<std::string> MaskToNames(uint32_t original);
    // The names of MaskToNames joined with the delimiter.
    static std::string MaskToString(uint32_t original, std::string_view delimiter = ", ");
    // Bit (layer & 31) is set.
    static bool Contains(uint32_t mask, int layer);
    static uint32_t Inverse(uint32_t original) { return ~original; }
    // With or without the bits of LayerMaskHelper::NamesToMask(layerNames).
    static uint32_t AddToMask(uint32_t original, const std::vector<std::string>& layerNames);
    static uint32_t RemoveFromMask(uint32_t original, const std::vector<std::string>& layerNames);
};

}  // namespace Mosskit
