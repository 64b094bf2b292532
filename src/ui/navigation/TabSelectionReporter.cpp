/*
 * Raises a channel with a fixed view id and tab name when the button turns on.
 */
#include "ui/navigation/TabSelectionReporter.h"

#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/widgets/ToggleButton.h"

namespace VORN::Tarnox {

void TabSelectionReporter::OnCreate() {
    // The button must be set by now.
    _toggleButton->OnToggledOn.Add(this, [this] { _tabNavigationChannel->Raise({_viewId.value, _tabName}); });
}
VORN_REFLECT(TabSelectionReporter, Component) {
    FIELDS(_tabName, _toggleButton, _tabNavigationChannel, _viewId);
}

} // namespace VORN::Tarnox
