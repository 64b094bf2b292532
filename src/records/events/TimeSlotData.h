#pragma once

#include "core/DateTime.h"
#include "core/Ref.h"
#include "records/events/TimeRepetitionData.h"

namespace VORN::Tarnox {

enum class TimeSlotType { Regular, EventBasedStartTime };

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

} // namespace VORN::Tarnox
