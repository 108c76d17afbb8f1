#pragma once

#include "engine/async/routine.h"
#include "engine/core/object.h"
#include "framework/ui/base_ui_view.h"

#include <cstdint>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Corvane {

// "WinMenu", opened by the level's win sequence once the level index has moved on. It pays the
// level just won at once into the saved money, offers to double it for a rewarded video, then counts
// the reward into the shown money and loads the next level behind an interstitial. Kept in the view
// cache and reused on every level.
class WinMenu final : public Mosskit::BaseUIView {
public:
    // Editor settings.
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Button> _x2RewardButton;
    engine::Ref<engine::Label> _rewardAmountTMP;

    void OnOpen() override;

protected:
    void Awake() override;

private:
    void OnNextClicked();
    void OnX2RewardClicked();
    // Pays the amount on offer into the shown money and loads the next level.
    engine::Routine CRRecieveReward();

    int32_t _rewardAmount = 0;  // the amount on offer
    // An ad or the payout is under way: every press is ignored until this open ends, or until a
    // failed video leaves the offer standing.
    bool _isBusy = false;
};

}  // namespace Corvane
