#pragma once

#include "core/OrderedMap.h"
#include "records/events/CalendarInstanceData.h"
#include "records/events/CalendarRewardStateData.h"
#include "records/profile/ModelBase.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

enum class CalendarClaimMethod { Regular, LateCurrency, LateAds };

/// The player's login calendars.
class CalendarModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "calendars.json";

    std::string_view Identifier() const override { return "calendars"; }
    std::string_view FileName() const override { return FilePath; }

    Shared<CalendarInstanceData> GetById(std::string_view calendarId) const {
        return CalendarInstances.ValueOr(calendarId);
    }
    bool TryAddCalendar(std::string_view calendarId, Shared<CalendarInstanceData> instanceData);
    /// The calendar stays assigned, so it is not offered again.
    bool RemoveCalendar(std::string_view calendarId);
    /// The claim that reaches the threshold also unlocks the mega reward, once.
    void SetRegularRewardState(CalendarInstanceData& instance, int dayIndex, CalendarRewardStatus status,
                               DateTime time);
    bool SetMegaRewardState(CalendarInstanceData& instance, CalendarRewardStatus status);
    void IncreaseWatchedAdsCount(CalendarInstanceData& instance);

    /// By calendar id; a merge adds those the device lacks and merges the rest by start.
    OrderedMap<std::string, Shared<CalendarInstanceData>> CalendarInstances;
    /// Every calendar that the player ever got, saved as "completedCalendars"; a merge keeps true.
    OrderedMap<std::string, bool> AssignedCalendars;
};

} // namespace VORN::Tarnox
