/*
 * Animates a progress value and shows it as whole segments. SetProgress builds a sequence of fill,
 * pause and callback, and each step of the fill goes through ShowSegments, which stores the value
 * and switches the segments.
 */
#include "game/screens/loading_menu.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

#include <cmath>
#include <utility>

namespace Corvane {
namespace {
constexpr float kPauseAfterProgress = 0.25f;
constexpr int kSegmentCount = 10;
}  // namespace

void LoadingMenu::SetProgress(float targetProgress, float duration, std::function<void()> callback) {
    _sequence.Kill(false);
    const engine::Ref<LoadingMenu> self(this);
    // The fill starts from the progress shown now, so a later call carries on from there instead
    // of starting again at zero.
    engine::TweenHandle fill = engine::Tweens::To([self] { return self ? self->_progress : 0.0f; },
                                                  [self](float value) {
                                                      if (self) self->ShowSegments(value);
                                                  },
                                                  targetProgress, duration);
    _sequence = engine::Tweens::Sequence()
                    .SetTarget(engine::Ref<engine::Object>(this))
                    .Append(fill)
                    .AppendInterval(kPauseAfterProgress);
    if (callback) _sequence.AppendCallback(std::move(callback));
}

void LoadingMenu::ShowSegments(float progress) {
    _progress = progress;
    // In float, as the bar has always counted: 0.3f * 10 is exactly 3.
    const int shown = static_cast<int>(std::floor(static_cast<float>(kSegmentCount) * progress));
    // Progress 0.35 gives 3 and shows segments 0 to 2; below 0.1 nothing shows.
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i]) _items[i]->SetActive(static_cast<int>(i) <= shown - 1);
}

}  // namespace Corvane
