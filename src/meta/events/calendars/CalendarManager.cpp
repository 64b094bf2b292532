/*
 * Turns the calendars of the game data into instances in the player's profile, keeps their days in
 * step with the client clock and pays out claims. ProcessCalendars is the hub: it adds, removes,
 * schedules and refreshes instances, then raises OnCalendarUpdate. Claims grant the reward and
 * mark it claimed before any view opens or event goes out. All lasting state is in the current
 * profile's CalendarModel. Callers name a day by its Index, which SetRegularDay turns into the
 * position the model expects.
 */
#include "meta/events/calendars/CalendarManager.h"

#include "content/gamedata/GameDataManager.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/random/MTRandomGen.h"
#include "foundation/random/VornRandom.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/LootTableData.h"
#include "records/economy/LootTableDataCollection.h"
#include "records/events/CalendarDataCollection.h"
#include "records/events/SchedulerData.h"
#include "records/events/TimeSlotData.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/time/AppTime.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/schemas/StateColorData.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

// This is the device's clock, so time may jump back between calls; the day handling below allows
// for that.
DateTime Now() {
    return AppCore::Time().ClientTime();
}

/// A game-data time as the wall-clock reading that it stands for, kept as local time, so that saving and loading the
/// instance leaves it as it is in every zone.
DateTime WallClock(DateTime gameDataTime) {
    return gameDataTime.WithKind(DateTimeKind::Local);
}

int WholeDays(DateTime later, DateTime earlier) {
    return static_cast<int>(std::floor((later.Date() - earlier.Date()).TotalDays() + 0.5));
}

// Searches by Index, which need not match the position in the list, and skips empty entries. Gives
// null for an unknown index.
Shared<CalendarRewardStateData> DayByIndex(const CalendarInstanceData& instance, int index) {
    const auto found = std::ranges::find_if(instance.DailyRewardStates,
                                            [index](const auto& day) { return day && day->Index == index; });
    return found == instance.DailyRewardStates.end() ? nullptr : *found;
}

} // namespace

// Profile and game data may arrive in either order, so each of them triggers the same pass;
// ProcessCalendars returns early until both are there.
void CalendarManager::Initialize() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, &CalendarManager::ProcessCalendars);
    AppManagers::Profiles().OnProfileMerged.Add(this, &CalendarManager::ProcessCalendars);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &CalendarManager::ProcessCalendars);
}

// A borrowed pointer into the current profile, null without one. Fetch it anew for each operation,
// since the current profile can change.
CalendarModel* CalendarManager::Model() const {
    const auto& profile = AppManagers::Profiles().Current;
    return profile ? profile->Calendar.get() : nullptr;
}

// Decides whether a calendar may be given to the player now. An id in AssignedCalendars is refused
// even if its instance is long gone, which keeps a finished calendar from starting over.
bool CalendarManager::IsValid(DateTime now, const CalendarData& data) const {
    const CalendarModel* model = Model();
    if (!data.Enabled || !model || model->AssignedCalendars.contains(data.ID))
        return false;
    if (!RequirementsFactory::Validate(data.VisibilityRequirement, true))
        return false;
    // The window opens at a time of day but closes by date: a 7-day calendar that starts on the
    // 1st at 10:00 is accepted from that moment until the end of the 7th.
    const DateTime start = WallClock(data.LocalStartTime());
    if (now < start || now.Date() >= start.Date().AddDays(data.DurationDays))
        return false;
    // Assigned only once its own start has come: a rolling one met before the data's time of day waits for it.
    return GetCalendarStartTime(data, now) <= now;
}

