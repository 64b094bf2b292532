/*
 * Shows an event's display name split over two labels. SetEventText hands each label a function
 * instead of a finished string, and each call looks the name up again and keeps its own half.
 */
#include "meta/events/live/screens/DailyEventNameWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/crew/preview/HoverboardRenderImage.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

std::pair<std::string, std::string> DailyEventNameWidget::SplitName(std::string_view name) {
    // The last space counts: "Super Hero Sunday" splits at index 10 into "Super Hero" and
    // "Sunday".
    const size_t space = name.rfind(' ');
    if (space == std::string_view::npos)
        return {std::string(name), std::string(name)};
    return {std::string(name.substr(0, space)), std::string(name.substr(space + 1))};
}

void DailyEventNameWidget::SetEventText(std::string eventId) {
    _eventId = std::move(eventId);
    // The id is captured by value, so the functions do not depend on this widget. Once the event
    // is no longer happening its display name is empty, and both halves come out empty.
    const auto part = [id = _eventId](bool first) {
        return [id, first] {
            auto [before, after] = SplitName(AppManagers::LiveEvents().GetEventDisplayName(id));
            return first ? before : after;
        };
    };
    if (_firstLabel)
        _firstLabel->SetText(part(true));
    if (_secondLabel)
        _secondLabel->SetText(part(false));
}

VORN_REFLECT(DailyEventNameWidget, Component) {
    FIELDS(_firstLabel, _secondLabel);
}

} // namespace VORN::Tarnox
