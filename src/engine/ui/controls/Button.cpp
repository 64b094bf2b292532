/*
 * Passes a click on to OnClick, but only while the button is interactable.
 */
#include "engine/ui/controls/Button.h"

namespace VORN {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        OnClick.Raise();
}

VORN_REFLECT(Button, Selectable) {
    FIELD(OnClick);
}

} // namespace VORN
