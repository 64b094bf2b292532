#pragma once

#include "records/economy/RewardItemData.h"
#include "records/events/SeasonHuntData.h"
#include "records/events/TimeSlotData.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// The daily word hunt.
struct WordHuntData {
    std::string
        TimeSlotId; ///< Required; a time slot's id, each occurrence one day of the hunt; unknown: the first word.
    /// Required; used in turn, one a day, in any case; a word with other than the letters a to z has no letters, and
    /// an empty list no hunt, logged.
    std::vector<std::string> Words;
    RewardList RewardProgression; ///< Required; by streak, the last serving every longer one; empty gives no hunt.

    Shared<TimeSlotData> TimeSlot() const;
};

} // namespace VORN::Tarnox
