#pragma once

#include "engine/content/json_record.h"

#include <cstdint>

namespace Mosskit {

// Serialisable pairs of bounds, read through RangedExtensions.
struct RangedFloat {
    float min = 0.0f;
    float max = 0.0f;

    RangedFloat() = default;
    RangedFloat(float min, float max) : min(min), max(max) {}
};
ENGINE_JSON_RECORD(RangedFloat, min, max)

struct RangedInt {
    int32_t min = 0;
    int32_t max = 0;

    RangedInt() = default;
    RangedInt(int32_t min, int32_t max) : min(min), max(max) {}
};
ENGINE_JSON_RECORD(RangedInt, min, max)

// min + (max - min) * t as a float; integer bounds are converted to float first.
class RangedExtensions final {
public:
    RangedExtensions() = delete;

    // t clamped into [0, 1].
    static float LerpFromRange(const RangedFloat& ranged, float t);
    static float LerpFromRange(const RangedInt& ranged, float t);
    static float LerpFromRangeUnclamped(const RangedFloat& ranged, float t);
    static float LerpFromRangeUnclamped(const RangedInt& ranged, float t);
};

}  // namespace Mosskit
