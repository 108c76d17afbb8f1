#pragma once

#include "engine/core/enum_names.h"

#include <cstdint>

namespace engine {

// The standard easing curves. Back eases overshoot by 1.70158; elastic ones swing with a period
// of 0.3 (0.45 for InOut); bounce ones follow the usual four-arc curve. The default of every
// value tween is OutQuad (sequences run their own time linearly unless given an ease).
enum class Ease : int32_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress for t in [0, 1]. Every ease gives exactly 0 at t <= 0 and exactly 1 at t >= 1
// (t is clamped; NaN counts as 0), so a tween's first and last frames land on its ends. Back and
// elastic eases leave [0, 1] in between.
float EvaluateEase(Ease ease, float t);

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                  InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
                  InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
                  OutBounce, InOutBounce);
