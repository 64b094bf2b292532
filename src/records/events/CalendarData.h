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
    int Day = 0; ///< From 1.
    std::vector<Shared<RewardWithFallback>> Rewards;
    bool IsSpecial = false;
};

/// The prize for claiming enough days.
struct MegaReward {
    int TotalClaimsToUnlock = 0;
    bool ExpirationUnlock = false; ///< It counts as unlocked only while the calendar is active.
    RewardList MainRewardPool;     ///< In order of preference.
    Shared<RewardItemData> FallbackReward;
};

/// A calendar's pictures and text keys.
struct CalendarUI {
    std::string AccesPointIcon;
    std::string HeaderImage;
    std::string HeaderTitleKey;
    std::string SubtitleKey;
    std::string MegaRewardKey;
    std::string DailyGiftTitleKey;
    std::string ColorSchemaId;
};

/// A run of daily login rewards.
struct CalendarData {
    std::string ID;
    bool Enabled = true;
    DateTime StartTime;
    int DurationDays = 0;
    int SunsetPeriodInSeconds = 0; ///< Extra time in which to claim the mega reward.
    DateTime CutoffDate;
    CalendarType Type = CalendarType::Static;
    CalendarClaimBehaviour ClaimBehaviour = CalendarClaimBehaviour::FreeClaim;
    int AdsClaimCap = -1; ///< Late claims that ads may pay for; none by default.
    bool ShowRealDate = false;
    Shared<RequirementsCollection> VisibilityRequirement;
    std::string LootTableId; ///< When set, the days' rewards are drawn from it instead of RewardDays.
    std::vector<CalendarRewardDayData> RewardDays;
    Shared<Tarnox::MegaReward> MegaReward;
    Shared<CalendarUI> UIData;
    Shared<Currency> PastRewardClaimCost;
    Shared<Currency> PastRewardAdsCost;

    DateTime LocalStartTime() const;
};

/// The game-data section "calendars".
struct CalendarDataCollection {
    std::vector<Shared<CalendarData>> Calendars;

    /// Ignores case.
    Shared<CalendarData> GetById(std::string_view calendarId) const;
};

} // namespace VORN::Tarnox
