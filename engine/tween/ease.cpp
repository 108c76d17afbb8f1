/*
 * Maps linear progress to eased progress for tweens and sequences. EvaluateEase first settles
 * everything outside the open interval (0, 1), then picks a closed formula, so the formulas may
 * assume t lies strictly between the ends. Most InOut curves are built by InOut from their In
 * form; sine and elastic are written out directly. It keeps no state.
 */
#include "engine/tween/ease.h"

#include "engine/math/mathf.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kHalfPi = Mathf::kPI * 0.5f;
// Makes InBack dip about 10% below 0, with its lowest point near t = 0.42.
constexpr float kBack = 1.70158f;
// InOut halves the curve's height, so a larger constant is needed to keep the overshoot near 10%
// there too.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticStep = 2.0f * Mathf::kPI / 3.0f;       // period 0.3
constexpr float kElasticInOutStep = 2.0f * Mathf::kPI / 4.5f;  // period 0.45

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// An InOut curve from its In form: the first half runs In over [0, 0.5], the second mirrors it.
template <class F>
float InOut(float t, F in) {
    // With in(x) = x * x, t = 0.75 gives 1 - 0.25 * 0.5 = 0.875. Both halves give 0.5 at the
    // middle as long as in(1) is 1.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

// Expects n of at least 1; anything smaller returns t itself.
float Power(float t, int n) {
    float result = t;
    for (int i = 1; i < n; ++i) result *= t;
    return result;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // Exact ends for every curve; also keeps NaN and out-of-range input from reaching the formulas.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(Mathf::kPI * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return InOut(t, [](float x) { return x * x; });
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return 1.0f - Power(1.0f - t, 3);
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return Power(x, 3); });
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return 1.0f - Power(1.0f - t, 4);
        case Ease::InOutQuart:
            return InOut(t, [](float x) { return Power(x, 4); });
        case Ease::InQuint:
            return Power(t, 5);
        case Ease::OutQuint:
            return 1.0f - Power(1.0f - t, 5);
        case Ease::InOutQuint:
            return InOut(t, [](float x) { return Power(x, 5); });
        case Ease::InExpo:
            // Does not reach 0 by itself: near t = 0 it is about 2^-10, or 0.001. The early return
            // supplies the exact end.
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return InOut(t, [](float x) { return std::exp2(10.0f * x - 10.0f); });
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return InOut(t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); });
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return InOut(t, [](float x) { return (kBackInOut + 1.0f) * x * x * x - kBackInOut * x * x; });
        case Ease::InElastic:
            // The 10.75 offset puts the sine at -1 when t is 1, so the curve arrives at 1.
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticStep);
        case Ease::OutElastic:
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticStep) + 1.0f;
        case Ease::InOutElastic:
            // Not built with InOut because its swing has a longer period than InElastic. At t =
            // 0.5 the power is 1 and the sine is -1, so both branches meet at 0.5.
            if (t < 0.5f)
                return -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOutStep)) * 0.5f;
            return std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOutStep) * 0.5f + 1.0f;
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
    }
    // Reached only for a value that is no listed ease; it plays as linear.
    return t;
}

}  // namespace engine
