#pragma once

#include "records/economy/RewardItemData.h"
#include "records/events/CalendarData.h"
#include "records/events/CalendarRewardStateData.h"
#include "records/events/CalendarUI.h"
#include "records/events/MegaReward.h"
#include "records/profile/ModelBase.h"
#include "records/requirements/RequirementsCollection.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// A calendar as it was when the player got it, with the progress since. Change it through CalendarModel.
struct CalendarInstanceData {
    std::string CalendarID; ///< The calendar's id in game data.
    /// A time before which it is not active; a merge takes the other copy if it started later but already.
    DateTime StartTime;
    DateTime EndTime; ///< After it, and the sunset period while the mega reward waits, it is inactive.
    /// The start as the device's clock read it, "yyyy-MM-ddTHH:mm:ss" without a zone. The times above are saved as
    /// instants, so a profile read in another zone would move every day by the change of offset; on load they are
    /// moved back onto the same dates of the clock. Empty in older files, which take it from the start as read.
    std::string WallClockStart;
    int SunsetPeriodInSeconds = 0;                                             ///< 0 or more; copied from the data.
    CalendarType Type = CalendarType::Static;                                  ///< By number, copied from the data.
    CalendarClaimBehaviour ClaimBehaviour = CalendarClaimBehaviour::FreeClaim; ///< By number, copied from the data.
    bool ShowRealDate = false;                            ///< Copied from the data; a merge keeps true.
    Shared<RequirementsCollection> VisibilityRequirement; ///< Copied from the data; null shows it to everybody.
    Shared<CalendarUI> UIData;                            ///< Copied from the data.
    int WatchedAdsCount = 0; ///< Late claims paid by ads, 0 or more; a merge keeps the larger.
    bool MarkAsSeen = false; ///< The player has seen it; a merge keeps true.
    /// One per day, in order of Index; setting a day outside it throws. A merge of unequal lengths keeps ours.
    std::vector<Shared<CalendarRewardStateData>> DailyRewardStates;
    Shared<RewardItemData> MegaReward; ///< Null for a calendar without one.
    /// By number, as a day's status; a merge of the same days and mega reward keeps the higher.
    CalendarRewardStatus MegaRewardStatus = CalendarRewardStatus::Locked;
    int TotalClaimsToUnlockMegaReward = 0; ///< Claimed days; 0 or less unlocks at once. A merge keeps the larger.
    /// It counts as unlocked only while the calendar is active; a merge keeps it only when both copies have it.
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

    /// Notes `StartTime` as the clock reads it; called when the instance is made.
    void NoteWallClockStart();
    void OnAfterDeserialize();
};

} // namespace VORN::Tarnox
