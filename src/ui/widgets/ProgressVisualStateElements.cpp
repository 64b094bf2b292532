/*
 * Switches the objects listed for one progress state on or off together; it does not read State,
 * so the caller picks which entry to show.
 */
#include "ui/widgets/ProgressVisualStateElements.h"

#include "engine/ui/text/TextLabel.h"

#include <fmt/format.h>

namespace VORN::Tarnox {

void ProgressVisualStateElements::SetActive(bool active) const {
    for (const Ref<SceneObject>& element : Elements)
        element->SetActive(active);
}

VORN_ENUM(ProgressVisualState, Default, ClaimableReward, TimeGated, Completed, Expired, NoData);
VORN_REFLECT(ProgressVisualStateElements) {
    FIELDS(State, Elements);
}

} // namespace VORN::Tarnox
