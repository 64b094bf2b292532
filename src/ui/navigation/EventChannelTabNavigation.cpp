/*
 * Registers the tab navigation channel for reflection, adding no fields to its typed base.
 */
#include "ui/navigation/EventChannelTabNavigation.h"

#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/widgets/ToggleButton.h"

namespace VORN::Tarnox {

VORN_REFLECT(EventChannelTabNavigation, TypedEventChannel<TabNavigation>) {}

} // namespace VORN::Tarnox
