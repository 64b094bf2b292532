/*
 * Derives the current letter and the remaining time from the fields and the index that a subclass
 * supplies.
 */
#include "meta/events/hunts/BaseWordHuntInstanceData.h"

#include "records/AppCore.h"
#include "records/events/WordHuntModel.h"
#include "records/time/AppTime.h"

#include <cmath>

namespace VORN::Tarnox {

std::optional<char> BaseWordHuntInstanceData::GetCurrentLetter() const {
    const int index = CurrentLetterIndex();
    if (!CurrentWord || Closed || index < 0 || index >= std::ssize(*CurrentWord))
        return std::nullopt;
    return (*CurrentWord)[static_cast<size_t>(index)];
}

int64_t BaseWordHuntInstanceData::WordHuntTimeLeft() const {
    // Truncation goes towards zero: 59.9 seconds left gives 59, and half a second past the end
    // gives 0.
    return static_cast<int64_t>(std::trunc((NextWordTime - AppCore::Time().ClientTime()).TotalSeconds()));
}

} // namespace VORN::Tarnox
