#pragma once

#include "core/DateTime.h"
#include "core/FunctionRef.h"
#include "core/Ref.h"

#include <vector>

namespace VORN::Tarnox {

enum class TimeSlotType { Regular, EventBasedStartTime };
enum class TimeRepetitionFrequency { None, Daily, Weekly, Monthly, Yearly };
enum class WeekDayInMonth { None = -1, First, Second, Third, Fourth, Last };

struct TimeRepetitionData {
    /// The two limits, with their "no limit" spellings made plain.
    DateTime LastInstant() const { return RepeatUntil == DateTime::MinValue() ? DateTime::MaxValue() : RepeatUntil; }
    int LastOccurrence() const { return (MaxOccurrences < 1 ? INT32_MAX : MaxOccurrences) - 1; }

    DateTime RepeatUntil = DateTime::MaxValue();
    TimeRepetitionFrequency Frequency = TimeRepetitionFrequency::None;
    DayOfWeek WeekDay = DayOfWeek::Sunday;
    int DayInMonth = 0; ///< For a monthly slot; with 0 the weekday decides.
    Tarnox::WeekDayInMonth WeekDayInMonth = WeekDayInMonth::First;
    int MaxOccurrences = INT32_MAX; ///< The first one included.
};

/// When something runs. A slot stored as starting at 10:00Z starts when the device's own clock shows 10:00.
struct TimeSlotData {
    const std::string& JsonKey() const { return ID; }
    /// Of every occurrence.
    TimeSpan Duration() const;

    std::string ID;
    Tarnox::TimeSlotType TimeSlotType = TimeSlotType::Regular;
    DateTime StartTime;
    int DurationInSeconds = 0;                 ///< Used when `EndTime` is unset.
    DateTime EndTime;                          ///< Of the first occurrence.
    Shared<TimeRepetitionData> RepetitionData; ///< Null for a slot that happens once.
    std::string EventId;                       ///< "TutorialCompleted" or "PromotionOffered", for an event-based slot.
};

/// One occurrence of a slot. Its times are readings of the device's clock.
struct TimeSlotStatus {
    static const TimeSlotStatus NotHappening;

    /// Both ends are excluded.
    bool Contains(DateTime dateTime) const { return StartTime < dateTime && dateTime < EndTime; }
    bool operator==(const TimeSlotStatus&) const = default;

    bool Happening = false;
    int Occurrence = 0; ///< Whole periods since the slot's start.
    DateTime StartTime;
    DateTime EndTime;
};

inline constexpr TimeSlotStatus TimeSlotStatus::NotHappening{};

/// Gives a time slot's current status; the caller asks the scheduler.
using SlotStatusLookup = FunctionRef<TimeSlotStatus(const TimeSlotData&)>;

/// The game-data section "scheduler".
struct SchedulerData {
    void RegisterReferences();
    const std::vector<Shared<TimeSlotData>>& GetTimeSlots() const { return TimeSlots; }
    const std::vector<Shared<TimeSlotData>>& GetEventTimeSlots() const { return EventBasedTimeSlots; }
    /// A regular slot, else an event-based one, else null.
    Shared<TimeSlotData> GetTimeSlotData(std::string_view id) const;
    Shared<TimeSlotData> GetEventBasedTimeSlotData(std::string_view id) const;

    std::vector<Shared<TimeSlotData>> TimeSlots;
    std::vector<Shared<TimeSlotData>> EventBasedTimeSlots;
};

} // namespace VORN::Tarnox