// A static calendar keeps the start from its data. Any other starts on today's date at the data's
// time of day: with a start on the 1st at 09:00, a player who comes on the 5th at 14:00 gets the
// 5th at 09:00.
DateTime CalendarManager::GetCalendarStartTime(const CalendarData& data, DateTime now) const {
    const DateTime start = WallClock(data.LocalStartTime());
    if (data.Type == CalendarType::Static)
        return start;
    const int days = std::max(0, WholeDays(now, start));
    DateTime rolling = start.AddDays(days);
    const DateTime cutoff = WallClock(data.CutoffDate);
    // A default date means there is no cutoff. Otherwise the start goes no later than the cutoff,
    // so with one on the 3rd the player of the 5th starts on the 3rd and finds days already open.
    if (data.CutoffDate != DateTime() && cutoff < rolling)
        rolling = cutoff;
    return rolling;
}

// Copies what the instance needs at the moment of assignment. StartTime has to be set first, since
// the end and the days are worked out from it.
Shared<CalendarInstanceData> CalendarManager::BuildCalendarInstanceFromData(const CalendarData& data,
                                                                            DateTime now) const {
    auto instance = New<CalendarInstanceData>();
    instance->CalendarID = data.ID;
    instance->StartTime = GetCalendarStartTime(data, now);
    instance->EndTime = instance->StartTime.AddDays(data.DurationDays);
    instance->NoteWallClockStart();
    instance->SunsetPeriodInSeconds = data.SunsetPeriodInSeconds;
    instance->Type = data.Type;
    instance->ClaimBehaviour = data.ClaimBehaviour;
    instance->ShowRealDate = data.ShowRealDate;
    instance->VisibilityRequirement = data.VisibilityRequirement;
    instance->UIData = data.UIData;
    instance->DailyRewardStates = BuildRegularRewards(data, instance->StartTime, instance->EndTime, now);
    // A calendar without a mega reward has none: nothing to unlock, nothing to pay.
    instance->MegaReward = BuildMegaRewardFromData(data.MegaReward);
    instance->MegaRewardStatus = CalendarRewardStatus::Locked;
    if (data.MegaReward) {
        instance->ExpirationUnlockMegaReward = data.MegaReward->ExpirationUnlock;
        instance->TotalClaimsToUnlockMegaReward = data.MegaReward->TotalClaimsToUnlock;
    }
    return instance;
}

// Uses the listed days when no loot table is named, otherwise draws one reward per day of the
// duration. Days whose date has come are open from the beginning, so a late joiner finds the
// earlier ones unclaimed.
std::vector<Shared<CalendarRewardStateData>>
CalendarManager::BuildRegularRewards(const CalendarData& data, DateTime start, DateTime end, DateTime now) const {
    std::vector<Shared<CalendarRewardStateData>> days;
    if (data.LootTableId.empty()) {
        // Days count from the instance's own start, rolling or not.
        for (const CalendarRewardDayData& day : data.RewardDays) {
            auto state = New<CalendarRewardStateData>();
            state->IsSpecial = day.IsSpecial;
            // Days in the data count from 1, indices from 0: day 3 gets index 2 and a claim date
            // two days after the start date.
            state->Index = day.Day - 1;
            state->Rewards = day.Rewards;
            state->ClaimDate = start.Date().AddDays(day.Day - 1);
            const bool open =
                now.Date() <= end.Date() && now.Date() >= start.Date() && now.Date() >= state->ClaimDate.Date();
            state->Status = open ? CalendarRewardStatus::Unclaimed : CalendarRewardStatus::Locked;
            days.push_back(std::move(state));
        }
        return days;
    }
    const Shared<LootTableDataCollection> tables = GameDataManager::Instance().LootTables();
    const Shared<LootTableData> table = tables ? tables->GetLootTableData(data.LootTableId) : nullptr;
    // An unknown table leaves the calendar without days; the caller still builds the instance.
    if (!table) {
        _logger.WarningFormat(" Calendar {0} - Attempt to build rewards from lootTable without and id defined nor "
                              "reward list- Check game data",
                              data.ID);
        return days;
    }
    for (int i = 0; i < data.DurationDays; ++i) {
        auto state = New<CalendarRewardStateData>();
        state->Index = i;
        // Unlike the listed days, these keep the start's time of day, and the check below compares
        // moments: with a start at 09:00, index 1 opens at 09:00 on the second day.
        state->ClaimDate = start.AddDays(i);
        // One draw for every day of today: the same seed and index 0.
        state->Rewards = {GetCalendarRewardFromLootTable(table, 0)};
        const bool open = now <= end && now >= start && now >= state->ClaimDate;
        state->Status = open ? CalendarRewardStatus::Unclaimed : CalendarRewardStatus::Locked;
        days.push_back(std::move(state));
    }
    return days;
}

