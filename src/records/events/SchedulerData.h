#pragma once

#include "core/DateTime.h"
#include "core/FunctionRef.h"
#include "core/Ref.h"
#include "core/TimeSpan.h"

#include <vector>

namespace VORN::Tarnox {

enum class TimeSlotType { Regular, EventBasedStartTime };
enum class TimeRepetitionFrequency { None, Daily, Weekly, Monthly, Yearly };
enum class WeekDayInMonth { None = -1, First, Second, Third, Fourth, Last };

struct TimeRepetitionData {
    /// The two limits, with their "no limit" spellings made plain.
    DateTime LastInstant() const { return RepeatUntil == DateTime::MinValue() ? DateTime::MaxValue() : RepeatUntil; }
    int LastOccurrence() const { return (MaxOccurrences < 1 ? INT32_MAX : MaxOccurrences) - 1; }

    /// No occurrence starts after it; absent or the earliest date for no end.
    DateTime RepeatUntil = DateTime::MaxValue();
    /// Required, by name; None makes it happen once, an unknown name too.
    TimeRepetitionFrequency Frequency = TimeRepetitionFrequency::None;
    /// By name: of a monthly slot with WeekDayInMonth; the occurrence day of weekly slots follows the start.
    DayOfWeek WeekDay = DayOfWeek::Sunday;
    /// For a monthly slot, 1 to 31; a day the month lacks skips that month. 0 lets the weekday decide.
    int DayInMonth = 0;
    /// By name: which such weekday of the month; None with DayInMonth 0 never happens.
    Tarnox::WeekDayInMonth WeekDayInMonth = WeekDayInMonth::First;
    /// 2 or more, the first one included; 0 or less for no limit. After the last, none follows.
    int MaxOccurrences = INT32_MAX;
};

/// When something runs. A slot stored as starting at 10:00Z starts when the device's own clock shows 10:00.
struct TimeSlotData {
    const std::string& JsonKey() const { return ID; }
    /// Of every occurrence.
    TimeSpan Duration() const;

    std::string ID; ///< Its key, by which records name it; unique over both lists, where a regular slot wins.
    /// By name; EventBasedStartTime starts at the player's event, an unknown name is Regular.
    Tarnox::TimeSlotType TimeSlotType = TimeSlotType::Regular;
    /// An ISO 8601 time of the first occurrence, read as the device's local time; unread when event-based.
    DateTime StartTime;
    int DurationInSeconds = 0; ///< Of each occurrence, used when `EndTime` is unset; 0 or less never happens.
    DateTime EndTime;          ///< Of the first occurrence, giving each one's length; absent uses DurationInSeconds.
    Shared<TimeRepetitionData> RepetitionData; ///< Null for a slot that happens once.
    /// "TutorialCompleted" or "PromotionOffered", for an event-based slot; another is logged and never starts.
    std::string EventId;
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

    std::vector<Shared<TimeSlotData>> TimeSlots;           ///< The regular slots.
    std::vector<Shared<TimeSlotData>> EventBasedTimeSlots; ///< The slots that start at a player's event.
};

} // namespace VORN::Tarnox
