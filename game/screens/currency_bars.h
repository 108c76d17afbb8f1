#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"

#include <cstdint>

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

namespace Corvane {

// What the money bar and the gem bar share: an amount label, the currency's icon and a plus
// button that opens "FreeRewardPopup". Each bar shows its amount while enabled and follows the
// amount's change event until disabled. Reused by every view that shows the balances.
class CurrencyBar : public engine::Behaviour {
public:
    // Editor settings.
    engine::Ref<engine::Label> _tmp;
    engine::Ref<engine::RectTransform> _iconRectTf;
    engine::Ref<engine::Button> _plusButton;

    // The amount last shown.
    int32_t Value() const { return _value; }
    void SetValue(int32_t value) { _value = value; }
    // The icon's world position (screen pixels under a screen-space canvas); zero without an icon.
    engine::Vector2 IconPostion() const;

    // Shows the amount as a plain decimal number, without separators.
    void UpdateText(int32_t coin);

protected:
    void Awake() override;
    // The receiver of the change events, typed as the class that declares UpdateText.
    CurrencyBar* AsBar() { return this; }

private:
    void OnPlusClicked();

    int32_t _value = 0;
};

// The shown money (DisplayCurrency, which runs behind the saved money during a payout count).
class MoneyBar final : public CurrencyBar {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The publisher record's gem balance.
class GemBar final : public CurrencyBar {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Opens "SettingsPopup" with the click sound.
class SettingsButton final : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _button;  // editor setting

protected:
    void Awake() override;

private:
    void OnClicked();
};

}  // namespace Corvane
