#pragma once

#include "meta/scheduler/NextEventHandler.h"
#include "meta/scheduler/SeasonEnd.h"
#include "records/powers/ModifierData.h"
#include "records/powers/ProductModifier.h"

namespace VORN::Tarnox {

/// The one place that turns a time slot into a status, and that has the game data processed again when a watched slot
/// begins or ends. Times are readings of the device's clock; forms without `now` read the client time.
class SchedulerManager : public Trackable {
public:
    /// `dataPass` processes the game data when a watched slot begins or ends; without one, nothing is processed.
    /// `season` tells when the season ends; without one, no season is running.
    explicit SchedulerManager(Shared<GameDataPass> dataPass = nullptr, Shared<const SeasonEnd> season = nullptr);

    void Initialize();
    /// Forgets all watched slots and watches promotions, live events and midnight. It runs first on every profile
    /// load, merge and data pass, so features observe their slots again on those events.
    void ProcessEvents();
    /// Does nothing during a run.
    void Update();
    const std::vector<NextEventEntry>& GetNextEvents() const { return _nextEventHandler->NextEventEntries; }

    /// A null slot is ignored.
    void ObserveTimeSlot(DateTime now, const Shared<TimeSlotData>& data, const ProfileModel& profileModel);
    /// `isGameDataTime`: the two times were read from game data, and are not yet readings of the device's clock.
    void ObserveTimeSlot(std::string id, DateTime now, DateTime startTime, DateTime endTime,
                         const ProfileModel& profileModel, bool isGameDataTime);

    /// `NotHappening` for an unknown or null slot.
    static TimeSlotStatus GetTimeSlotStatus(std::string_view timeSlotId);
    static TimeSlotStatus GetTimeSlotStatus(const Shared<TimeSlotData>& timeSlotData);
    static TimeSlotStatus GetDerivedTimeSlotStatus(const TimeSlotData& timeSlotData, const ProfileModel& profile);

    static DateTime GetActualStartTime(const TimeSlotData& timeSlotData, const ProfileModel& profile,
                                       bool isGameDataTime);
    /// Ignores the event of an event-based slot.
    static DateTime GetActualStartTime(const TimeSlotData& timeSlotData, bool isGameDataTime);
    /// The maximum date for an event that is not supported.
    static DateTime GetEventStartTime(const TimeSlotData& timeSlotData, const ProfileModel& profile);

    /// For daily and weekly slots; any other gives its first occurrence. Once a slot has run out, the result lies in
    /// the past.
    static TimeSlotStatus GetNextOccurrence(const TimeSlotData& timeSlotData);
    static TimeSlotStatus GetNextOccurrence(DateTime now, const TimeSlotData& timeSlotData, bool includeHappening);
    static TimeSlotStatus GetNextOccurrence(DateTime now, const TimeSlotData& timeSlotData, const ProfileModel& profile,
                                            bool includeHappening, bool isGameDataTime = true);
    /// The one that began most recently, running or over. The slot's limits are not applied.
    static TimeSlotStatus GetLatestOccurrence(DateTime now, const TimeSlotData& timeSlotData);

    /// Both ends are included.
    static bool TimeFrameHappening(DateTime now, DateTime startTime, DateTime endTime) {
        return startTime <= now && now <= endTime;
    }
    static bool IsHappening(DateTime now, DateTime startTime, DateTime endTime) {
        return TimeFrameHappening(now, startTime, endTime);
    }
    static bool IsHappening(DateTime now, const TimeSlotStatus& status);
    static bool IsHappening(DateTime now, const Shared<TimeSlotData>& timeSlot);
    static bool IsHappening(DateTime startTime, DateTime endTime);
    static bool IsHappening(const TimeSlotStatus& status);
    static bool IsHappening(const Shared<TimeSlotData>& timeSlot);

    /// In Unix milliseconds; now for the strategy `None`. Without a season the season strategies take the duration.
    int64_t GetExpirationFromDuration(int64_t durationMs, ModifierExpirationStrategy strategy) const;

private:
    Shared<GameDataPass> _dataPass;  ///< May be null.
    Shared<const SeasonEnd> _season; ///< May be null.
    Shared<NextEventHandler> _nextEventHandler;
};

} // namespace VORN::Tarnox
