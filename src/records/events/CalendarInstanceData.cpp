/*
 * Answers what is claimed, unlocked or complete in a player's calendar, and keeps its dates on the
 * same clock days when a profile is loaded in another zone. The number of claimed days decides
 * both the mega reward's unlock and completion. NoteWallClockStart must run after StartTime is
 * set, since OnAfterDeserialize moves the times by the difference between the two.
 */
#include "records/events/CalendarInstanceData.h"

#include "core/Reflect.h"
#include "records/AppCore.h"
#include "records/time/AppTime.h"
#include "json/JsonValue.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

// The quotes make the separators literal, and the pattern leaves out the zone and fractions of a
// second.
constexpr std::string_view WallClockPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
} // namespace

bool CalendarInstanceData::HasUnclaimedRegularRewards() const {
    return std::ranges::any_of(DailyRewardStates,
                               [](const auto& day) { return day->Status == CalendarRewardStatus::Unclaimed; });
}

std::vector<Shared<CalendarRewardStateData>> CalendarInstanceData::GetClaimedRegularRewards() const {
    // Filters a copy, so the calendar's own list keeps all its days.
    auto claimed = DailyRewardStates;
    std::erase_if(claimed, [](const auto& day) { return day->Status != CalendarRewardStatus::Claimed; });
    return claimed;
}

bool CalendarInstanceData::IsMegaRewardUnlocked(DateTime time) const {
    // With this flag, enough claims do not help before the start or after the deactivation date.
    if (ExpirationUnlockMegaReward && !IsActive(time))
        return false;
    // With 5 claims needed, 4 keep it locked and 5 unlock it.
    return TotalRegularRewardsClaimed() >= TotalClaimsToUnlockMegaReward;
}

bool CalendarInstanceData::CanCollectMegaReward() const {
    return HasUnclaimedMegaReward() && IsMegaRewardUnlocked(AppCore::Time().ClientTime());
}

bool CalendarInstanceData::IsCompleted() const {
    // Without any days the first test is 0 >= 0 and holds, so only the mega reward, if there is
    // one, is left to decide.
    return TotalRegularRewardsClaimed() >= std::ssize(DailyRewardStates) &&
           (!MegaReward || MegaRewardStatus == CalendarRewardStatus::Claimed);
}

bool CalendarInstanceData::SetRegularRewardStatus(int dayIndex, CalendarRewardStatus status) {
    // The index is checked by at(), which throws before anything is changed. Setting the status a
    // day already has returns false.
    return std::exchange(DailyRewardStates.at(dayIndex)->Status, status) != status;
}

void CalendarInstanceData::NoteWallClockStart() {
    WallClockStart = StartTime.ToString(WallClockPattern);
}

void CalendarInstanceData::OnAfterDeserialize() {
    const std::optional<DateTime> wallClock = DateTime::TryParse(WallClockStart);
    // With no readable note there is nothing to compare with, so the start as read becomes the
    // note and the times stay put.
    if (!wallClock) {
        NoteWallClockStart();
        return;
    }
    // The note has no zone, so it takes the kind of StartTime before the subtraction. A start
    // noted as 00:00 but now read as 03:00 gives -3 hours.
    const TimeSpan moved = wallClock->WithKind(StartTime.Kind()) - StartTime;
    if (moved == TimeSpan::Zero())
        return;
    // Start, end and claim dates move by the same amount, so the calendar keeps its length.
    // StartTime then equals the note, and running this again would move nothing.
    StartTime += moved;
    EndTime += moved;
    for (const auto& day : DailyRewardStates)
        if (day)
            day->ClaimDate += moved;
}

VORN_REFLECT(CalendarInstanceData) {
    FIELD(CalendarID, SerializedAs("calendarId"));
    FIELD(StartTime, SerializedAs("startTime"));
    FIELD(EndTime, SerializedAs("endTime"));
    FIELD(WallClockStart, SerializedAs("wallClockStart"));
    FIELD(SunsetPeriodInSeconds, SerializedAs("sunsetPeriodInSeconds"));
    FIELD(Type, SerializedAs("type"));
    FIELD(ClaimBehaviour, SerializedAs("claimBehaviour"));
    FIELD(ShowRealDate, SerializedAs("showRealDate"));
    FIELD(VisibilityRequirement, SerializedAs("visibilityRequirement"));
    FIELD(UIData, SerializedAs("ui"));
    FIELD(WatchedAdsCount, SerializedAs("watchedAdsCount"));
    FIELD(MarkAsSeen, SerializedAs("markAsSeen"));
    FIELD(DailyRewardStates, SerializedAs("dailyRewardStates"));
    FIELD(MegaReward, SerializedAs("megaReward"));
    FIELD(MegaRewardStatus, SerializedAs("megaRewardStatus"));
    FIELD(TotalClaimsToUnlockMegaReward, SerializedAs("totalClaimsToUnlockMegaReward"));
    FIELD(ExpirationUnlockMegaReward, SerializedAs("expirationUnlockMegaReward"));
}

} // namespace VORN::Tarnox
