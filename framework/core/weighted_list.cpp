/*
 * Builds the lookup tables behind a weighted draw and enforces the weight limits for the list
 * template in the header. A list passes its weights through FixWeight or the Check functions
 * first, then BuildWeightedTables turns the whole set into new tables without touching the list,
 * so a throw at either step leaves the list unchanged. SharedGenerator is the fallback random
 * source and holds no state of its own.
 */
#include "framework/core/weighted_list.h"

#include <limits>
#include <stdexcept>

namespace Mosskit::detail {
namespace {
constexpr int64_t kMaxTotal = std::numeric_limits<int32_t>::max();

class SharedGenerator final : public engine::RandomSource {
public:
    int NextInt(int minInclusive, int maxExclusive) override {
        return engine::Random::Range(minInclusive, maxExclusive);
    }
    float NextFloat(float minInclusive, float maxInclusive) override {
        return engine::Random::Range(minInclusive, maxInclusive);
    }
};
}  // namespace

WeightedTables BuildWeightedTables(std::span<const int32_t> weights) {
    WeightedTables tables;
    const size_t n = weights.size();
    tables.probabilities.assign(n, 0);
    tables.alias.assign(n, 0);
    // Each scaled weight is w * n; in 64 bits, since it passes 2^31 long before the total does.
    std::vector<int64_t> scaled;
    scaled.reserve(n);
    int64_t total = 0;
    for (size_t i = 0; i < n; ++i) {
        const int32_t w = weights[i];
        // The first weight seeds both bounds; starting from the default 0, the minimum would never
        // rise above 0.
        if (i == 0) tables.minWeight = tables.maxWeight = w;
        tables.minWeight = std::min(w, tables.minWeight);
        tables.maxWeight = std::max(w, tables.maxWeight);
        total += w;
        scaled.push_back(static_cast<int64_t>(w) * static_cast<int64_t>(n));
    }
    if (total > kMaxTotal)
        throw std::overflow_error(fmt::format("The total weight {0} would exceed {1}.", total, kMaxTotal));
    tables.totalWeight = static_cast<int32_t>(total);
    // The tables stay all zero here, so the flag must be tested before they are read: a threshold
    // of 0 would send every column to item 0.
    if (tables.minWeight == tables.maxWeight) {
        tables.areAllProbabilitiesIdentical = true;
        return tables;
    }

    std::vector<size_t> small;
    std::vector<size_t> large;
    small.reserve(n);
    large.reserve(n);
    // Weights {1, 3} give total 4 and scaled {2, 6}: item 0 is small, item 1 large. Column 0 gets
    // threshold 2 and alias 1, and item 1 drops to 6 + 2 - 4 = 4, a full column. Item 0 is then
    // drawn with chance 1/2 * 2/4 = 1/4.
    for (size_t i = 0; i < n; ++i) (scaled[i] < total ? small : large).push_back(i);
    // Both are taken from their end; the pairing order shows in the tables.
    while (!small.empty() && !large.empty()) {
        const size_t l = small.back();
        small.pop_back();
        const size_t g = large.back();
        large.pop_back();
        tables.probabilities[l] = static_cast<int32_t>(scaled[l]);  // below the total
        tables.alias[l] = static_cast<int32_t>(g);
        scaled[g] = scaled[g] + scaled[l] - total;
        (scaled[g] < total ? small : large).push_back(g);
    }
    // With exact integers small is empty here; what is left keeps its own item every time.
    while (!large.empty()) {
        tables.probabilities[large.back()] = tables.totalWeight;
        large.pop_back();
    }
    return tables;
}

int32_t FixWeight(int64_t weight, WeightErrorHandlingType rule) {
    if (weight > kMaxTotal)
        throw std::overflow_error(fmt::format("The weight {0} would exceed {1}.", weight, kMaxTotal));
    if (weight > 0) return static_cast<int32_t>(weight);
    if (rule == WeightErrorHandlingType::ThrowExceptionOnAdd)
        throw std::invalid_argument("Weight cannot be non-positive");
    return 1;
}

void CheckWeightToAll(int64_t weight, int32_t minWeight, WeightErrorHandlingType rule) {
    // The smallest weight speaks for all: with a minimum of 2, adding -1 passes and adding -2
    // throws.
    if (rule == WeightErrorHandlingType::ThrowExceptionOnAdd && weight + minWeight <= 0)
        throw std::invalid_argument(fmt::format(
            "Subtracting {0} from all items would set weight to non-positive for at least one element.", -weight));
}

void CheckWeightOfAll(int32_t weight, WeightErrorHandlingType rule) {
    if (rule == WeightErrorHandlingType::ThrowExceptionOnAdd && weight <= 0)
        throw std::invalid_argument("Weight cannot be non-positive.");
}

void ThrowItemNotFound() { throw std::out_of_range("The item is not in the list."); }

std::shared_ptr<engine::RandomSource> SharedRandomSource() {
    static const auto source = std::make_shared<SharedGenerator>();
    return source;
}

}  // namespace Mosskit::detail
