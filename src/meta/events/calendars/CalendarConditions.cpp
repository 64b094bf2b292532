// The calendar's conditions.

#include "meta/events/calendars/CalendarManager.h"
#include "records/AppManagers.h"
#include "records/requirements/RequirementArrayInstance.h"
#include "records/requirements/RequirementTextInstance.h"
#include "records/requirements/RequirementsFactory.h"

namespace VORN::Tarnox {
namespace {

/// The unclaimed days in a row that end at today's gift compare as the value says.
struct RequirementUnclaimedCalendarRewardStreak final : RequirementIntArrayInstance {
    using RequirementArrayInstance::RequirementArrayInstance;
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
        return calendars.UnclaimedRewardsStreak(*active, true) >= 1 || calendars.IsMegaRewardUnclaimed(*active);
    }
};
VORN_REQUIREMENT(AnyUnclaimedCalendarReward, RequirementAnyUnclaimedCalendarReward);

} // namespace

} // namespace VORN::Tarnox
