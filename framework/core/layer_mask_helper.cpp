/*
 * Folds layer names or numbers into one mask by OR-ing a bit for each, so order and duplicates do
 * not matter and an empty list gives 0.
 */
#include "framework/core/layer_mask_helper.h"

#include "engine/core/layers.h"
#include "framework/core/logger.h"

#include <fmt/format.h>

namespace Mosskit {

uint32_t LayerMaskHelper::NamesToMask(const std::vector<std::string>& layerNames) {
    uint32_t mask = 0;
    for (const std::string& name : layerNames) {
        const int layer = engine::Layers::NameToLayer(name);
        // Skipped before LayerBit, which would turn a negative number into a valid bit.
        if (layer < 0) {
            Logger::LogWarning(fmt::format("No layer is named \"{0}\"", name));
            continue;
        }
        mask |= LayerBit(layer);
    }
    return mask;
}

uint32_t LayerMaskHelper::LayerNumbersToMask(const std::vector<int>& layerNumbers) {
    uint32_t mask = 0;
    for (int layer : layerNumbers) mask |= LayerBit(layer);
    return mask;
}

}  // namespace Mosskit
