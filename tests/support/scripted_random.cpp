/*
 * Replays queued numbers in place of random ones and records each draw with the range asked for.
 */
#include "tests/support/scripted_random.h"

namespace testing_support {

int ScriptedRandom::NextInt(int minInclusive, int maxExclusive) {
    // With 7 queued, NextInt(0, 3) returns 7, then 0.
    int value = minInclusive;
    if (!_ints.empty()) {
        value = _ints.front();
        _ints.pop_front();
    }
    _draws.push_back({DrawKind::Int, static_cast<double>(minInclusive), static_cast<double>(maxExclusive),
                      static_cast<double>(value)});
    return value;
}

float ScriptedRandom::NextFloat(float minInclusive, float maxInclusive) {
    float value = minInclusive;
    if (!_floats.empty()) {
        value = _floats.front();
        _floats.pop_front();
    }
    // Recorded last, so the log shows the value really returned.
    _draws.push_back({DrawKind::Float, minInclusive, maxInclusive, value});
    return value;
}

}  // namespace testing_support
