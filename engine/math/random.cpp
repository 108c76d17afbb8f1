#include "engine/math/random.h"

#include "engine/core/static_state.h"
#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {
class SeededSource final : public RandomSource {
public:
    explicit SeededSource(uint32_t seed) : _engine(seed) {}

    void Seed(uint32_t seed) { _engine.seed(seed); }

    int NextInt(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_engine);
    }

    float NextFloat(float minInclusive, float maxInclusive) override {
        // A 32-bit word over 2^32 - 1 reaches 0 and 1 exactly (uniform_real_distribution never gives 1).
        // Blending in double lands exactly on each end and rounds back into the range.
        const double t = static_cast<double>(_engine()) / 4294967295.0;
        return static_cast<float>(static_cast<double>(minInclusive) * (1.0 - t) +
                                  static_cast<double>(maxInclusive) * t);
    }

private:
    std::mt19937 _engine;
};

struct State {
    RandomSource& Current() { return installed ? *installed : seeded; }

    SeededSource seeded{Random::kDefaultSeed};
    std::unique_ptr<RandomSource> installed;
};

State& GetState() {
    static State state;
    // Returns the shared generator to its default between tests.
    static const StaticReset reset([] {
        state.installed.reset();
        state.seeded.Seed(Random::kDefaultSeed);
    });
    return state;
}
}  // namespace

int Random::Range(int min, int max) { return GetState().Current().NextInt(min, max); }

float Random::Range(float min, float max) { return GetState().Current().NextFloat(min, max); }

float Random::Value() { return Range(0.0f, 1.0f); }

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // The cube root spreads the points evenly through the volume rather than crowding the centre.
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
    // Uniform z with a uniform angle is uniform on the sphere, with a fixed number of draws.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::kPI);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Mathf::kPI);
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

void Random::InitState(uint32_t seed) { GetState().seeded.Seed(seed); }

void Random::SetSource(std::unique_ptr<RandomSource> source) {
    if (source) GetState().installed = std::move(source);
}

void Random::ResetSource() { GetState().installed.reset(); }

}  // namespace engine