Shared<RewardWithFallback> CalendarManager::GetCalendarRewardFromLootTable(const Shared<LootTableData>& table,
                                                                           int index) {
    // Seeded with the client's current day, so the same table gives the same draw however often it
    // is asked within that day. The reward and its fallback share one generator, so the order of
    // the two draws affects the result.
    VornRandom random(
        std::make_shared<MTRandomGen>(static_cast<uint32_t>(AppCore::Time().ClientUnixToday() & 0xFFFFFFFF)));
    auto reward = New<RewardWithFallback>();
    reward->Reward = RewardsManager::GetSeededRewardItemFromLootTable(table, random, index);
    const int from = std::ssize(table->FallbackBehaviours) < index ? 0 : index;
    if (const auto entry = RewardsManager::GetFallbackRewardFromLootTable(*table, random, from))
        reward->FallbackReward = RewardsManager::GetRewardFromEntry(table, *entry);
    return reward;
}

// Takes the first character or board in the pool that the player does not own, so the order of the
// pool is its priority. Other kinds of items in the pool are passed over. When nothing fits the
// fallback is used, which may be null.
Shared<RewardItemData> CalendarManager::BuildMegaRewardFromData(const Shared<MegaReward>& mega) const {
    if (!mega)
        return nullptr;
    for (const Shared<RewardItemData>& item : mega->MainRewardPool) {
        if (!item)
            continue;
        if (item->IsCharacter() && !AppManagers::Characters().IsOwned(item->ID))
            return item;
        if (item->IsBoard() && !AppManagers::Boards().IsOwned(item->ID))
            return item;
    }
    return mega->FallbackReward;
}

// The order matters: new instances are added first so that they go through the same checks as old
// ones, and removal comes before the loops that use each instance without a null check.
void CalendarManager::ProcessCalendars() {
    CalendarModel* model = Model();
    const Shared<CalendarDataCollection> data = GameDataManager::Instance().Calendars();
    if (!model || !data)
        return;
    const DateTime now = Now();
    for (const Shared<CalendarData>& calendar : data->Calendars) {
        // An instance already in the profile is never rebuilt, which preserves its claims and
        // dates.
        if (!calendar || model->GetById(calendar->ID))
            continue;
        if (IsValid(now, *calendar))
            model->TryAddCalendar(calendar->ID, BuildCalendarInstanceFromData(*calendar, now));
    }
    // Ids are gathered first and erased afterwards, because erasing inside the loop would
    // invalidate the iterator in use.
    std::vector<std::string> removed;
    for (const auto& [id, instance] : model->CalendarInstances) {
        const Shared<CalendarData> calendar = data->GetById(id);
        // A start still to come (a clock set back) only hides the instance: it keeps its claims for when it is back.
        if (!instance || instance->ShouldDeactivate(now) || instance->IsCompleted() || !calendar ||
            !calendar->Enabled || !RequirementsFactory::Validate(calendar->VisibilityRequirement, true))
            removed.push_back(id);
    }
    for (const std::string& id : removed)
        model->CalendarInstances.erase(id);
    if (const auto& profile = AppManagers::Profiles().Current) {
        for (const auto& [id, instance] : model->CalendarInstances) {
            auto slot = New<TimeSlotData>();
            slot->ID = id;
            slot->StartTime = instance->StartTime;
            // An unclaimed mega reward keeps the slot open through the sunset period: an end on
            // the 8th at 09:00 with 86400 seconds becomes the 9th at 09:00.
            slot->EndTime = instance->HasUnclaimedMegaReward()
                                ? instance->EndTime.AddSeconds(instance->SunsetPeriodInSeconds)
                                : instance->EndTime;
            AppManagers::Scheduler().ObserveTimeSlot(now, slot, *profile);
        }
    }
    // Runs before the event, so that listeners such as CalendarBadges read the updated days.
    RefreshCalendar(now);
    OnCalendarUpdate.Raise();
}

