/*
 * Keeps a text entry's UTF-8 text within its limit and moves the field in and out of focus. Focus
 * goes through the EventSystem's selection: activating an unselected field only selects it, and
 * OnSelect then activates it again to set the flag. Typing appends whole characters and checks
 * after each notification that the field still exists and is focused.
 */
#include "engine/ui/input_field.h"

#include "engine/core/log.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {
// In UTF-8 each byte of a character after its first has the form 10xxxxxx, so counting the other
// bytes counts characters.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (unsigned char byte : text)
        if (!IsContinuation(byte)) ++count;
    return count;
}

// Byte length of the first `characters` characters.
size_t PrefixBytes(std::string_view text, size_t characters) {
    // For "aéb" and two characters the result is 3: é takes bytes 1 and 2, and the cut falls
    // before b.
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        if (seen == characters) return i;
        ++seen;
    }
    return text.size();
}

std::string Limit(std::string text, int limit) {
    if (limit > 0) text.resize(PrefixBytes(text, static_cast<size_t>(limit)));
    return text;
}
}  // namespace

void InputField::SetText(std::string text) {
    text = Limit(std::move(text), characterLimit);
    if (text == _text) return;
    _text = std::move(text);
    RaiseValueChanged();
}

void InputField::SetTextWithoutNotify(std::string text) { _text = Limit(std::move(text), characterLimit); }

void InputField::RaiseValueChanged() {
    // A copy: a listener may change the text while the others still read this value.
    const std::string value = _text;
    onValueChanged.Invoke(value);
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    EventSystem& events = EventSystem::Current();
    if (events.CurrentSelectedGameObject() != gameObject()) {
        // Focus follows the selection: OnSelect comes back here once the field is selected.
        events.SetSelectedGameObject(gameObject());
        return;
    }
    _focused = true;
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the listeners run, so one that ends the edit again returns at once instead of
    // raising onEndEdit twice.
    _focused = false;
    const std::string value = _text;
    onEndEdit.Invoke(value);
}

bool InputField::TypeText(std::string_view text) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Log::Error("InputField: cannot type into a field that is not active and interactable", this);
        return false;
    }
    // Selecting the field and raising onValueChanged both run other code, which may destroy it.
    Ref<InputField> self(this);
    if (!_focused) ActivateInputField();
    if (!self || !_focused) return true;
    size_t i = 0;
    while (i < text.size()) {
        size_t next = i + 1;
        while (next < text.size() && IsContinuation(static_cast<unsigned char>(text[next]))) ++next;
        // Counted afresh for each character, since a listener may have changed the text.
        if (characterLimit <= 0 || CharacterCount(_text) < static_cast<size_t>(characterLimit)) {
            _text.append(text.substr(i, next - i));
            RaiseValueChanged();
            if (!self || !_focused) return true;
        }
        i = next;
    }
    return true;
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    // Also refocuses a field that is still selected after its edit ended.
    if (eventData.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSelect(BaseEventData&) { ActivateInputField(); }

void InputField::OnDeselect(BaseEventData&) { DeactivateInputField(); }

// Bypasses DeactivateInputField so that onEndEdit is not raised; a later deselect finds no edit to
// end.
void InputField::OnDisable() { _focused = false; }

}  // namespace engine
