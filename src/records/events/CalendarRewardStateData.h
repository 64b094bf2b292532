#pragma once

#include "records/economy/RewardWithFallback.h"
#include "records/events/CalendarData.h"

#include <vector>

namespace VORN::Tarnox {

enum class CalendarRewardStatus { Locked = 0, Unclaimed = 1, Claimed = 10 };

/// One day of a player's calendar.
struct CalendarRewardStateData {
    int Index = 0;      ///< Its position: the day's number minus 1.
    DateTime ClaimDate; ///< The day whose date makes it today's gift; a merge keeps the later.
    /// By number: 0 locked, 1 unclaimed, 10 claimed; another number is none of them. A merge keeps the higher.
    CalendarRewardStatus Status = CalendarRewardStatus::Locked;
    /// Copied from the day's data; a merge leaves a day alone whose reward counts differ.
    std::vector<Shared<RewardWithFallback>> Rewards;
    bool IsSpecial = false; ///< Copied from the day's data; a merge keeps true.
    /// A later date has been seen since its own: the day has passed, and stays passed when a move west (or a clock set
    /// back) brings its date round again. Saved, so that a start in another zone knows it too; a merge keeps true.
    bool HasPassed = false;

    /// Today's gift: its date is today's, and it has not passed already.
    bool IsDailyGift(DateTime time) const { return !HasPassed && ClaimDate.Date() == time.Date(); }
};

} // namespace VORN::Tarnox