// Needs a loaded model without null instances; ProcessCalendars ensures both before the call.
// Compares dates only, so a day opens at midnight whatever the time of day in its claim date.
void CalendarManager::RefreshCalendar(DateTime now) {
    CalendarModel* model = Model();
    for (const auto& [id, instance] : model->CalendarInstances) {
        // The same test keeps an instance out of GetActiveCalendar; its days are left untouched
        // meanwhile.
        if (instance->StartedInThePast(now))
            continue;
        for (const auto& day : instance->DailyRewardStates) {
            if (!day)
                continue;
            // Once a later date has come, the day has passed: a move west, or a clock set back, that brings its date
            // round again makes it neither today's gift again nor a day still to come.
            if (now.Date() > day->ClaimDate.Date() && !day->HasPassed) {
                // Written straight to the day and not through a model method, so the model has to
                // be told of the change. The flag is set once and not cleared here, so the notice
                // goes out once per day entry.
                day->HasPassed = true;
                model->NotifyChanges();
            }
            // A claimed day is never reopened. Every other day whose date has come is unclaimed,
            // including those missed: on the 4th, the days of the 1st to the 4th are open and the
            // 5th stays locked.
            if (day->Status != CalendarRewardStatus::Claimed && now.Date() >= day->ClaimDate.Date() &&
                now.Date() >= instance->StartTime.Date())
                SetRegularDay(*model, *instance, *day, CalendarRewardStatus::Unclaimed, now);
            // A day that a clock set back has not reached yet waits again, and cannot be claimed as one missed.
            else if (day->Status == CalendarRewardStatus::Unclaimed && now.Date() < day->ClaimDate.Date() &&
                     !day->HasPassed)
                SetRegularDay(*model, *instance, *day, CalendarRewardStatus::Locked, now);
        }
    }
}

// The day must be an element of this instance, since it is found by address. For any other object
// the search ends at the list's size and nothing is changed.
void CalendarManager::SetRegularDay(CalendarModel& model, CalendarInstanceData& instance,
                                    const CalendarRewardStateData& day, CalendarRewardStatus status, DateTime now) {
    // The model addresses a day by its position; the position of the day with that `Index` is the one to change.
    const auto position =
        std::ranges::find_if(instance.DailyRewardStates, [&](const auto& entry) { return entry.get() == &day; }) -
        instance.DailyRewardStates.begin();
    if (position < std::ssize(instance.DailyRewardStates))
        model.SetRegularRewardState(instance, static_cast<int>(position), status, now);
}

// Opens a single locked day and returns true only if it did. It compares exact moments, so it can
// refuse a day that RefreshCalendar would open by date. Requires a current profile.
bool CalendarManager::RefreshRewardState(CalendarInstanceData& instance, int dayIndex) {
    const Shared<CalendarRewardStateData> day = DayByIndex(instance, dayIndex);
    const DateTime now = Now();
    if (!day || day->Status != CalendarRewardStatus::Locked || now < instance.StartTime || now > instance.EndTime ||
        now < day->ClaimDate)
        return false;
    SetRegularDay(*Model(), instance, *day, CalendarRewardStatus::Unclaimed, now);
    return true;
}

void CalendarManager::RefreshRewardsState(CalendarInstanceData& instance) {
    // Iterates over a copy of the list, so the loop does not depend on what a state change does to
    // the original.
    for (const auto& day : std::vector(instance.DailyRewardStates))
        if (day)
            RefreshRewardState(instance, day->Index);
}

