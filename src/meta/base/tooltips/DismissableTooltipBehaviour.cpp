/*
 * Closes a tooltip through a click detector. The tooltip's HideMe is registered directly as the
 * listener, so this component plays no part after OnCreate.
 */
#include "meta/base/tooltips/DismissableTooltipBehaviour.h"

#include "meta/base/tooltips/TooltipManager.h"
#include "ui/widgets/DetectClickWidget.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void DismissableTooltipBehaviour::OnCreate() {
    _clickDetection->AddClickListener({_tooltip.Get(), &TooltipTemplate::HideMe});
}
VORN_REFLECT(DismissableTooltipBehaviour, Component) {
    FIELDS(_clickDetection, _tooltip);
}

} // namespace VORN::Tarnox
