#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <memory>

namespace engine {

// Where the shared generator's numbers come from. Tests install a scripted one to choose the values
// and to check the order and number of draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // In [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    virtual int NextInt(int minInclusive, int maxExclusive) = 0;
    // In [minInclusive, maxInclusive], both ends reachable.
    virtual float NextFloat(float minInclusive, float maxInclusive) = 0;
};

// The engine's shared random generator, for the main thread. Every call is exactly the draws listed,
// in that order, from the current source. By default the source is a std::mt19937 seeded with a fixed
// value, so runs repeat unless InitState reseeds it. Between tests it returns to that default.
class Random final {
public:
    Random() = delete;

    static constexpr uint32_t kDefaultSeed = 5489u;

    // One int draw: [min, max), min when max <= min.
    static int Range(int min, int max);
    // One float draw: [min, max], both ends included.
    static float Range(float min, float max);
    // One float draw in [0, 1].
    static float Value();
    // Three float draws: the direction as for OnUnitSphere, then the radius.
    static Vector3 InsideUnitSphere();
    // Two float draws: z in [-1, 1], then the angle about z.
    static Vector3 OnUnitSphere();
    // Two float draws: the angle, then the radius.
    static Vector2 InsideUnitCircle();

    // Reseeds the default source. An installed source stays in place and is not affected.
    static void InitState(uint32_t seed);
    // Draws come from `source` until ResetSource; null is ignored.
    static void SetSource(std::unique_ptr<RandomSource> source);
    // Back to the default source, in whatever state it was left.
    static void ResetSource();
};

}  // namespace engine
