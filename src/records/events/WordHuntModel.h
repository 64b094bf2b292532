#pragma once

#include "records/profile/ModelBase.h"

#include <string_view>

namespace VORN::Tarnox {

/// Progress in the daily word hunt. The word itself follows from the time slot and is not stored.
class WordHuntModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "word_hunt.json";

    std::string_view Identifier() const override { return "wordHunt"; }
    std::string_view FileName() const override { return FilePath; }

    /// A new day starts the word afresh; only a day on which the game was not opened breaks the streak. A day before
    /// the last one seen (a clock set back) changes nothing: going back and forth neither restarts a word nor breaks
    /// the streak.
    void SetCurrentWord(std::string_view word, DateTime dateTime);
    void IncrementLetterIndex();
    void IncrementStreak();

    /// Local midnight of the latest day on which the game was opened. A merge takes all three fields from the copy
    /// whose streak is current (played today or yesterday), else the further one, and joins two streaks that meet.
    DateTime LastCheckedDate;
    int CurrentStreak = 0;      ///< Words finished on days in a row, 0 or more; a day missed resets it to 0.
    int CurrentLetterIndex = 0; ///< The letters of today's word collected, cut to its length when it is set.
};

} // namespace VORN::Tarnox
