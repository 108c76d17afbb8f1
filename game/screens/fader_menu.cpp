/*
 * Runs the fades as routines that a caller can await. FadeIn and FadeOut both go through Fade,
 * which sets the starting opacity, starts a tween and waits for it; FadeOut then closes the view.
 */
#include "game/screens/fader_menu.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

#include <utility>

namespace Corvane {

engine::Routine FaderMenu::FadeIn() {
    engine::Routine fade = Fade(0.0f, 1.0f);
    co_await std::move(fade);
}

engine::Routine FaderMenu::FadeOut() {
    engine::Routine fade = Fade(1.0f, 0.0f);
    co_await std::move(fade);
    CloseSelf();
}

void FaderMenu::FadeInImmediately() { CanvasGroup()->SetAlpha(1.0f); }

engine::Routine FaderMenu::Fade(float from, float to) {
    // The tween's callbacks hold their own reference and test it on each call, so a step does
    // nothing once the group is gone.
    const engine::Ref<engine::CanvasGroup> group(CanvasGroup());
    group->SetAlpha(from);
    const engine::TweenHandle fade = engine::Tweens::To([group] { return group ? group->Alpha() : 0.0f; },
                                                        [group](float alpha) {
                                                            if (group) group->SetAlpha(alpha);
                                                        },
                                                        to, _fadeDuration)
                                         .SetTarget(group);
    auto finished = [fade] { return !fade.IsActive(); };
    co_await engine::Until(finished);
}

}  // namespace Corvane
