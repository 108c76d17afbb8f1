/*
 * Plays a level menu's payout as a coroutine: two one-second tweens run side by side, the routine
 * sleeps until the money one has ended, and then it gives input back and asks for the level.
 */
#include "game/screens/reward_count.h"

#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "framework/ui/base_ui_view.h"
#include "framework/ui/ui_manager.h"
#include "game/app/main_manager.h"
#include "game/profile/user_data.h"
#include "game/screens/number_format.h"

namespace Corvane {

namespace {
constexpr float kCountSeconds = 1.0f;
}

engine::Routine CRCountRewardAndLoadLevel(Mosskit::BaseUIView* menu, engine::Label* label, int32_t amount) {
    // The routine goes on after the caller's raw pointers are out of reach, so both are held as
    // refs and tested in the callbacks.
    const engine::Ref<Mosskit::BaseUIView> view(menu);
    const engine::Ref<engine::Label> text(label);
    if (auto* ui = Mosskit::UIManager::I()) ui->DisableInteract();

    engine::Tweens::To([amount] { return amount; },
                       [text](int value) {
                           if (text) text->text = FormatThousands(value);
                       },
                       0, kCountSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(view);
    UserData* profile = UserData::I();
    // Fixes the end value from the displayed amount: with 200 shown and a payout of 1500, the
    // money runs from 200 to 1700 while the label runs from 1500 to 0.
    const int32_t shown = profile != nullptr ? profile->DisplayCurrency() : 0;
    const engine::TweenHandle money = engine::Tweens::To([shown] { return shown; },
                                                         [](int value) {
                                                             if (UserData* p = UserData::I())
                                                                 p->SetDisplayCurrency(value);
                                                         },
                                                         shown + amount, kCountSeconds)
                                          .SetEase(engine::Ease::Linear)
                                          .SetTarget(view);
    // True once the money tween is no longer active, which ends the wait.
    const auto counting = [money] { return !money.IsActive(); };
    co_await engine::Until(counting);

    if (auto* ui = Mosskit::UIManager::I()) ui->EnableInteract();
    if (MainManager* main = MainManager::I()) {
        main->LoadLevel([view] {
            if (view) view->CloseSelf();
        });
    }
}

}  // namespace Corvane