// With several calendars running, the first in the container's order wins. Null means that there
// is no profile or no instance qualifies.
Shared<CalendarInstanceData> CalendarManager::GetActiveCalendar() const {
    const CalendarModel* model = Model();
    if (!model)
        return nullptr;
    const DateTime now = Now();
    for (const auto& [id, instance] : model->CalendarInstances)
        if (instance && !instance->IsCompleted() && !instance->StartedInThePast(now))
            return instance;
    return nullptr;
}

Shared<CalendarInstanceData> CalendarManager::GetCalendar(std::string_view calendarId) const {
    const CalendarModel* model = Model();
    return model ? model->GetById(calendarId) : nullptr;
}

// The result shares the day objects with the instance, so they show later changes of state. A null
// instance gives an empty list.
std::vector<Shared<CalendarRewardStateData>>
CalendarManager::GetDailyRewardsWithState(const CalendarInstanceData* instance, CalendarRewardStatus status) const {
    std::vector<Shared<CalendarRewardStateData>> days;
    if (instance)
        for (const auto& day : instance->DailyRewardStates)
            if (day && day->Status == status)
                days.push_back(day);
    return days;
}

// Also true when there is no mega reward at all, so a true result does not prove that there is one
// to pay; ClaimMegaReward checks that itself.
bool CalendarManager::IsMegaRewardUnclaimed(const CalendarInstanceData& instance) const {
    return !instance.MegaReward || instance.MegaRewardStatus == CalendarRewardStatus::Unclaimed;
}

// Looks for today's gift among the unclaimed days, so it is also true when the calendar has no
// gift for today.
bool CalendarManager::IsDailyGiftCollected(const CalendarInstanceData& instance) const {
    const DateTime now = Now();
    return std::ranges::none_of(GetUnclaimedDailyRewards(&instance),
                                [now](const auto& day) { return day->IsDailyGift(now); });
}

// Returns the day's Index, not its position in the list, or -1 when no day is today's gift.
int CalendarManager::GetDailyGiftIndex(const CalendarInstanceData& instance) const {
    const DateTime now = Now();
    for (const auto& day : instance.DailyRewardStates)
        if (day && day->IsDailyGift(now))
            return day->Index;
    return -1;
}

// Walks back from today's gift while the day before is unclaimed. With the gift at index 4, days 2
// to 4 unclaimed and day 1 claimed, it counts 4, 3 and 2 and returns 3; without the gift it starts
// at 3 and returns 2.
int CalendarManager::UnclaimedRewardsStreak(const CalendarInstanceData& instance, bool includeDailyGift) const {
    const int gift = GetDailyGiftIndex(instance);
    if (gift < 0)
        return 0;
    const auto unclaimed = [&](int index) {
        const auto day = DayByIndex(instance, index);
        return day && day->Status == CalendarRewardStatus::Unclaimed;
    };
    int i = includeDailyGift ? gift : std::max(0, gift - 1);
    int count = 0;
    for (;;) {
        // The starting day may already be claimed: it is then not counted, but the walk still goes
        // on to the days before it.
        if (unclaimed(i))
            ++count;
        if (i == 0 || !unclaimed(i - 1))
            break;
        --i;
    }
    return count;
}

// Today's gift yields one default Currency entry, while an empty list means that no cost is
// available, for instance because the calendar has left the game data. The costs come from the
// current game data, not from the instance.
std::vector<Currency> CalendarManager::GetUnclaimedRewardCost(const CalendarInstanceData& instance, int index) const {
    const Shared<CalendarRewardStateData> day = DayByIndex(instance, index);
    if (day && day->IsDailyGift(Now()))
        return {Currency()};
    std::vector<Currency> costs;
    const Shared<CalendarDataCollection> data = GameDataManager::Instance().Calendars();
    const Shared<CalendarData> calendar = data ? data->GetById(instance.CalendarID) : nullptr;
    if (!calendar)
        return costs;
    if (calendar->PastRewardClaimCost)
        costs.push_back(*calendar->PastRewardClaimCost);
    const Shared<Currency>& ads = calendar->PastRewardAdsCost;
    // Watching an ad is offered only while both limits allow it. With a cap of 3 it is still there
    // after two watched ads and gone after the third; ClaimDailyGift does the counting.
    if (ads && !AppManagers::AdPlacements().IsAdPlacementCapped(ads->AdPlacement) &&
        instance.WatchedAdsCount < calendar->AdsClaimCap)
        costs.push_back(*ads);
    return costs;
}

