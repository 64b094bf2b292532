/*
 * Finds the main event of a character or a board and shows its name. The item's type picks the
 * lookup, which yields an event ID and whether that event adds to the item's multiplier; both
 * paths end in Show. Show sets the visibility of the root at once but gives the label a function,
 * so the name is looked up when the text is needed.
 */
#include "meta/crew/widgets/EventNameWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "meta/crew/AvailableBoard.h"
#include "meta/crew/AvailableCharacter.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/ISkinnableItem.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardDataCollection.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharacterDataCollection.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

void EventNameWidget::ShowItemEventName(const ISkinnableItem& item) {
    if (dynamic_cast<const AvailableCharacter*>(&item))
        ShowCharacterEventName(item.ID());
    else if (dynamic_cast<const AvailableBoard*>(&item))
        ShowBoardEventName(item.ID());
}

void EventNameWidget::ShowCharacterEventName(std::string_view characterId) {
    const Shared<CharacterData> character = GameDataManager::Instance().Characters()->GetCharacter(characterId);
    const auto& events = AppManagers::Characters().Sources().Events;
    const std::string eventId = character && events ? events->MainEventOfCharacter(*character) : "";
    // Only a value above 0 counts as a score bonus. An unknown character or a missing event source
    // gives an empty ID, which is still passed on, so nothing of the previous item's event is
    // kept.
    Show(eventId, AppManagers::ScoreMultiplier().GetCharacterEventMultiplierValue(characterId, eventId) > 0);
}

void EventNameWidget::ShowBoardEventName(std::string_view boardId) {
    const Shared<BoardData> board = GameDataManager::Instance().Boards()->GetBoard(boardId);
    const auto& events = AppManagers::Boards().Sources().Events;
    const std::string eventId = board && events ? events->MainEventOfBoard(*board) : "";
    Show(eventId, AppManagers::ScoreMultiplier().GetBoardEventMultiplierValue(boardId, eventId) > 0);
}

void EventNameWidget::Show(std::string eventId, bool isScoreBonusEvent) {
    _eventId = std::move(eventId);
    _isScoreBonusEvent = isScoreBonusEvent;
    // The root is hidden in one case only: the visibility is ShowIfNotScoreBonusEvent and the
    // event is a score bonus. Default shows it for either kind.
    if (_eventNameRoot)
        _eventNameRoot->SetActive(_nameVisibility != NameVisibility::ShowIfNotScoreBonusEvent || !isScoreBonusEvent);
    if (!_label)
        return;
    // Asked again in each language, as Character Thursday's name holds its character's.
    _label->SetText([eventId = _eventId, isScoreBonusEvent, bonusKey = _defaultScoreBonusEventKey] {
        // The function works on its captured copies and not on the widget, so a later Show cannot
        // change what it answers.
        const auto& events = AppManagers::Characters().Sources().Events;
        std::string name = eventId.empty() || !events ? "" : events->EventName(eventId);
        if (!name.empty())
            return name;
        // An unnamed event falls back to the bonus text only if it is a score bonus and a key is
        // set; otherwise an error is logged and the label stays empty.
        if (isScoreBonusEvent && !bonusKey.empty())
            return AppManagers::Localization().GetString(bonusKey);
        EngineLog::Error("No event name found for " + eventId + ".");
        return std::string();
    });
}

VORN_ENUM(EventNameWidget::NameVisibility, Default, ShowIfNotScoreBonusEvent);
VORN_REFLECT(EventNameWidget, Component) {
    FIELDS(_label, _defaultScoreBonusEventKey, _eventNameRoot, _nameVisibility);
}

} // namespace VORN::Tarnox
