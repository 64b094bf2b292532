#pragma once

#include "core/DateTime.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"
#include "records/requirements/RequirementsCollection.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

enum class CalendarType {
    Static,  ///< Starts at the same time for everybody.
    Rolling, ///< Starts on the day that the player gets it.
};

enum class CalendarClaimBehaviour { FreeClaim, StreakClaim };

struct CalendarRewardDayData {
    int Day = 0; ///< From 1. Nothing reads it yet.
    /// What the day grants, each with its fallback. Nothing reads it yet.
    std::vector<Shared<RewardWithFallback>> Rewards;
    bool IsSpecial = false; ///< Shown as a special day. Nothing reads it yet.
};

/// The prize for claiming enough days.
struct MegaReward {
    int TotalClaimsToUnlock = 0;   ///< Days claimed, 1 or more. Nothing reads it yet.
    bool ExpirationUnlock = false; ///< It counts as unlocked only while the calendar is active. Nothing reads it yet.
    RewardList MainRewardPool;     ///< One or more, in order of preference. Nothing reads it yet.
    /// Required; when no reward of the pool can be granted. Nothing reads it yet.
    Shared<RewardItemData> FallbackReward;
};

/// A calendar's pictures and text keys.
struct CalendarUI {
    std::string AccesPointIcon;    ///< An image asset id; nothing reads it yet.
    std::string HeaderImage;       ///< An image asset id: the popup's picture.
    std::string HeaderTitleKey;    ///< A text key; nothing reads it yet.
    std::string SubtitleKey;       ///< A text key; nothing reads it yet.
    std::string MegaRewardKey;     ///< A text key; nothing reads it yet.
    std::string DailyGiftTitleKey; ///< A text key; nothing reads it yet.
    std::string ColorSchemaId;     ///< A colour scheme's id, as "colorSchema"; nothing reads it yet.
};

/// A run of daily login rewards.
struct CalendarData {
    std::string ID;       ///< Required; unique, found ignoring case. Nothing reads it yet.
    bool Enabled = true;  ///< False leaves the calendar out. Nothing reads it yet.
    DateTime StartTime;   ///< Required; an ISO 8601 time, read as the device's local time. Nothing reads it yet.
    int DurationDays = 0; ///< Required, 1 or more. Nothing reads it yet.
    int SunsetPeriodInSeconds = 0; ///< 0 or more: extra time in which to claim the mega reward. Nothing reads it yet.
    /// Required for a rolling calendar: the latest start, not converted to local time. Nothing reads it yet.
    DateTime CutoffDate;
    CalendarType Type = CalendarType::Static; ///< Required, by name; an unknown name is Static. Nothing reads it yet.
    /// By name, copied into the player's copy; an unknown name is FreeClaim. Nothing branches on it.
    CalendarClaimBehaviour ClaimBehaviour = CalendarClaimBehaviour::FreeClaim;
    int AdsClaimCap = -1;      ///< Late claims that ads may pay for; 0 or less for none. Nothing reads it yet.
    bool ShowRealDate = false; ///< Days show their dates instead of their numbers. Nothing reads it yet.
    Shared<RequirementsCollection> VisibilityRequirement; ///< Null shows it to everybody. Nothing reads it yet.
    /// When set, the days' rewards are drawn from that loot table instead of RewardDays. Nothing reads it yet.
    std::string LootTableId;
    std::vector<CalendarRewardDayData> RewardDays; ///< One per day, in order. Nothing reads it yet.
    Shared<Tarnox::MegaReward> MegaReward;         ///< Null for a calendar without one. Nothing reads it yet.
    Shared<CalendarUI> UIData;                     ///< Nothing reads it yet.
    Shared<Currency> PastRewardClaimCost; ///< Required; the price of claiming a missed day. Nothing reads it yet.
    Shared<Currency> PastRewardAdsCost;   ///< Required; the ad that pays for a missed day. Nothing reads it yet.

    DateTime LocalStartTime() const;
};

/// The game-data section "calendars".
struct CalendarDataCollection {
    std::vector<Shared<CalendarData>> Calendars; ///< Of an id listed twice the first is found.

    /// Ignores case.
    Shared<CalendarData> GetById(std::string_view calendarId) const;
};

} // namespace VORN::Tarnox
