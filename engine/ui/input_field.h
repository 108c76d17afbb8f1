#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

#include <string>
#include <string_view>

namespace engine {

// A one-line text entry. A press selects and focuses it; selecting anything else (or pressing
// where nothing selectable is) ends the edit. Typing comes from TypeText, the hook tests
// and the headless player use in place of a keyboard. Lengths count Unicode characters of the
// UTF-8 text, and text is never cut inside a character.
class InputField final : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    int characterLimit = 0;  // 0 = no limit

    // Raised with the new text after each change by SetText or a typed character.
    Event<const std::string&> onValueChanged;
    // Raised with the text when a focused field loses its focus (not when it is deactivated).
    Event<const std::string&> onEndEdit;

    const std::string& Text() const { return _text; }
    // Cut to characterLimit; raises onValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool IsFocused() const { return _focused; }
    // Selects and focuses the field when it is active and interactable.
    void ActivateInputField();
    // Ends the edit: a focused field loses its focus and raises onEndEdit.
    void DeactivateInputField();

    // Types `text` one character at a time, as keystrokes: the field is selected (and so focused)
    // first, each character that fits the limit is appended and raises onValueChanged, the rest are
    // dropped. Stops when a listener takes the focus away. False, with an error, when the field is
    // not active and interactable.
    bool TypeText(std::string_view text);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void RaiseValueChanged();

    std::string _text;
    bool _focused = false;
};

}  // namespace engine
