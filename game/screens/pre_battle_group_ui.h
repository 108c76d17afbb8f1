#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

#include <cstdint>

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Corvane {

// The main menu's group before the tank first rises: the stage number, the shop button with its
// red dot (an upgrade is affordable), the free-reward button, and the aim button that starts the
// level. It follows the level index and the saved money while enabled.
class PreBattleGroupUI final : public engine::Behaviour {
public:
    // Editor settings.
    engine::Ref<engine::Button> _shopButton;
    engine::Ref<engine::Button> _freeRewardButton;
    engine::Ref<engine::Label> _stageNumberTMP;
    engine::Ref<engine::GameObject> _shopRedDot;
    // The menu's aim button, which the battle HUD shows and hides once the tank has risen.
    engine::Ref<engine::GameObject> _aimButton;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UserData_OnLevelIndexChanged(int32_t levelIndex);
    // Recomputes the red dot; the amount itself is not needed.
    void UserData_OnCurrencyChanged(int32_t currency);
    void OnShopClicked();
    void OnFreeRewardClicked();
};

}  // namespace Corvane
