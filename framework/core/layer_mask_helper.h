#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Mosskit {

// Builds layer masks (bit n stands for layer n) from layer names or numbers. A layer number n sets
// bit (n & 31), as a 32-bit shift by n does: 32 sets bit 0 and -1 sets bit 31.
class LayerMaskHelper final {
public:
    // The bits of the named layers. A name that names no layer is logged and skipped, rather than
    // setting bit 31 through its layer number -1.
    static uint32_t NamesToMask(const std::vector<std::string>& layerNames);
    static uint32_t LayerNumbersToMask(const std::vector<int>& layerNumbers);
    static uint32_t Create(const std::vector<std::string>& layerNames) { return NamesToMask(layerNames); }
    static uint32_t Create(const std::vector<int>& layerNumbers) { return LayerNumbersToMask(layerNumbers); }

    // Bit (layer & 31).
    static uint32_t LayerBit(int layer) { return 1u << (static_cast<unsigned>(layer) & 31u); }
};

}  // namespace Mosskit
