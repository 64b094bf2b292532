/*
 * Adds, removes and updates the player's calendars by id, calling NotifyChanges when a change took
 * effect. An added calendar is entered in two maps, and removal touches only CalendarInstances.
 * Claiming a day passes through SetRegularRewardState, which may go on to SetMegaRewardState.
 */
#include "records/events/CalendarModel.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

bool CalendarModel::TryAddCalendar(std::string_view calendarId, Shared<CalendarInstanceData> instanceData) {
    // An id already present returns false here, before the assigned flag or the notification.
    if (!CalendarInstances.try_emplace(calendarId, std::move(instanceData)).second)
        return false;
    AssignedCalendars[calendarId] = true;
    NotifyChanges();
    return true;
}

bool CalendarModel::RemoveCalendar(std::string_view calendarId) {
    if (!CalendarInstances.erase(calendarId))
        return false;
    NotifyChanges();
    return true;
}

void CalendarModel::SetRegularRewardState(CalendarInstanceData& instance, int dayIndex, CalendarRewardStatus status,
                                          DateTime time) {
    if (instance.SetRegularRewardStatus(dayIndex, status))
        NotifyChanges();
    // Runs after the day's status is stored, so that the claim just made can count. The Locked
    // test keeps a mega reward already claimed from going back to Unclaimed.
    if (status == CalendarRewardStatus::Claimed && instance.MegaRewardStatus == CalendarRewardStatus::Locked &&
        instance.IsMegaRewardUnlocked(time))
        SetMegaRewardState(instance, CalendarRewardStatus::Unclaimed);
}

bool CalendarModel::SetMegaRewardState(CalendarInstanceData& instance, CalendarRewardStatus status) {
    // The null test comes first, so a calendar without a mega reward never has its mega status
    // changed.
    if (!instance.MegaReward || !instance.SetMegaRewardStatus(status))
        return false;
    NotifyChanges();
    return true;
}

void CalendarModel::IncreaseWatchedAdsCount(CalendarInstanceData& instance) {
    ++instance.WatchedAdsCount;
    NotifyChanges();
}
VORN_ENUM(CalendarClaimMethod, Regular, LateCurrency, LateAds);

VORN_REFLECT(CalendarModel, ModelBase) {
    FIELD(CalendarInstances, SerializedAs("calendarStates"));
    FIELD(AssignedCalendars, SerializedAs("completedCalendars"));
}

} // namespace VORN::Tarnox
