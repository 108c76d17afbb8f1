/*
 * Both bound types feed one float interpolation; the clamped forms differ only in limiting t
 * first.
 */
#include "framework/core/ranged_values.h"

#include "engine/math/mathf.h"

namespace Mosskit {
namespace {
// Descending bounds work too: 10 to 4 at t = 0.5 gives 10 + (4 - 10) * 0.5 = 7.
float LerpUnclamped(float min, float max, float t) { return min + (max - min) * t; }
}  // namespace

float RangedExtensions::LerpFromRange(const RangedFloat& ranged, float t) {
    return LerpUnclamped(ranged.min, ranged.max, engine::Mathf::Clamp01(t));
}

float RangedExtensions::LerpFromRange(const RangedInt& ranged, float t) {
    // Converting before the subtraction keeps max - min from overflowing int32.
    return LerpUnclamped(static_cast<float>(ranged.min), static_cast<float>(ranged.max), engine::Mathf::Clamp01(t));
}

float RangedExtensions::LerpFromRangeUnclamped(const RangedFloat& ranged, float t) {
    return LerpUnclamped(ranged.min, ranged.max, t);
}

float RangedExtensions::LerpFromRangeUnclamped(const RangedInt& ranged, float t) {
    return LerpUnclamped(static_cast<float>(ranged.min), static_cast<float>(ranged.max), t);
}

}  // namespace Mosskit
