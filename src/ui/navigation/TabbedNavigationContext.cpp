/*
 * Exposes the index of the tab to open, which is 0 unless set otherwise.
 */
#include "ui/navigation/TabbedNavigationContext.h"

#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/widgets/ToggleButton.h"

namespace VORN::Tarnox {

VORN_REFLECT(TabbedNavigationContext, DefaultNavigationContextBase) {
    FIELD(TabIndex);
}

} // namespace VORN::Tarnox
