/*
 * Ties a location's registration with the tooltip manager to the life of its component: made on
 * creation, dropped on destruction. In between, the button's click marks and hides its tooltips.
 */
#include "meta/base/tooltips/TooltipBehavior.h"

#include "meta/base/tooltips/TooltipManager.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void TooltipBehavior::OnCreate() {
    AppManagers::Tooltips().RegisterMe(*this);
    _linkedButton->OnClick.Add(this, [this] { AppManagers::Tooltips().MarkAsSeen(*this, true); });
}

void TooltipBehavior::OnDestroy() {
    AppManagers::Tooltips().UnregisterMe(*this);
}
VORN_REFLECT(TooltipBehavior, Component) {
    FIELDS(TooltipLocation, _tooltipContainer, _linkedButton);
}

} // namespace VORN::Tarnox
