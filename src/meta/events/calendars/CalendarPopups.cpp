// The calendar's conditions, and the popups that show it.

#include "meta/events/calendars/CalendarPopups.h"

#include "meta/base/popups/PopupManager.h"
#include "meta/events/calendars/CalendarManager.h"
#include "records/AppManagers.h"
#include "records/menus/PopupData.h"
#include "records/requirements/RequirementInstances.h"
#include "records/requirements/RequirementsFactory.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationManager.h"

namespace VORN::Tarnox {
namespace {

constexpr const char* CalendarPopupView = "ui_calendar_popup_view";

/// The unclaimed days in a row that end at today's gift compare as the value says.
struct RequirementUnclaimedCalendarRewardStreak final : RequirementIntArrayInstance {
    using RequirementArrayInstance::RequirementArrayInstance;
    // No active calendar fails the condition outright, even where a streak of 0 would satisfy the
    // comparison. The null test must stay first, since the streak call dereferences `active`.
    bool Validate() override {
        const CalendarManager& calendars = AppManagers::Calendars();
        const Shared<CalendarInstanceData> active = calendars.GetActiveCalendar();
        return active && Compare(calendars.UnclaimedRewardsStreak(*active, true));
    }
};
VORN_REQUIREMENT(UnclaimedCalendarRewardStreak, RequirementUnclaimedCalendarRewardStreak);

/// The active calendar's mega reward can be collected.
struct RequirementUnclaimedCalendarMegaReward final : AbstractRequirementInstance {
    bool Validate() override {
        const Shared<CalendarInstanceData> active = AppManagers::Calendars().GetActiveCalendar();
        // This asks the instance whether the mega reward can be collected, while
        // `AnyUnclaimedCalendarReward` asks the manager whether it is unclaimed. The two answers
        // can differ, so one call can't stand in for the other.
        return active && active->CanCollectMegaReward();
    }
};
VORN_REQUIREMENT(UnclaimedCalendarMegaReward, RequirementUnclaimedCalendarMegaReward);

/// Something of the active calendar waits: a day up to today, or its mega reward (also when it has none).
struct RequirementAnyUnclaimedCalendarReward final : RequirementTextInstance {
    using RequirementTextInstance::RequirementTextInstance;
    bool Validate() override {
        const CalendarManager& calendars = AppManagers::Calendars();
        const Shared<CalendarInstanceData> active = calendars.GetActiveCalendar();
        if (!active)
            return false;
        // A streak of 3 passes without a look at the mega reward; a streak of 0 leaves the answer
        // to the mega reward alone.
        return calendars.UnclaimedRewardsStreak(*active, true) >= 1 || calendars.IsMegaRewardUnclaimed(*active);
    }
};
VORN_REQUIREMENT(AnyUnclaimedCalendarReward, RequirementAnyUnclaimedCalendarReward);

} // namespace

void PopupOpeningCalendarStarted::Open(const PopupEntry& entry) {
    const Shared<CalendarInstanceData> active = AppManagers::Calendars().GetActiveCalendar();
    if (!active)
        return;
    auto info = New<CalendarStateInfo>();
    info->InstanceData = active;
    UIManager::Navigation().QueueNavigation(entry.ViewConfig, info);
}

void BasePopupOpeningCalendar::ShowCalendar(const PopupEntry&, std::string_view calendarId) {
    const CalendarManager& calendars = AppManagers::Calendars();
    // Only an empty id means the active calendar. An id that finds nothing does not fall back to
    // it: the null check below ends the call and no view is queued.
    const Shared<CalendarInstanceData> calendar =
        calendarId.empty() ? calendars.GetActiveCalendar() : calendars.GetCalendar(calendarId);
    if (!calendar)
        return;
    auto info = New<CalendarStateInfo>();
    info->InstanceData = calendar;
    UIManager::Navigation().QueueNavigation(CalendarPopupView, info);
}

void PopupOpeningExternalCalendar::Open(const PopupEntry& entry) {
    PopupManager& popups = AppManagers::Popups();
    // Read the id before the removal below, which runs even if no calendar is then found, so a
    // stale id can't linger for a later open.
    const std::optional<std::string> id = popups.GetExternalPopupRequest(ExternalPopupRequestKey);
    popups.RemoveExternalPopupRequest(ExternalPopupRequestKey);
    // A missing request becomes an empty id and so selects the active calendar. The temporary
    // string outlives the call but no longer, so `ShowCalendar` must not keep the view it gets.
    ShowCalendar(entry, id.value_or(std::string()));
}

} // namespace VORN::Tarnox
