#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Ref.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "records/economy/Currency.h"
#include "records/events/CalendarInstanceData.h"
#include "records/events/CalendarModel.h"
#include "records/events/CalendarRewardStateData.h"

#include <vector>

namespace VORN::Tarnox {

struct LootTableData;
class RewardViewSystem;
enum class SkinState;

/// Assigns the login calendars of the game data to the player, keeps their days current, pays daily and mega rewards,
/// and tells the scheduler when an instance starts and ends. Its state is the profile's `CalendarModel`. Owned by
/// `AppManagers`, as `AppManagers::Calendars()`; main thread only.
class CalendarManager : public Trackable {
public:
    void Initialize();
    void ProcessCalendars();
    void RefreshRewardsState(CalendarInstanceData& instance);
    bool RefreshRewardState(CalendarInstanceData& instance, int dayIndex);

    /// The first that is running now and not completed; null when none is. One whose start is still to come (a clock
    /// set back) is hidden, not dropped.
    Shared<CalendarInstanceData> GetActiveCalendar() const;
    Shared<CalendarInstanceData> GetCalendar(std::string_view calendarId) const;
    std::vector<Shared<CalendarRewardStateData>> GetDailyRewardsWithState(const CalendarInstanceData* instance,
                                                                          CalendarRewardStatus status) const;
    std::vector<Shared<CalendarRewardStateData>> GetUnclaimedDailyRewards(const CalendarInstanceData* instance) const {
        return GetDailyRewardsWithState(instance, CalendarRewardStatus::Unclaimed);
    }
    std::vector<Shared<CalendarRewardStateData>> GetLockedDailyRewards(const CalendarInstanceData* instance) const {
        return GetDailyRewardsWithState(instance, CalendarRewardStatus::Locked);
    }
    bool IsMegaRewardUnclaimed(const CalendarInstanceData& instance) const;
    bool IsDailyGiftCollected(const CalendarInstanceData& instance) const;
    int GetDailyGiftIndex(const CalendarInstanceData& instance) const;
    int UnclaimedRewardsStreak(const CalendarInstanceData& instance, bool includeDailyGift) const;
    /// Free for today's gift; else the price in currency, and the ad while one may still pay.
    std::vector<Currency> GetUnclaimedRewardCost(const CalendarInstanceData& instance, int index) const;
    static RewardList GetValidRewards(const std::vector<Shared<RewardWithFallback>>& rewards);
    /// The calendars of the game data that start after `time`.
    std::vector<Shared<CalendarData>> GetFutureCalendars(DateTime time) const;
    static SkinState GetSkinStateFromStatus(CalendarRewardStatus status, bool isDailyGift);
    static SkinState GetMegaRewardSkinStateFromStatus(CalendarRewardStatus status);
    std::string GetMegaRewardNameLocalized(const CalendarInstanceData& instance) const;
    void ClearActivations();

    /// Whether `ClaimDailyGift` would pay that day: it is there and waits to be claimed, and a profile is loaded.
    bool CanClaimDailyGift(const CalendarInstanceData& instance, int index) const;
    /// Pays the day found by its `Index`; a day that is not waiting to be claimed, or an index that finds none, is
    /// ignored. A late claim's price is taken before this, by a payment that asked `CanClaimDailyGift`.
    void ClaimDailyGift(CalendarInstanceData& instance, int index, CalendarClaimMethod claimMethod);
    void ClaimMegaReward(CalendarInstanceData& instance);

    Event<> OnRegularRewardClaimed;
    Event<> OnMegaRewardClaimed;
    Event<> OnCalendarUpdate;
    /// Raised at each claim once its rewards are granted, for the analytics: a day's, with its index in
    /// `DailyRewardStates` and how it was claimed, or the mega reward's, with index -1 and `Regular`.
    Event<const CalendarInstanceData&, int, CalendarClaimMethod, const RewardList&> OnRewardClaimed;

private:
    bool IsValid(DateTime now, const CalendarData& data) const;
    DateTime GetCalendarStartTime(const CalendarData& data, DateTime now) const;
    Shared<CalendarInstanceData> BuildCalendarInstanceFromData(const CalendarData& data, DateTime now) const;
    std::vector<Shared<CalendarRewardStateData>> BuildRegularRewards(const CalendarData& data, DateTime start,
                                                                     DateTime end, DateTime now) const;
    /// Today's draw from the table, with its fallback; the same on any day of today.
    static Shared<RewardWithFallback> GetCalendarRewardFromLootTable(const Shared<LootTableData>& table, int index);
    Shared<RewardItemData> BuildMegaRewardFromData(const Shared<MegaReward>& mega) const;
    void RefreshCalendar(DateTime now);
    void SetRegularDay(CalendarModel& model, CalendarInstanceData& instance, const CalendarRewardStateData& day,
                       CalendarRewardStatus status, DateTime now);
    Ref<RewardViewSystem> Views();
    void HandleLastRewardShown();
    void HandleMegaRewardShown();
    CalendarModel* Model() const;

    Ref<RewardViewSystem> _rewardViews;
    Log _logger = LogChannels::Engine("CalendarManager", LogLevel::Error | LogLevel::Warning);
};

} // namespace VORN::Tarnox
