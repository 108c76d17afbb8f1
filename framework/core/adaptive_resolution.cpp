/*
 * Turns the screen's shape into camera sizes in one pass as the object wakes. Awake orders the
 * profiles and then calls Adapt, whose search takes the first match and so depends on that order.
 */
#include "framework/core/adaptive_resolution.h"

#include "engine/core/static_state.h"
#include "engine/platform/screen.h"
#include "framework/core/logger.h"

#include <fmt/format.h>

#include <algorithm>

namespace Mosskit {

engine::Event<float, float> AdaptiveResolution::OnAdapt;

namespace {
const engine::StaticReset kOnAdaptReset([] { AdaptiveResolution::OnAdapt.Clear(); });
}  // namespace

void AdaptiveResolution::Awake() {
    // Stable, so of two profiles with the same minAspect the one listed first is used.
    std::stable_sort(_adaptiveInfos.begin(), _adaptiveInfos.end(),
                     [](const AdaptiveInfo& a, const AdaptiveInfo& b) { return a.minAspect > b.minAspect; });
    Adapt();
}

void AdaptiveResolution::Adapt() {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const float aspect = std::max(width, height) / std::min(width, height);
    if (aspect == _curAspect) return;

    _curAspect = aspect;
    // With the default bases, a 2340 x 1080 screen has aspect 2.167 and scale 2.167 / 1.778 =
    // 1.219, giving sizes of about 12.19 and 73.1; inverted, the scale is about 0.82.
    _aspectScale = _isInvert ? _baseAspect / aspect : aspect / _baseAspect;

    const auto info = std::find_if(_adaptiveInfos.begin(), _adaptiveInfos.end(),
                                   [aspect](const AdaptiveInfo& candidate) { return candidate.minAspect < aspect; });
    // The aspect and scale are already updated here, but both sizes keep their earlier values and
    // no event is raised.
    if (info == _adaptiveInfos.end()) {
        Logger::LogError(fmt::format("Cannot GetAdaptiveInfo({0})", aspect), this);
        return;
    }
    if (info->manualSetSize) {
        _curOrthoSize = info->manualOrthoSize;
        _curPerspectiveSize = info->manualPerspectiveSize;
    } else {
        _curOrthoSize = _baseOrthoSize * _aspectScale;
        _curPerspectiveSize = _basePerspectiveSize * _aspectScale;
    }
    OnAdapt.Invoke(_curOrthoSize, _curPerspectiveSize);
    OnAdaptOrthoSize.Invoke(_curOrthoSize);
    OnAdaptPerspectiveSize.Invoke(_curPerspectiveSize);
}

}  // namespace Mosskit
