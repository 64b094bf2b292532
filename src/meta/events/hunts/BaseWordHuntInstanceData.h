#pragma once

#include "core/DateTime.h"
#include "core/Ref.h"

#include <optional>
#include <string>

namespace VORN::Tarnox {

struct RewardItemData;

/// The word being spelt, letter by letter, in a letter hunt; the daily word hunt and the weekend character hunt each
/// keep their own progress.
struct BaseWordHuntInstanceData {
    virtual ~BaseWordHuntInstanceData() = default;

    /// The letters of the word collected so far.
    virtual int CurrentLetterIndex() const = 0;
    /// No value without a word, once all its letters are collected, or while the hunt is closed.
    std::optional<char> GetCurrentLetter() const;
    /// A hunt without a word counts as completed.
    bool HasCompletedHunt() const { return !GetCurrentLetter(); }
    /// Whole seconds until the word ends; negative once it has.
    int64_t WordHuntTimeLeft() const;

    DateTime NextWordTime;
    std::optional<std::string> CurrentWord; ///< Lower case, letters a to z only.
    Shared<RewardItemData> CurrentReward;   ///< Null when the hunt pays nothing.
    /// The clock stands before the day, or the weekend, whose progress the profile holds: that one has been played,
    /// so nothing can be collected and the word reads as complete, and the progress waits for the clock to return.
    bool Closed = false;
};

} // namespace VORN::Tarnox
