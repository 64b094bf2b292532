#pragma once

#include "core/DateTime.h"
#include "records/economy/Currency.h"
#include "records/events/CalendarRewardDayData.h"
#include "records/events/CalendarUI.h"
#include "records/events/MegaReward.h"
#include "records/requirements/RequirementsCollection.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

enum class CalendarType {
    Static,  ///< Starts at the same time for everybody.
    Rolling, ///< Starts on the day that the player gets it.
};

enum class CalendarClaimBehaviour { FreeClaim, StreakClaim };

/// A run of daily login rewards.
struct CalendarData {
    std::string ID;                ///< Required; unique, found ignoring case.
    bool Enabled = true;           ///< False leaves the calendar out.
    DateTime StartTime;            ///< Required; an ISO 8601 time, read as the device's local time.
    int DurationDays = 0;          ///< Required, 1 or more.
    int SunsetPeriodInSeconds = 0; ///< 0 or more: extra time in which to claim the mega reward.
    /// Required for a rolling calendar: the latest start, not converted to local time.
    DateTime CutoffDate;
    CalendarType Type = CalendarType::Static; ///< Required, by name; an unknown name is Static.
    /// By name, copied into the player's copy; an unknown name is FreeClaim. Nothing branches on it.
    CalendarClaimBehaviour ClaimBehaviour = CalendarClaimBehaviour::FreeClaim;
    int AdsClaimCap = -1;                                 ///< Late claims that ads may pay for; 0 or less for none.
    bool ShowRealDate = false;                            ///< Days show their dates instead of their numbers.
    Shared<RequirementsCollection> VisibilityRequirement; ///< Null shows it to everybody.
    /// When set, the days' rewards are drawn from that loot table instead of RewardDays.
    std::string LootTableId;
    std::vector<CalendarRewardDayData> RewardDays; ///< One per day, in order.
    Shared<Tarnox::MegaReward> MegaReward;         ///< Null for a calendar without one.
    Shared<CalendarUI> UIData;
    Shared<Currency> PastRewardClaimCost; ///< Required; the price of claiming a missed day.
    Shared<Currency> PastRewardAdsCost;   ///< Required; the ad that pays for a missed day.

    DateTime LocalStartTime() const;
};

} // namespace VORN::Tarnox
