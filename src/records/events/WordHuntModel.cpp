#include "records/events/WordHuntModel.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {

void WordHuntModel::SetCurrentWord(std::string_view word, DateTime dateTime) {
    const DateTime date = dateTime.Date();
    // Saved as an instant, the last day's midnight reads as another time of day in another zone: its date is the
    // day that was checked, so that a profile carried east or west still starts the next day afresh.
    const DateTime lastDate = LastCheckedDate.Date();
    if (date < lastDate)
        return;
    const int daysPassed = (date - lastDate).Days();
    if (daysPassed > 1)
        CurrentStreak = 0;
    CurrentLetterIndex = daysPassed >= 1 ? 0 : std::min(CurrentLetterIndex, static_cast<int>(word.size()));
    if (daysPassed >= 1)
        LastCheckedDate = date;
    NotifyChanges();
}

void WordHuntModel::IncrementLetterIndex() {
    ++CurrentLetterIndex;
    NotifyChanges();
}

void WordHuntModel::IncrementStreak() {
    ++CurrentStreak;
    NotifyChanges();
}

VORN_REFLECT(WordHuntModel, ModelBase) {
    FIELD(LastCheckedDate, SerializedAs("lastCheckedDate"));
    FIELD(CurrentStreak, SerializedAs("currentStreak"));
    FIELD(CurrentLetterIndex, SerializedAs("currentLetterIndex"));
}

} // namespace VORN::Tarnox
