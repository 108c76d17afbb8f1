#pragma once

#include "engine/async/routine.h"
#include "framework/ui/base_ui_view.h"

namespace Corvane {

// The full-screen fade around level changes ("FaderMenu"), on the base view's canvas group. While
// open it blocks input to every view below it.
class FaderMenu final : public Mosskit::BaseUIView {
public:
    float _fadeDuration = 0.5f;  // seconds of scaled time, each way

    // Opacity 0 at once, then to 1 over _fadeDuration; ends when the tween completes.
    engine::Routine FadeIn();
    // Opacity 1 at once, then to 0 over _fadeDuration; then the view closes (hidden, kept).
    engine::Routine FadeOut();
    void FadeInImmediately();

private:
    engine::Routine Fade(float from, float to);
};

}  // namespace Corvane
