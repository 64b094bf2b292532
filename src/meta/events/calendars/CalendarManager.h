#pragma once

#include "core/Event.h"
#include "core/Ref.h"

#include <vector>

namespace VORN::Tarnox {

struct CalendarInstanceData;

/// Runs the reward calendars. Owned by `AppManagers`.
// TODO(calendars): the manager itself; until then it answers as if the feature had nothing on.
class CalendarManager : public Trackable {
public:
    void Initialize() {}
    /// Null when none is running.
    Shared<CalendarInstanceData> GetActiveCalendar() const { return nullptr; }
    std::vector<Shared<CalendarInstanceData>> GetFutureCalendars() const { return {}; }
    bool IsDailyGiftCollected(const CalendarInstanceData&) const { return true; }

    Event<> OnCalendarUpdate;
};

} // namespace VORN::Tarnox
