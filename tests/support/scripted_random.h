#pragma once

#include "engine/math/random.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace testing_support {

// A random source for tests: hands out queued values in order (ints and floats from separate queues),
// the range minimum once a queue is empty, and records every draw. Queued values are returned as given,
// even outside the requested range.
class ScriptedRandom final : public engine::RandomSource {
public:
    enum class DrawKind : int32_t { Int = 0, Float = 1 };

    // One draw as requested; min and max hold int ranges exactly.
    struct Draw {
        DrawKind kind;
        double min;
        double max;
        double value;
    };

    void QueueInt(int value) { _ints.push_back(value); }
    void QueueFloat(float value) { _floats.push_back(value); }
    const std::vector<Draw>& Draws() const { return _draws; }

    int NextInt(int minInclusive, int maxExclusive) override;
    float NextFloat(float minInclusive, float maxInclusive) override;

private:
    std::deque<int> _ints;
    std::deque<float> _floats;
    std::vector<Draw> _draws;
};

}  // namespace testing_support
