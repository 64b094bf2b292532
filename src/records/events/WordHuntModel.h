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

    /// A new day starts the word afresh; only a day on which the game was not opened breaks the streak.
    void SetCurrentWord(std::string_view word, DateTime dateTime);
    void IncrementLetterIndex();
    void IncrementStreak();

    DateTime LastCheckedDate; ///< Local midnight.
    int CurrentStreak = 0;
    int CurrentLetterIndex = 0; ///< The letters collected so far.
};

} // namespace VORN::Tarnox
