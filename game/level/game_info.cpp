#include "game/level/game_info.h"

#include "framework/core/logger.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace Corvane {
namespace {

constexpr int32_t kLastLinearRewardIndex = 48;  // i + 1 <= 49
constexpr int32_t kLinearRewardStep = 600;
constexpr int32_t kFirstGrowthIndex = 49;
constexpr float kGrowthBase = 30000.0f;
constexpr float kGrowthFactor = 1.1f;

bool RefuseNegative(int32_t levelIndex) {
    if (levelIndex >= 0) return false;
    Mosskit::Logger::LogError(fmt::format("Invalid level index {0}", levelIndex));
    return true;
}

}  // namespace

float GameInfo::GetEnemyLevelScale(int32_t levelIndex) {
    if (RefuseNegative(levelIndex)) return 1.0f;
    if (levelIndex <= 9) return 1.0f + 0.5f * static_cast<float>(levelIndex / 5);
    return 2.0f + 0.5f * static_cast<float>((levelIndex - 10) / 10);
}

int32_t GameInfo::GetReward(int32_t levelIndex) {
    if (RefuseNegative(levelIndex)) return 0;
    if (levelIndex <= kLastLinearRewardIndex) return kLinearRewardStep * (levelIndex + 1);

    constexpr double kMax = static_cast<double>(std::numeric_limits<int32_t>::max());
    // Each product is stored as a float, as the rule is written: the float steps are the table.
    // Once past the integer range the reward only grows, so the loop stops there instead of
    // running up to two billion times (and converting a too-large value would be undefined).
    float reward = kGrowthBase;
    for (int32_t step = kFirstGrowthIndex; step < levelIndex; ++step) {
        reward = reward * kGrowthFactor;
        if (static_cast<double>(reward) > kMax) return std::numeric_limits<int32_t>::max();
    }
    // Halves go to the even neighbour (the default rounding mode).
    const double rounded = std::nearbyint(static_cast<double>(reward));
    if (rounded >= kMax) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

float GameInfo::GetDamageRatio(const IExplosionSource* source, const IExplosionInteractable* explosionInteractable) {
    (void)source;
    (void)explosionInteractable;
    return 1.0f;
}

}  // namespace Corvane
