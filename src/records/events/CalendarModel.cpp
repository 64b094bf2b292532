#include "records/events/CalendarModel.h"

#include "core/Reflect.h"
#include "records/AppCore.h"
#include "records/time/AppTime.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {

bool CalendarInstanceData::HasUnclaimedRegularRewards() const {
    return std::ranges::any_of(DailyRewardStates,
                               [](const auto& day) { return day->Status == CalendarRewardStatus::Unclaimed; });
}

std::vector<Shared<CalendarRewardStateData>> CalendarInstanceData::GetClaimedRegularRewards() const {
    auto claimed = DailyRewardStates;
    std::erase_if(claimed, [](const auto& day) { return day->Status != CalendarRewardStatus::Claimed; });
    return claimed;
}

bool CalendarInstanceData::IsMegaRewardUnlocked(DateTime time) const {
    if (ExpirationUnlockMegaReward && !IsActive(time))
        return false;
    return TotalRegularRewardsClaimed() >= TotalClaimsToUnlockMegaReward;
}

bool CalendarInstanceData::CanCollectMegaReward() const {
    return HasUnclaimedMegaReward() && IsMegaRewardUnlocked(AppCore::Time().ClientTime());
}

bool CalendarInstanceData::IsCompleted() const {
    return TotalRegularRewardsClaimed() >= std::ssize(DailyRewardStates) &&
           (!MegaReward || MegaRewardStatus == CalendarRewardStatus::Claimed);
}

bool CalendarInstanceData::SetRegularRewardStatus(int dayIndex, CalendarRewardStatus status) {
    return std::exchange(DailyRewardStates.at(dayIndex)->Status, status) != status;
}

bool CalendarModel::TryAddCalendar(std::string_view calendarId, Shared<CalendarInstanceData> instanceData) {
    if (!CalendarInstances.try_emplace(calendarId, std::move(instanceData)).second)
        return false;
    AssignedCalendars[calendarId] = true;
    NotifyChanges();
    return true;
}

bool CalendarModel::RemoveCalendar(std::string_view calendarId) {
    if (!CalendarInstances.erase(calendarId))
        return false;
    NotifyChanges();
    return true;
}

void CalendarModel::SetRegularRewardState(CalendarInstanceData& instance, int dayIndex, CalendarRewardStatus status,
                                          DateTime time) {
    if (instance.SetRegularRewardStatus(dayIndex, status))
        NotifyChanges();
    if (status == CalendarRewardStatus::Claimed && instance.MegaRewardStatus == CalendarRewardStatus::Locked &&
        instance.IsMegaRewardUnlocked(time))
        SetMegaRewardState(instance, CalendarRewardStatus::Unclaimed);
}

bool CalendarModel::SetMegaRewardState(CalendarInstanceData& instance, CalendarRewardStatus status) {
    if (!instance.MegaReward || !instance.SetMegaRewardStatus(status))
        return false;
    NotifyChanges();
    return true;
}

void CalendarModel::IncreaseWatchedAdsCount(CalendarInstanceData& instance) {
    ++instance.WatchedAdsCount;
    NotifyChanges();
}

namespace {

constexpr std::string_view WallClockPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";

} // namespace

void CalendarInstanceData::NoteWallClockStart() {
    WallClockStart = StartTime.ToString(WallClockPattern);
}

void CalendarInstanceData::OnAfterDeserialize() {
    const std::optional<DateTime> wallClock = DateTime::TryParse(WallClockStart);
    if (!wallClock) {
        NoteWallClockStart();
        return;
    }
    const TimeSpan moved = wallClock->WithKind(StartTime.Kind()) - StartTime;
    if (moved == TimeSpan::Zero())
        return;
    StartTime += moved;
    EndTime += moved;
    for (const auto& day : DailyRewardStates)
        if (day)
            day->ClaimDate += moved;
}

VORN_ENUM(CalendarRewardStatus, Locked, Unclaimed, Claimed);
VORN_ENUM(CalendarClaimMethod, Regular, LateCurrency, LateAds);

VORN_REFLECT(CalendarRewardStateData) {
    FIELD(Index, SerializedAs("index"));
    FIELD(ClaimDate, SerializedAs("claimDate"));
    FIELD(Status, SerializedAs("status"));
    FIELD(Rewards, SerializedAs("rewards"));
    FIELD(IsSpecial, SerializedAs("isSpecial"));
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

VORN_REFLECT(CalendarModel, ModelBase) {
    FIELD(CalendarInstances, SerializedAs("calendarStates"));
    FIELD(AssignedCalendars, SerializedAs("completedCalendars"));
}

} // namespace VORN::Tarnox
