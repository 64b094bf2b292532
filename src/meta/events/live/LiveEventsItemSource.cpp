/*
 * Answers the crew's questions about events by passing them to LiveEventsManager and turning its
 * instances into plain ids, with an empty string for no event.
 */
#include "meta/events/live/LiveEventsItemSource.h"

#include "meta/events/live/LiveEventInstance.h"
#include "meta/events/live/LiveEventsManager.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {
namespace {

std::string IdOf(const Shared<LiveEventInstance>& event) {
    return event ? event->EventId : std::string();
}

} // namespace

std::string LiveEventsItemSource::EventOfCharacter(const CharacterData& character) const {
    std::string eventId;
    // The result can be ignored, because the call clears eventId when no event is found. This is
    // the first event that matches, whereas MainEventOfCharacter prefers a daily one.
    AppManagers::LiveEvents().IsEventCharacter(character, eventId);
    return eventId;
}

std::string LiveEventsItemSource::EventOfBoard(const BoardData& board) const {
    std::string eventId;
    AppManagers::LiveEvents().IsEventBoard(board, eventId);
    return eventId;
}

std::string LiveEventsItemSource::MainEventOfCharacter(const CharacterData& character) const {
    return IdOf(AppManagers::LiveEvents().GetMainEventForCharacter(character));
}

std::string LiveEventsItemSource::MainEventOfBoard(const BoardData& board) const {
    return IdOf(AppManagers::LiveEvents().GetMainEventForBoard(board));
}

TimeSlotStatus LiveEventsItemSource::EventTime(std::string_view eventId) const {
    // Works for events that are not running too; an unknown id gives NotHappening.
    return AppManagers::LiveEvents().GetTimeStatusForEvent(eventId);
}

std::string LiveEventsItemSource::EventName(std::string_view eventId) const {
    // Only an event in the manager's current list has a name; for others the manager logs an error
    // and returns an empty string.
    return AppManagers::LiveEvents().GetEventDisplayName(eventId);
}

} // namespace VORN::Tarnox
