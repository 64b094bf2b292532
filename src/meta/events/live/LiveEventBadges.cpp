/*
 * Tells the badge system about an unseen daily event and decides how long an event's item wears
 * its badge. Characters and boards differ only in how their event is found; EventItemBadge then
 * applies the same rule to both.
 */
#include "meta/events/live/LiveEventBadges.h"

#include "meta/events/live/LiveEventInstance.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/menus/UISeenModel.h"

namespace VORN::Tarnox {

void LiveEventBadges::TellBadges(InGameNotificationsManager& badges) {
    const Shared<LiveEventInstance> dailyEvent = _events.GetActiveDailyEvent();
    const Shared<ProfileModel>& profile = _profiles.Current;
    if (dailyEvent && profile && dailyEvent->EventId != profile->UISeen->LastSeenDailyEvent)
        badges.AddOrUpdateNotification(InGameNotificationsHelper::NewDailyEventNotification(),
                                       UINotificationType::Generic, DateTime(), true);
}

namespace {

/// An event's item wears its badge until the event ends; one of a product event no longer once the player owns it.
ItemBadgeTime EventItemBadge(const LiveEventsManager& events, bool isEventItem, std::string_view eventId, bool owned) {
    // An item of no event gets the default result, so this source does not settle its badge.
    if (!isEventItem)
        return {};
    // Owned items of a product event get a decision without an end time, and so no badge. In an
    // event that adds no products, ownership changes nothing.
    if (events.IsProductEvent(eventId) && owned)
        return {.Decides = true};
    return {.Decides = true, .Until = events.GetTimeStatusForEvent(eventId).EndTime};
}

} // namespace

ItemBadgeTime LiveEventBadges::EventBadgeOn(const CharacterData& character, bool owned) const {
    std::string eventId;
    // Fills eventId with the first event that affects the character, so the badge ends with that
    // event even if another runs longer.
    const bool isEventItem = _events.IsEventCharacter(character, eventId);
    return EventItemBadge(_events, isEventItem, eventId, owned);
}

ItemBadgeTime LiveEventBadges::EventBadgeOn(const BoardData& board, bool owned) const {
    std::string eventId;
    const bool isEventItem = _events.IsEventBoard(board, eventId);
    return EventItemBadge(_events, isEventItem, eventId, owned);
}

} // namespace VORN::Tarnox