// Leaves out rewards for which nothing is available, so the result can be shorter than the input,
// or empty.
RewardList CalendarManager::GetValidRewards(const std::vector<Shared<RewardWithFallback>>& rewards) {
    RewardList valid;
    for (const auto& reward : rewards)
        if (reward)
            if (auto available = RewardsManager::GetAvailableReward(*reward))
                valid.push_back(std::move(available));
    return valid;
}

// Goes by the start time alone: disabled calendars and those with unmet requirements are included.
std::vector<Shared<CalendarData>> CalendarManager::GetFutureCalendars(DateTime time) const {
    std::vector<Shared<CalendarData>> future;
    if (const Shared<CalendarDataCollection> data = GameDataManager::Instance().Calendars())
        for (const auto& calendar : data->Calendars)
            if (calendar && WallClock(calendar->LocalStartTime()) > time)
                future.push_back(calendar);
    return future;
}

SkinState CalendarManager::GetSkinStateFromStatus(CalendarRewardStatus status, bool isDailyGift) {
    switch (status) {
    case CalendarRewardStatus::Locked: return SkinState::Locked;
    // Unclaimed covers two looks: today's gift is current, and an earlier day still open counts as
    // past.
    case CalendarRewardStatus::Unclaimed: return isDailyGift ? SkinState::Current : SkinState::Past;
    case CalendarRewardStatus::Claimed: return SkinState::Owned;
    }
    return SkinState::None;
}

// A locked mega reward reads as in progress, where a locked day reads as locked.
SkinState CalendarManager::GetMegaRewardSkinStateFromStatus(CalendarRewardStatus status) {
    switch (status) {
    case CalendarRewardStatus::Locked: return SkinState::InProgress;
    case CalendarRewardStatus::Unclaimed: return SkinState::Collect;
    case CalendarRewardStatus::Claimed: return SkinState::Owned;
    }
    return SkinState::None;
}

// A character in its default outfit goes by the character's name, any other outfit by its own
// name. What is neither character nor board is worded as a currency amount.
std::string CalendarManager::GetMegaRewardNameLocalized(const CalendarInstanceData& instance) const {
    const Shared<RewardItemData>& reward = instance.MegaReward;
    if (!reward)
        return {};
    if (reward->IsCharacter()) {
        const CharacterOutfitIdentifier id = reward->GetCharacterOutfitId();
        return id.IsDefault() ? LocalizationHelper::GetCharacterName(id.Character)
                              : LocalizationHelper::GetOutfitName(id.Character, id.Outfit);
    }
    if (reward->IsBoard())
        return LocalizationHelper::GetBoardName(reward->GetBoardUpgradeId().Board);
    return LocalizationHelper::GetCurrencyRewardText(reward->GetCurrencyType(), reward->Value);
}

// Forgets only which calendars were assigned. Running instances stay, and ProcessCalendars goes on
// skipping their ids until they are removed.
void CalendarManager::ClearActivations() {
    if (CalendarModel* model = Model())
        model->AssignedCalendars.clear();
}

// Looked up on first use and kept; while the system is not available, each call tries again.
Ref<RewardViewSystem> CalendarManager::Views() {
    if (!_rewardViews)
        if (const Ref<SystemProvider> provider = SystemProvider::Instance())
            _rewardViews = provider->GetSystem<RewardViewSystem>();
    return _rewardViews;
}

// Accepts any unclaimed day, not just today's, and does not look at the cost of a past one.
bool CalendarManager::CanClaimDailyGift(const CalendarInstanceData& instance, int index) const {
    const Shared<CalendarRewardStateData> day = DayByIndex(instance, index);
    return day && Model() && day->Status == CalendarRewardStatus::Unclaimed;
}

