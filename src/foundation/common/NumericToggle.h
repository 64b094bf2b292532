#pragma once

#include "core/Reflect.h"

namespace VORN {

/// A tunable number with a switch and a note, which remembers how it began.
template <class Number>
class NumericToggle {
public:
    static constexpr const char* DefaultMessage = "(Default)";
    static constexpr int UnsetInt = -1;

    NumericToggle() = default;
    NumericToggle(Number value, bool isEnabled, const std::string& inspectorMessage)
        : IsEnabled(isEnabled), IsEnabledOriginal(isEnabled), InspectorMessage(inspectorMessage),
          InspectorMessageOriginal(inspectorMessage), _value(value), _valueOriginal(value) {}

    Number Value() const { return _value; }
    void SetValue(Number value) {
        _value = value;
        OnChanged();
    }
    bool IsOriginalValue() const { return _value == _valueOriginal; }
    /// The note is shown while the value is the original one.
    void OnChanged() { ShowInspectorMessage = IsOriginalValue(); }

    /// Restores value, switch and note.
    void Reset() {
        _value = _valueOriginal;
        IsEnabled = IsEnabledOriginal;
        InspectorMessage = InspectorMessageOriginal;
    }
    /// The same as `Reset`.
    void SoftReset() { Reset(); }

    static void Describe(TypeBuilder<NumericToggle>& type) {
        FIELDS(_value, _valueOriginal, IsEnabled, IsEnabledOriginal, InspectorMessage, InspectorMessageOriginal,
               ShowInspectorMessage);
    }

    bool IsEnabled = false;
    bool IsEnabledOriginal = false;
    std::string InspectorMessage = DefaultMessage;
    std::string InspectorMessageOriginal = DefaultMessage;
    bool ShowInspectorMessage = false;

private:
    Number _value = UnsetInt;
    Number _valueOriginal = UnsetInt;
};

using NumericIntToggle = NumericToggle<int>;
using NumericFloatToggle = NumericToggle<float>;

} // namespace VORN
