#pragma once

#include "core/OrderedMap.h"
#include "records/economy/RewardItemData.h"
#include "records/events/CalendarData.h"
#include "records/profile/ModelBase.h"
#include "records/requirements/RequirementsCollection.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VORN::Tarnox {

enum class CalendarRewardStatus { Locked = 0, Unclaimed = 1, Claimed = 10 };
enum class CalendarClaimMethod { Regular, LateCurrency, LateAds };

/// One day of a player's calendar.
struct CalendarRewardStateData {
    int Index = 0; ///< Its position: the day's number minus 1.
    DateTime ClaimDate;
    CalendarRewardStatus Status = CalendarRewardStatus::Locked;
    std::vector<Shared<RewardWithFallback>> Rewards;
    bool IsSpecial = false;

    bool IsDailyGift(DateTime time) const { return ClaimDate.Date() == time.Date(); }
};

/// A calendar as it was when the player got it, with the progress since. Change it through CalendarModel.
struct CalendarInstanceData {
    std::string CalendarID;
    DateTime StartTime;
    DateTime EndTime;
    int SunsetPeriodInSeconds = 0;
    CalendarType Type = CalendarType::Static;
    CalendarClaimBehaviour ClaimBehaviour = CalendarClaimBehaviour::FreeClaim;
    bool ShowRealDate = false;
    Shared<RequirementsCollection> VisibilityRequirement;
    Shared<CalendarUI> UIData;
    int WatchedAdsCount = 0;
    bool MarkAsSeen = false;
    std::vector<Shared<CalendarRewardStateData>> DailyRewardStates;
    Shared<RewardItemData> MegaReward; ///< Null for a calendar without one.
    CalendarRewardStatus MegaRewardStatus = CalendarRewardStatus::Locked;
    int TotalClaimsToUnlockMegaReward = 0;
    bool ExpirationUnlockMegaReward = false;

    /// The end, put off by the sunset period while the mega reward waits to be claimed.
    DateTime DeactivationDate() const {
        return HasUnclaimedMegaReward() ? EndTime.AddSeconds(SunsetPeriodInSeconds) : EndTime;
    }
    bool ShouldDeactivate(DateTime time) const { return DeactivationDate() < time; }
    /// `time` lies before the start, as after the clock was set back.
    bool StartedInThePast(DateTime time) const { return StartTime > time; }
    bool IsActive(DateTime time) const { return !StartedInThePast(time) && !ShouldDeactivate(time); }

    bool HasUnclaimedMegaReward() const { return MegaRewardStatus == CalendarRewardStatus::Unclaimed; }
    bool HasUnclaimedRegularRewards() const;
    bool HasUnclaimedRewards() const { return HasUnclaimedMegaReward() || HasUnclaimedRegularRewards(); }
    std::vector<Shared<CalendarRewardStateData>> GetClaimedRegularRewards() const;
    int TotalRegularRewardsClaimed() const { return static_cast<int>(GetClaimedRegularRewards().size()); }
    bool IsMegaRewardUnlocked(DateTime time) const;
    bool CanCollectMegaReward() const;
    bool IsCompleted() const;

    /// Both tell whether the status changed. A day outside the calendar throws.
    bool SetRegularRewardStatus(int dayIndex, CalendarRewardStatus status);
    bool SetMegaRewardStatus(CalendarRewardStatus status) { return std::exchange(MegaRewardStatus, status) != status; }
};

/// The player's login calendars.
class CalendarModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "calendars.json";

    std::string_view Identifier() const override { return "calendars"; }
    std::string_view FileName() const override { return FilePath; }

    Shared<CalendarInstanceData> GetById(std::string_view calendarId) const {
        return CalendarInstances.ValueOr(calendarId);
    }
    bool TryAddCalendar(std::string_view calendarId, Shared<CalendarInstanceData> instanceData);
    /// The calendar stays assigned, so it is not offered again.
    bool RemoveCalendar(std::string_view calendarId);
    /// The claim that reaches the threshold also unlocks the mega reward, once.
    void SetRegularRewardState(CalendarInstanceData& instance, int dayIndex, CalendarRewardStatus status,
                               DateTime time);
    bool SetMegaRewardState(CalendarInstanceData& instance, CalendarRewardStatus status);
    void IncreaseWatchedAdsCount(CalendarInstanceData& instance);

    OrderedMap<std::string, Shared<CalendarInstanceData>> CalendarInstances;
    OrderedMap<std::string, bool> AssignedCalendars; ///< Every calendar that the player ever got.
};

} // namespace VORN::Tarnox
