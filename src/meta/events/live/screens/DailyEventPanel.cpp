/*
 * Holds the event id and feeds the name widget and the two description labels from it. SetData
 * stores the id and shows the name only; a derived panel calls SetDescriptionBoxTexts itself once
 * the data its texts need is in place.
 */
#include "meta/events/live/screens/DailyEventPanel.h"

#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/crew/preview/HoverboardRenderImage.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void DailyEventPanel::SetData(std::string eventId) {
    _eventId = std::move(eventId);
    // Comes after the id is stored, since SetEventName reads it from the member.
    SetEventName();
}

void DailyEventPanel::SetEventName() {
    if (_eventName)
        _eventName->SetEventText(_eventId);
}

void DailyEventPanel::SetDescriptionBoxTexts() {
    // The panel outlives neither label, so the texts may ask it again at each change of language.
    if (_descriptionBoxTopText)
        _descriptionBoxTopText->SetText([this] { return GetHeadlineText(); });
    // The call is virtual, so a derived panel changes the text by overriding GetDescriptionText
    // alone, as CharacterThursdayPanel does.
    if (_descriptionBoxBottomText)
        _descriptionBoxBottomText->SetText([this] { return GetDescriptionText(); });
}

std::string DailyEventPanel::GetHeadlineText() const {
    return AppManagers::Localization().GetString(LocalizationHelper::GetEventHeadlineKey(_eventId));
}

std::string DailyEventPanel::GetDescriptionText() const {
    // The id is read at each call, so a label that asks again after another SetData gets the new
    // event's text.
    return AppManagers::Localization().GetString(LocalizationHelper::GetEventDescriptionKey(_eventId));
}
VORN_REFLECT(DailyEventPanel, Component) {
    FIELDS(_timeIndicator, _eventName, _descriptionBoxTopText, _descriptionBoxBottomText);
}

} // namespace VORN::Tarnox
