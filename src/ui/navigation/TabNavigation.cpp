/*
 * Exposes the view id and the tab name of a tab change to reflection, both as strings.
 */
#include "ui/navigation/TabNavigation.h"

#include "foundation/logging/AppLegacyLoggers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/ToggleButton.h"

namespace VORN::Tarnox {

VORN_REFLECT(TabNavigation) {
    FIELDS(ViewConfigId, Name);
}

} // namespace VORN::Tarnox
