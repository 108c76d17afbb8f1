#pragma once

#include "engine/content/json_record.h"
#include "engine/core/event.h"

#include <utility>

namespace Mosskit {

namespace detail {
// A held value that is null or empty (a null pointer, smart pointer or Ref, an empty optional) is
// absent and so never equal to a new one; any other value is present.
template <class T>
bool IsPresent(const T& value) {
    if constexpr (requires { value.has_value(); })
        return value.has_value();
    else if constexpr (requires { value == nullptr; })
        return !(value == nullptr);
    else
        return true;
}
}  // namespace detail

// Holds one value and announces each change of it. A plain holder that a component can keep as a
// field; it does not touch the engine and is for the main thread.
template <class T>
class ObservableValue {
public:
    // Raised after each change, with the value now held. A handler's exception reaches the writer;
    // the value stays stored.
    engine::Event<const T&> OnValueChanged;

    ObservableValue() = default;
    // Holds `initValue`; raises nothing.
    explicit ObservableValue(T initValue) : _value(std::move(initValue)) {}

    const T& Value() const { return _value; }
    // Nothing happens when the held value is present and equal to `value`; otherwise it is stored
    // and announced. An absent held value (null) always takes the new one and raises, null or not.
    void SetValue(T value) {
        if (detail::IsPresent(_value) && _value == value) return;
        ForceSet(std::move(value));
    }
    // Stores and announces `value`, equal or not.
    void ForceSet(T value) {
        _value = std::move(value);
        // Handlers get their own copy: one of them may write the holder again.
        const T changed = _value;
        OnValueChanged.Invoke(changed);
    }
    void SetWithoutNotify(T value) { _value = std::move(value); }

private:
    T _value{};
};

// A holder kept as a field of a saved record is written as its value ("_value"); reading it stores
// the value without an announcement, as a freshly loaded field would be.
template <class T>
void EngineJsonWriteFields(std::string& out, const ObservableValue<T>& holder) {
    bool first = true;
    engine::json_record::detail::AppendMember(out, first, "_value", holder.Value());
}
template <class T>
void EngineJsonReadFields(const nlohmann::ordered_json& object, ObservableValue<T>& holder) {
    T value = holder.Value();
    engine::json_record::detail::ReadMember(object, "_value", value);
    holder.SetWithoutNotify(std::move(value));
}

}  // namespace Mosskit
