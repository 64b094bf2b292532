/*
 * Finds the main live event of a character or board and shows its name. The item's type picks the
 * lookup, and both lookups end in Show, which sets the visibility and gives the label a function
 * to build its text from. A score bonus with no event name of its own falls back to a default
 * text.
 */
#include "meta/events/live/EventNameWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "meta/crew/AvailableItems.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "records/crew/BoardData.h"
#include "records/crew/CharacterData.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/Localized.h"

namespace VORN::Tarnox {

void EventNameWidget::ShowItemEventName(const ISkinnableItem& item) {
    // An item that is neither a character nor a board leaves the widget as it was.
    if (dynamic_cast<const AvailableCharacter*>(&item))
        ShowCharacterEventName(item.ID());
    else if (dynamic_cast<const AvailableBoard*>(&item))
        ShowBoardEventName(item.ID());
}

void EventNameWidget::ShowCharacterEventName(std::string_view characterId) {
    const Shared<CharacterData> character = GameDataManager::Instance().Characters()->GetCharacter(characterId);
    // Unknown characters and those without an event both end up with an empty id. The multiplier
    // is still asked for, so a score bonus can count without a named event.
    const Shared<LiveEventInstance> event =
        character ? AppManagers::LiveEvents().GetMainEventForCharacter(*character) : nullptr;
    const std::string eventId = event ? event->EventId : "";
    Show(eventId, AppManagers::ScoreMultiplier().GetCharacterEventMultiplierValue(characterId, eventId) > 0);
}

void EventNameWidget::ShowBoardEventName(std::string_view boardId) {
    const Shared<BoardData> board = GameDataManager::Instance().Boards()->GetBoard(boardId);
    const Shared<LiveEventInstance> event = board ? AppManagers::LiveEvents().GetMainEventForBoard(*board) : nullptr;
    const std::string eventId = event ? event->EventId : "";
    Show(eventId, AppManagers::ScoreMultiplier().GetBoardEventMultiplierValue(boardId, eventId) > 0);
}

void EventNameWidget::Show(std::string eventId, bool isScoreBonusEvent) {
    _eventId = std::move(eventId);
    _isScoreBonusEvent = isScoreBonusEvent;
    // The root is hidden in one case only: the mode is ShowIfNotScoreBonusEvent and the event
    // gives a score bonus.
    if (_eventNameRoot)
        _eventNameRoot->SetActive(_nameVisibility != NameVisibility::ShowIfNotScoreBonusEvent || !isScoreBonusEvent);
    if (!_label)
        return;
    // Asked again in each language, as Character Thursday's name holds its character's.
    _label->SetText([eventId = _eventId, isScoreBonusEvent, bonusKey = _defaultScoreBonusEventKey] {
        // The function holds its own copies and not the widget, so it does not depend on the
        // widget's later state. An empty id is not looked up, because GetEventDisplayName logs an
        // error for an event that is not happening.
        std::string name = eventId.empty() ? "" : AppManagers::LiveEvents().GetEventDisplayName(eventId);
        if (!name.empty())
            return name;
        if (isScoreBonusEvent && !bonusKey.empty())
            return AppManagers::Localization().GetString(bonusKey);
        // Reached when neither the event nor the default key gives a text; the label is then left
        // empty.
        EngineLog::Error("No event name found for " + eventId + ".");
        return std::string();
    });
}

VORN_ENUM(EventNameWidget::NameVisibility, Default, ShowIfNotScoreBonusEvent);
VORN_REFLECT(EventNameWidget, Component) {
    FIELDS(_label, _defaultScoreBonusEventKey, _eventNameRoot, _nameVisibility);
}

} // namespace VORN::Tarnox
