#pragma once

#include "engine/core/object.h"
#include "framework/ui/base_ui_view.h"

#include <cstdint>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Corvane {

// "FreeRewardPopup": free money for a rewarded video, free gems for a rewarded video (credited by
// the backend), and the offerwall. The three reward buttons play no click sound of their own.
class FreeRewardPopup final : public Mosskit::BaseUIView {
public:
    static constexpr int32_t FREE_REWARD_AMOUNT = 10000;  // money per watched video

    // Editor settings.
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _freeRewardButton;
    engine::Ref<engine::Button> _tapjoyButton;
    engine::Ref<engine::Button> _freeGemButton;
    engine::Ref<engine::Label> _freeRewardTMP;  // "+10000"

protected:
    void Awake() override;

private:
    void OnBackClicked();
    void OnFreeRewardClicked();
    void OnTapjoyClicked();
    void OnFreeGemClicked();
};

}  // namespace Corvane