// Grants a day's rewards, marks it claimed and then shows them. It charges nothing, so the price
// of a past day has to be settled by the caller; the claim method only decides whether a watched
// ad is counted.
void CalendarManager::ClaimDailyGift(CalendarInstanceData& instance, int index, CalendarClaimMethod claimMethod) {
    if (!CanClaimDailyGift(instance, index))
        return;
    const Shared<CalendarRewardStateData> day = DayByIndex(instance, index);
    CalendarModel* model = Model();
    // Resolved once, before anything is granted, because granting can change what is available.
    // The same list is paid, shown and reported.
    const RewardList rewards = GetValidRewards(day->Rewards);
    for (const auto& reward : rewards)
        AppManagers::Rewards().AddReward(reward, RewardOrigin::Calendar);
    const DateTime now = Now();
    // Marked before views and events, so that a listener that tries the same day again is turned
    // away by CanClaimDailyGift.
    SetRegularDay(*model, instance, *day, CalendarRewardStatus::Claimed, now);
    if (claimMethod == CalendarClaimMethod::LateAds)
        model->IncreaseWatchedAdsCount(instance);
    if (const Ref<RewardViewSystem> views = Views()) {
        // Subscribed before the views open, so that the end of the showing cannot be missed.
        // Without a view system the event is raised right away, so whoever waits for it still goes
        // on.
        views->OnLastRewardShown.Add(this, &CalendarManager::HandleLastRewardShown);
        views->ShowMultipleRewardViews(rewards, RewardPlacement::Default);
    } else {
        OnRegularRewardClaimed.Raise();
    }
    OnRewardClaimed.Raise(instance, index, claimMethod, rewards);
    OnCalendarUpdate.Raise();
}

void CalendarManager::ClaimMegaReward(CalendarInstanceData& instance) {
    CalendarModel* model = Model();
    // The reward is checked separately from CanCollectMegaReward because it is dereferenced below.
    if (!model || !instance.CanCollectMegaReward() || !instance.MegaReward) {
        _logger.Error(" You are attempting to claim a mega-reward before reaching the regular reward claims streak OR "
                      "is still in a locked status. This shouldn't happen");
        return;
    }
    AppManagers::Rewards().AddReward(instance.MegaReward, RewardOrigin::Calendar);
    model->SetMegaRewardState(instance, CalendarRewardStatus::Claimed);
    if (const Ref<RewardViewSystem> views = Views()) {
        views->OnLastRewardShown.Add(this, &CalendarManager::HandleMegaRewardShown);
        // If the view does not open, the handler is called directly: it raises the event and also
        // takes back the subscription just made.
        if (!views->ShowRewardView(*instance.MegaReward, RewardPlacement::Default))
            HandleMegaRewardShown();
    } else {
        OnMegaRewardClaimed.Raise();
    }
    // The index -1 tells listeners that this is the mega reward and not a day.
    OnRewardClaimed.Raise(instance, -1, CalendarClaimMethod::Regular, RewardList{instance.MegaReward});
    OnCalendarUpdate.Raise();
}

// Each removes only its own listener: a day's claim and the mega reward's may wait at once.

void CalendarManager::HandleLastRewardShown() {
    // Unsubscribed before the event is raised, so a listener that claims another day at once can
    // subscribe again without losing it here. Left in place, it would answer the next showing as
    // well.
    if (_rewardViews)
        _rewardViews->OnLastRewardShown.Remove(this, &CalendarManager::HandleLastRewardShown);
    OnRegularRewardClaimed.Raise();
}

// Reached from the view system's event or straight from ClaimMegaReward when no view opened; the
// subscription exists in both cases.
void CalendarManager::HandleMegaRewardShown() {
    if (_rewardViews)
        _rewardViews->OnLastRewardShown.Remove(this, &CalendarManager::HandleMegaRewardShown);
    OnMegaRewardClaimed.Raise();
}

} // namespace VORN::Tarnox
