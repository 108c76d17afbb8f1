#pragma once

#include "engine/core/object.h"
#include "framework/ui/base_ui_view.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Corvane {

// "DialogPopup": a message with one button, through which the publisher bridge reports failures.
// The caller opens the view and then calls Init on it. The button closes the dialog (parked, not
// destroyed) and then runs the stored action, which may open and Init this same dialog again. A
// dialog keeps its last message and action until the next Init.
class DialogPopup final : public Mosskit::BaseUIView {
public:
    // Editor settings.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Label> _desTMP;     // the message
    engine::Ref<engine::Label> _buttonTMP;  // the button's caption

    // An empty action only closes the dialog.
    void Init(std::function<void()> buttonAction, std::string des, std::string buttonText);

protected:
    void Awake() override;

private:
    void OnButtonClicked();

    std::function<void()> _buttonAction;
};

}  // namespace Corvane
