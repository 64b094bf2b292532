#include "meta/base/tooltips/TooltipParentContainerBehaviour.h"

#include "meta/base/tooltips/TooltipManager.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void TooltipParentContainerBehaviour::OnDisable() {
    for (const Ref<TooltipTemplate>& tooltip : std::exchange(_tooltips, {})) {
        if (tooltip)
            tooltip->HideMe();
    }
}
VORN_REFLECT(TooltipParentContainerBehaviour, Component) {}

} // namespace VORN::Tarnox
