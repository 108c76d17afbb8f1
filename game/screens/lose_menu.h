#pragma once

#include "engine/async/routine.h"
#include "engine/core/object.h"
#include "framework/ui/base_ui_view.h"

#include <cstdint>

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Corvane {

// "LoseMenu", opened by the level's lose sequence. For six seconds of scaled time it offers a
// revive for a rewarded video; retry pays a consolation share of the level reward (the reward over
// the kills) and reloads the same level behind an interstitial. Kept in the view cache and reused:
// every open recomputes the share and restarts the countdown.
class LoseMenu final : public Mosskit::BaseUIView {
public:
    static constexpr float MAX_TIME = 6.0f;             // seconds of the countdown
    static constexpr float SHOW_NO_THANKS_TIME = 3.0f;  // retry is shown from this many seconds left

    // Editor settings.
    engine::Ref<engine::Button> _retryButton;
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<engine::Image> _clockFill;  // filled image
    engine::Ref<engine::Label> _clockTMP;
    engine::Ref<engine::Label> _rewardAmountTMP;

    void OnOpen() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnRetryClicked();
    void OnContinueClicked();
    // Pays the consolation share and reloads the level.
    engine::Routine CRRecieveReward();

    int32_t _rewardAmount = 0;
    float _timer = 0.0f;      // seconds left, never below 0
    bool _canUpdate = false;  // the countdown runs
    // A video, an interstitial or the payout is under way: every press is ignored until this open
    // ends, or until a failed video gives the countdown back.
    bool _isBusy = false;
};

}  // namespace Corvane
