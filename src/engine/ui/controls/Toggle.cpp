/*
 * Flips a state on each click that finds the control interactable, and switches two optional looks
 * to match.
 */
#include "engine/ui/controls/Toggle.h"

namespace VORN {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn)
        return;
    // State and looks change first, so listeners already see the new ones.
    SetIsOnWithoutNotify(on);
    OnValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (_onLook)
        _onLook->SetActive(on);
    if (_offLook)
        _offLook->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetIsOnWithoutNotify(_isOn);
}

VORN_REFLECT(Toggle, Selectable) {
    FIELDS(_isOn, _onLook, _offLook, OnValueChanged);
    METHOD(SetIsOn);
}

} // namespace VORN
