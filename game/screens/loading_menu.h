#pragma once

#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "framework/ui/base_ui_view.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace Corvane {

// The start-up progress bar ("LoadingMenu"): ten segments shown from the left as the progress
// grows. Opened and animated by MainManager's launch sequence, then destroyed.
class LoadingMenu final : public Mosskit::BaseUIView {
public:
    // Editor setting: the bar's segments in order; segment i shows once the progress reaches (i + 1) / 10.
    std::vector<engine::Ref<engine::GameObject>> _items;

    float Progress() const { return _progress; }

    // Animates the progress to targetProgress over `duration` seconds of scaled time (default ease),
    // waits 0.25 s, then calls `callback` (empty: none). A sequence still running is killed first,
    // so its callback never runs.
    void SetProgress(float targetProgress, float duration, std::function<void()> callback = {});

private:
    void ShowSegments(float progress);

    float _progress = 0.0f;
    engine::SequenceHandle _sequence;
};

}  // namespace Corvane
