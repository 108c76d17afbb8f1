#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

#include <string>
#include <vector>

namespace Mosskit {

// Adapts camera framing to the screen's shape. When it wakes it measures the screen's aspect (long
// side over short side), picks the first aspect profile whose minAspect is strictly below it (the
// profiles sorted largest first) and hands out an orthographic size and a perspective field of view
// scaled from the reference aspect. The screen is measured once per wake-up; a later change of
// shape is not followed. Cameras are bound to its events as content.
class AdaptiveResolution final : public engine::Behaviour {
public:
    struct AdaptiveInfo {
        std::string name;
        float minAspect = 0.0f;
        bool manualSetSize = false;  // use the manual sizes instead of the scaled ones
        float manualOrthoSize = 10.0f;
        float manualPerspectiveSize = 60.0f;
    };

    // Raised with (orthographic size, perspective size) after each adaptation that found a
    // profile, before the two editor-wired events.
    static engine::Event<float, float> OnAdapt;

    float _baseAspect = 16.0f / 9.0f;    // reference aspect, long side over short side
    float _baseOrthoSize = 10.0f;        // orthographic size at the reference aspect
    float _basePerspectiveSize = 60.0f;  // field of view at the reference aspect
    bool _isInvert = false;              // scale by reference over screen aspect instead
    std::vector<AdaptiveInfo> _adaptiveInfos{
        {"IphoneX", 2.0f},
        {"Iphone8", 1.7f},
        {"Ipad", 1.3f},
    };

    // Editor-wired: the orthographic size, then the perspective size, after OnAdapt.
    engine::Event<float> OnAdaptOrthoSize;
    engine::Event<float> OnAdaptPerspectiveSize;

    // Of the last adaptation; 0 before the first.
    float CurAspect() const { return _curAspect; }
    float AspectScale() const { return _aspectScale; }
    float CurOrthoSize() const { return _curOrthoSize; }
    float CurPerspectiveSize() const { return _curPerspectiveSize; }

protected:
    void Awake() override;

private:
    void Adapt();

    float _curAspect = 0.0f;
    float _aspectScale = 0.0f;
    float _curOrthoSize = 0.0f;
    float _curPerspectiveSize = 0.0f;
};

}  // namespace Mosskit
