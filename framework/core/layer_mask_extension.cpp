/*
 * Decodes masks in steps, from numbers to names to joined text, each method building on the one
 * before, and edits masks with the bits that LayerMaskHelper makes from names.
 */
#include "framework/core/layer_mask_extension.h"

#include "engine/core/layers.h"
#include "framework/core/layer_mask_helper.h"

namespace Mosskit {

std::vector<int> LayerMaskExtension::MaskToNumbers(uint32_t original) {
    std::vector<int> layers;
    for (int layer = 0; layer < engine::Layers::kCount; ++layer)
        if (Contains(original, layer)) layers.push_back(layer);
    return layers;
}

std::vector<std::string> LayerMaskExtension::MaskToNames(uint32_t original) {
    std::vector<std::string> names;
    for (int layer : MaskToNumbers(original)) {
        std::string name = engine::Layers::LayerToName(layer);
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

std::string LayerMaskExtension::MaskToString(uint32_t original, std::string_view delimiter) {
    std::string text;
    for (const std::string& name : MaskToNames(original)) {
        // Testing the text so far is enough because MaskToNames yields no empty name, so no
        // delimiter leads or doubles.
        if (!text.empty()) text += delimiter;
        text += name;
    }
    return text;
}

bool LayerMaskExtension::Contains(uint32_t mask, int layer) { return (mask & LayerMaskHelper::LayerBit(layer)) != 0; }

uint32_t LayerMaskExtension::AddToMask(uint32_t original, const std::vector<std::string>& layerNames) {
    return original | LayerMaskHelper::NamesToMask(layerNames);
}

uint32_t LayerMaskExtension::RemoveFromMask(uint32_t original, const std::vector<std::string>& layerNames) {
    // Clears only the named bits: 0b1110 without layer 2 is 0b1010. Unknown names add no bit, so
    // they remove nothing.
    return original & ~LayerMaskHelper::NamesToMask(layerNames);
}

}  // namespace Mosskit
