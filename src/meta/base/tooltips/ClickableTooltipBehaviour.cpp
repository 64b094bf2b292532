/*
 * Wires a button to its tooltip once, on creation. The tooltip itself is the listener, so the
 * click reaches its own override of OnTooltipClicked.
 */
#include "meta/base/tooltips/ClickableTooltipBehaviour.h"

#include "meta/base/tooltips/TooltipManager.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void ClickableTooltipBehaviour::OnCreate() {
    _button->OnClick.Add(_tooltip.Get(), &TooltipTemplate::OnTooltipClicked);
}
VORN_REFLECT(ClickableTooltipBehaviour, Component) {
    FIELDS(_button, _tooltip);
}

} // namespace VORN::Tarnox
