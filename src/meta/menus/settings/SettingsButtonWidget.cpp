/*
 * Holds one row's text, tick and data. The list that owns the row fills it, listens to OnClicked
 * and decides which row is ticked.
 */
#include "meta/menus/settings/SettingsButtonWidget.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/social/CloudSaveFlow.h"
#include "platform/Clipboard.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/profile/SettingsModel.h"
#include "records/run/RunStatus.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/UIManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/ToggleButton.h"

namespace VORN::Tarnox {

void SettingsButtonWidget::InitializeButton(std::string_view buttonText, std::string buttonData) {
    _buttonText->SetText(buttonText);
    // HandleClick sends this string, and the lists compare it with their current choice to place
    // the tick.
    Data = std::move(buttonData);
}

void SettingsButtonWidget::SetSelected(bool selected) {
    // Changes only the tick's image and raises nothing, so a list can call it from its own click
    // handling.
    _checkBox->SetEnabled(selected);
}
VORN_REFLECT(SettingsButtonWidget, Component) {
    FIELDS(_buttonText, _checkBox);
    METHOD(HandleClick);
}

} // namespace VORN::Tarnox
