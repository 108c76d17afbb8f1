/*
 * Keeps the layer names in one static array indexed by layer number, filled with defaults on first
 * use and refilled by a StaticReset callback. Name lookup scans upwards, so the lowest layer wins
 * when two share a name.
 */
#include "engine/core/layers.h"

#include "engine/core/log.h"
#include "engine/core/static_state.h"

#include <fmt/format.h>

#include <array>

namespace engine {
namespace {

using Names = std::array<std::string, Layers::kCount>;

Names DefaultNames() {
    Names names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

Names& GetNames() {
    static Names names = DefaultNames();
    static const StaticReset reset([] { names = DefaultNames(); });
    return names;
}

bool IsLayer(int layer) { return layer >= 0 && layer < Layers::kCount; }

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match one: layer
    // 3 under the defaults.
    if (name.empty()) return -1;
    const Names& names = GetNames();
    for (int layer = 0; layer < kCount; ++layer)
        if (names[static_cast<size_t>(layer)] == name) return layer;
    return -1;
}

std::string Layers::LayerToName(int layer) { return IsLayer(layer) ? GetNames()[static_cast<size_t>(layer)] : ""; }

void Layers::SetLayerName(int layer, std::string name) {
    if (!IsLayer(layer)) {
        Log::Error(fmt::format("Layer {0} is outside 0 to 31", layer));
        return;
    }
    GetNames()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
