/*
 * Chooses the season that is running now, lays its parts out as one row of tiers, and moves the
 * player's saved progress along that row. Loaded profiles and processed game data lead to
 * ForceRefresh, which rebuilds the hunt; Refresh then settles a finished season, changes to a new
 * one or unlocks tiers. Tokens come in through AddSeasonTokens, whether picked up or bought, and
 * unlocking works through the tiers in order. The saved progress lives in the profile's
 * SeasonHuntModel and the tiers are built from it, so a change to the model must also reach
 * CurrentSeasonHunt.
 */
#include "meta/events/season/SeasonHuntManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "meta/economy/PurchaseEventData.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "records/events/HuntData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/run/RunStatus.h"
#include "records/time/AppTime.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

DateTime Now() {
    return AppCore::Time().ClientTime();
}

// The static empty list lets callers loop without a check before the game data is there. Otherwise
// the reference points into the current HuntData, so it must not be kept across a reload of the
// data.
const std::vector<Shared<SeasonHuntData>>& Seasons() {
    static const std::vector<Shared<SeasonHuntData>> none;
    const Shared<HuntData> hunts = GameDataManager::Instance().Hunts();
    return hunts ? hunts->SeasonHunts : none;
}

Shared<SeasonHuntConfigurationData> Configuration() {
    const Shared<HuntData> hunts = GameDataManager::Instance().Hunts();
    return hunts ? hunts->SeasonHuntConfiguration : nullptr;
}

// A plain pointer into the current profile, null without one. Fetch it again for each operation,
// as another profile brings another wallet.
WalletModel* Wallet() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile ? profile->Wallet.get() : nullptr;
}
} // namespace

// Profile and game data may arrive in either order. Until a profile is there no hunt can be built,
// and the later event builds it from what is then known.
void SeasonHuntManager::Initialize() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, [this](ProfileModel&) { ForceRefresh(); });
    AppManagers::Profiles().OnProfileMerged.Add(this, [this](ProfileModel&) { ForceRefresh(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, [this] { ForceRefresh(); });
}

// Null without a loaded profile, which the callers check for before they read or change progress.
SeasonHuntModel* SeasonHuntManager::Model() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile ? profile->SeasonHunt.get() : nullptr;
}

// Dropping the hunt first makes Refresh take its building path, which raises OnSeasonHuntRefreshed
// itself. The raise at the end covers the case where no hunt could be built, so listeners hear of
// the rebuild either way.
void SeasonHuntManager::ForceRefresh() {
    const bool hadHunt = CurrentSeasonHunt != nullptr;
    CurrentSeasonHunt = nullptr;
    Refresh();
    // Only a rebuild moves the seen mark. When the hunt is built for the first time, the stored
    // mark stays, so tiers unlocked since the player last looked still count as unseen.
    if (hadHunt && CurrentSeasonHunt && Model())
        Model()->SetLastUnlockedTierSeen(CurrentSeasonHunt->CurrentTierIndex());
    // The crew lists are built on it, with a profile or not.
    if (!CurrentSeasonHunt)
        OnSeasonHuntRefreshed.Raise();
}

void SeasonHuntManager::InitializeIfNotSet(bool notify) {
    if (!CurrentSeasonHunt)
        InitializeSeasonHunt(notify);
}

// Does nothing without a profile, and CurrentSeasonHunt then stays null. The other methods take
// that null as "no hunt".
void SeasonHuntManager::InitializeSeasonHunt(bool notify) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (!profile || !profile->SeasonHunt)
        return;
    CurrentSeasonHunt = New<SeasonHunt>(profile->SeasonHunt);
    // UpdateActiveSeasonData reads the saved rewards by position, entry 3 for tier 3, so they must
    // be in order before it runs.
    profile->SeasonHunt->SortRewards();
    UpdateActiveSeasonData();
    CurrentSeasonHunt->RefreshCurrentPart(Now());
    if (notify)
        OnSeasonHuntRefreshed.Raise();
}

// Callers depend on this check: they go on to use the time slot, the parts and the tiers' rewards
// without testing them for null. The first fault found is the one logged.
bool SeasonHuntManager::IsPlayable(const SeasonHuntData& data) const {
    std::string_view fault;
    if (!data.TimeSlot())
        fault = "an unknown time slot";
    else if (data.SeasonParts.empty())
        fault = "no parts";
    else if (data.UIColors.empty())
        fault = "no colours";
    for (const auto& part : data.SeasonParts) {
        // Ends the loop for a fault found above it as well as for one found in the previous part,
        // since the inner break leaves just the tier loop.
        if (!fault.empty())
            break;
        if (!part || part->Rewards.empty()) {
            fault = "a part without rewards";
            break;
        }
        // A tier without rewards would read as unlocked and claimed at once, and stay the next to claim for good,
        // so that no later tier could be claimed.
        for (const auto& tier : part->Rewards) {
            if (!tier || tier->TierRewards.empty()) {
                fault = "a tier without rewards";
                break;
            }
        }
    }
    if (fault.empty())
        return true;
    _log.Error(Format("Season hunt {0} has {1}; it is skipped", data.TimeSlotId, fault));
    return false;
}

// Picks the season and builds its tiers from the saved progress, but does not move that progress
// to a new season. SetNewActiveSeason relies on this: it compares the two afterwards to see
// whether a reset is due.
void SeasonHuntManager::UpdateActiveSeasonData() {
    SeasonHunt& hunt = *CurrentSeasonHunt;
    // Must be cleared before the search. GetLastActiveSeasonHunt returns the hunt's present data
    // when it has some, so an old season left here would be found again instead of the one that
    // ended last.
    hunt.Data = nullptr;
    hunt.IsSetBack = false;
    const DateTime now = Now();
    for (const Shared<SeasonHuntData>& data : Seasons()) {
        if (!data || !IsPlayable(*data))
            continue;
        // The first playable season in data order whose slot is happening wins; later ones that
        // overlap it are not looked at.
        const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(data->TimeSlot());
        if (!status.Happening)
            continue;
        // The profile holds the progress of one season, and starts it afresh for the next. A clock set back into an
        // earlier season finds the later one over instead: starting the earlier afresh would pay its tiers again.
        if (const Shared<SeasonHuntData> later = StoredSeasonAfter(*data)) {
            hunt.Data = later;
            // Expired stops unlocking and token pickups, while IsSetBack keeps Refresh from paying
            // out the rewards that wait for the season's return.
            hunt.IsExpired = hunt.IsSetBack = true;
            hunt.TimeSlot = SchedulerManager::GetLatestOccurrence(now, *later->TimeSlot());
            break;
        }
        hunt.Data = data;
        hunt.TimeSlot = status;
        hunt.IsExpired = false;
        if (const Shared<ProfileModel>& profile = AppManagers::Profiles().Current)
            AppManagers::Scheduler().ObserveTimeSlot(now, data->TimeSlot(), *profile);
        break;
    }
    if (!hunt.Data) {
        _log.Warning("Cannot find a current season hunt! Searching for last active");
        // With no season running, the last finished one is kept as an expired hunt. Data stays
        // null when none has ended yet, and the tiers are then left empty.
        hunt.Data = GetLastActiveSeasonHunt();
        hunt.IsExpired = true;
        if (hunt.Data)
            hunt.TimeSlot = SchedulerManager::GetLatestOccurrence(now, *hunt.Data->TimeSlot());
    }
    hunt.Tiers.clear();
    if (!hunt.Data)
        return;

    SeasonHuntModel& model = hunt.Model();
    // Without saved progress for this hunt the index starts at 0 and the tiers get no state, even
    // if the profile still holds rewards.
    const bool saved = hunt.HasSavedProgress();
    model.EnsureRewardsConsistency();
    // Counted after EnsureRewardsConsistency, as that call may change the list this number is used
    // to index.
    const int stored = model.RewardCount();
    hunt.TierIndex = saved ? stored : 0;
    int index = 0;
    for (size_t part = 0; part < hunt.Data->SeasonParts.size(); ++part) {
        for (const Shared<SeasonHuntRewardData>& reward : hunt.Data->SeasonParts[part]->Rewards) {
            // The part's position is the day its tiers open, counted from the season's start. With
            // three parts of two tiers, tiers 0 and 1 open on day 0, and tiers 4 and 5 on day 2.
            reward->AvailableOnDay = static_cast<int>(part);
            Shared<SeasonHuntRewardState> state;
            // Saved states cover the first tiers. With 3 stored, tiers 0 to 2 take theirs and tier
            // 3 onwards starts with a null state, as not yet unlocked.
            if (saved && index < stored) {
                state = model.Rewards[index];
                state->ValidateRewardsStatus(static_cast<int>(reward->TierRewards.size()));
            }
            hunt.Tiers.push_back(New<SeasonHuntTier>(index, std::move(state), reward, false));
            ++index;
        }
    }
    // Adds tiers but unlocks nothing, because the model may still hold another season's progress
    // at this point.
    AddRepeatingTiersIfNeeded(false, false);
}

// Brings the hunt up to the present time and may be called repeatedly. An expired hunt is paid
// out, a running one is checked for its end, for newly opened days and for tokens that now
// suffice.
void SeasonHuntManager::Refresh() {
    if (!CurrentSeasonHunt)
        InitializeSeasonHunt(true);
    if (!CurrentSeasonHunt || !CurrentSeasonHunt->Data)
        return;
    SeasonHunt& hunt = *CurrentSeasonHunt;
    if (hunt.IsExpired) {
        // The model's rewards are settled without their consumables. A set-back hunt is left
        // alone, since its season is still to come by this clock.
        if (!hunt.IsSetBack && hunt.HasUnclaimedReward())
            ClaimPastUnclaimedRewards(true);
    } else {
        // The slot kept from the last update is tested against the clock, so a season that ended
        // while the game ran is noticed here.
        if (!SchedulerManager::IsHappening(Now(), hunt.TimeSlot) || hunt.ShouldReset()) {
            SetNewActiveSeason();
            OnSeasonHuntRefreshed.Raise();
            return;
        }
        // Progress without a season is tied to this one before unlocking, since
        // ClaimPastUnclaimedRewards later finds the season by this id.
        if (!hunt.IsStateInitialized())
            hunt.Model().CurrentTimeSlotId = hunt.ID();
        TryToUnlockRewards(false);
        AddRepeatingTiersIfNeeded(false, true);
    }
    // Worked out after unlocking. An expired hunt gives false without calling ShouldSpawnTokens,
    // which can write to the profile.
    _shouldSpawnTokens = !CurrentSeasonHunt->IsExpired && ShouldSpawnTokens();
    if (RefreshCurrentSeasonPart())
        OnSeasonHuntRefreshed.Raise();
}

// The order matters: the old season is paid while the model still names it, then the new one is
// chosen, and only then is the progress reset. Resetting first would lose the id and states that
// the payout reads.
void SeasonHuntManager::SetNewActiveSeason() {
    // What the saved season left unclaimed is paid before its progress gives way, whether its slot is over or still
    // runs beside the new one. Only a clock set back to before the saved season began leaves its rewards for when it
    // comes back, as the progress that holds them is kept.
    if (!SavedSeasonNotBegun())
        ClaimPastUnclaimedRewards(true);
    UpdateActiveSeasonData();
    SeasonHunt& hunt = *CurrentSeasonHunt;
    hunt.RefreshCurrentPart(Now());
    // No reset is due when the chosen hunt still matches the saved progress, so tokens and rewards
    // are kept.
    if (!hunt.ShouldReset())
        return;
    SeasonHuntModel& model = hunt.Model();
    model.SetNewActiveSeasonHunt(hunt.ID());
    // Tiers that are open at once are unlocked here. The index is then taken from the model, and
    // these tiers count as seen, so the new season starts with nothing marked as new.
    TryToUnlockRewards(false);
    hunt.TierIndex = model.RewardCount();
    model.SetLastUnlockedTierSeen(hunt.TierIndex);
}

bool SeasonHuntManager::SavedSeasonNotBegun() const {
    const SeasonHuntModel* model = Model();
    const Shared<SeasonHuntData> saved = model ? GetPastSeasonData(model->CurrentTimeSlotId) : nullptr;
    const Shared<TimeSlotData> slot = saved ? saved->TimeSlot() : nullptr;
    // GetLatestOccurrence gives NotHappening when the slot has had no start up to now. A missing
    // model, season or slot ends in false, and the payout is then attempted.
    return slot && SchedulerManager::GetLatestOccurrence(Now(), *slot) == TimeSlotStatus::NotHappening;
}

// Returns whether listeners need to be told, which lets Refresh stay quiet when nothing changed.
bool SeasonHuntManager::RefreshCurrentSeasonPart() {
    if (!CurrentSeasonHunt || CurrentSeasonHunt->IsExpired)
        return false;
    SeasonHunt& hunt = *CurrentSeasonHunt;
    const DateTime now = Now();
    if (hunt.IsCurrentPartExpired(now) || !hunt.CurrentPart) {
        // A copy of the pointer, because RefreshCurrentPart may replace CurrentPart and the
        // comparison needs the old one.
        const Shared<SeasonPartData> before = hunt.CurrentPart;
        return hunt.RefreshCurrentPart(now) != before;
    }
    if (hunt.Data && hunt.ID() != hunt.Model().CurrentTimeSlotId) {
        hunt.Model().SetNewActiveSeasonHunt(hunt.ID());
        return true;
    }
    return false;
}

void SeasonHuntManager::SeasonTokenPickedUp() {
    if (!CurrentSeasonHunt || CurrentSeasonHunt->IsExpired)
        return;
    const Shared<ActiveGameModifiers>& modifiers = AppManagers::Run().ActiveModifiers;
    // The base of one token is what an active modifier works on; without modifiers it counts as
    // exactly one.
    const int tokens = modifiers ? modifiers->GetModifiedValue<int>(ModifierSubType::SeasonToken, 1, false) : 1;
    AddSeasonTokens(tokens, false);
}

// Tokens are stored even when no hunt exists, so they are not lost; a later Refresh does the
// unlocking. The isPurchase flag is passed down to UnlockNextReward, where it decides which events
// are raised.
void SeasonHuntManager::AddSeasonTokens(int tokenCount, bool isPurchase) {
    SeasonHuntModel* model = Model();
    if (!model)
        return;
    model->AddTokens(tokenCount);
    if (!CurrentSeasonHunt)
        return;
    TryToUnlockRewards(isPurchase);
    AddRepeatingTiersIfNeeded(isPurchase, true);
}

Shared<SeasonHuntRewardData> SeasonHuntManager::GetNextUnlockableRewardData() const {
    if (!CurrentSeasonHunt || CurrentSeasonHunt->IsExpired)
        return nullptr;
    return CurrentSeasonHunt->GetNextUnlockableRewardData();
}

// A missing tier or hunt counts as gated, so nothing unlocks by mistake. For a season that starts
// on the 3rd at 10:00, a tier with AvailableOnDay 2 is gated until the 5th at 10:00 and open from
// that very moment.
bool SeasonHuntManager::IsRewardTimeGated(const SeasonHuntRewardData* data) const {
    if (!data || !CurrentSeasonHunt)
        return true;
    return Now() < CurrentSeasonHunt->TimeSlot.StartTime.AddDays(data->AvailableOnDay);
}

// Reads the flag kept on the tier rather than the clock. Unlike IsRewardTimeGated, a missing hunt
// or a missing next tier gives false.
bool SeasonHuntManager::IsNextRewardTimeGated(const SeasonHuntTier* tier) const {
    if (!CurrentSeasonHunt)
        return false;
    const int index = tier ? tier->TierIndex : CurrentSeasonHunt->CurrentTierIndex();
    const Shared<SeasonHuntTier> next = CurrentSeasonHunt->GetTierByIndex(index + 1);
    return next && next->IsTimeGated;
}

// Unlocks tiers in order and stops at the first that lacks tokens or waits for its day, so none is
// jumped over. One large gain can unlock several tiers in a call.
void SeasonHuntManager::TryToUnlockRewards(bool isPurchase) {
    if (!CurrentSeasonHunt || !CurrentSeasonHunt->Data)
        return;
    bool unlocked = false;
    // UnlockNextReward must move the tier index on, as asking again is what ends this loop. The
    // time of unlocking is saved once afterwards, not per tier.
    for (Shared<SeasonHuntRewardData> data = GetNextUnlockableRewardData(); data;
         data = GetNextUnlockableRewardData()) {
        if (CurrentSeasonHunt->CurrentTokens() < data->TokensRequired || IsRewardTimeGated(data.get()))
            break;
        UnlockNextReward(*data, isPurchase);
        unlocked = true;
    }
    if (unlocked)
        CurrentSeasonHunt->Model().MarkRewardsAsUnlocked(Now());
}

void SeasonHuntManager::UnlockNextReward(const SeasonHuntRewardData& next, bool isPurchase) {
    SeasonHunt& hunt = *CurrentSeasonHunt;
    // Tier and index are taken before the hunt advances; afterwards the current tier is the
    // following one.
    const Shared<SeasonHuntTier> tier = hunt.CurrentTier();
    const int index = hunt.CurrentTierIndex();
    // The model is written first, as RefreshRewardState reads the tier's new state from it.
    hunt.Model().AddOrModifyReward(index, SeasonRewardStatus::Unlocked, static_cast<int>(next.TierRewards.size()));
    if (tier)
        tier->RefreshRewardState(hunt.Model());
    AppManagers::InGameNotifications().AddOrUpdateNotification(
        InGameNotificationsHelper::SeasonHuntRewardNotification(index), UINotificationType::Generic, DateTime(), false);
    // The hunt moves on before the events are raised, so handlers receive the unlocked tier while
    // the hunt already stands on the next. More tiers may still unlock after they return.
    hunt.TierIndex = index + 1;
    hunt.Refresh();
    OnSeasonHuntRewardUnlocked.Raise(tier);
    if (!isPurchase)
        OnSeasonHuntRewardNonPurchasedUnlocked.Raise(tier);
}

void SeasonHuntManager::AddRepeatingTiersIfNeeded(bool isPurchase, bool unlockRewards) {
    if (!CurrentSeasonHunt || !CurrentSeasonHunt->Data || !CurrentSeasonHunt->Data->RepeatingTierData)
        return;
    SeasonHunt& hunt = *CurrentSeasonHunt;
    const Shared<SeasonHuntRewardData>& repeated = hunt.Data->RepeatingTierData->IncrementallyRepeatingTier;
    if (!repeated || repeated->TokensRequired <= 0) {
        // A step of 0 would add tiers without end.
        _log.Error(Format("Season hunt {0} repeats its last tier with a step of 0 or less; it has no repeating tiers",
                          hunt.ID()));
        return;
    }
    // Keeps one open repeating tier at the end of the row. After the last normal tier one is
    // added, and once that is completed another follows, until the last one is not yet completed.
    while (hunt.Tiers.empty() || hunt.LastTierCompleted() || !hunt.Tiers.back()->IsRepeatingTier)
        hunt.AddRepeatingTier();
    if (unlockRewards)
        TryToUnlockRewards(isPurchase);
}

// The result and isFallback stay parallel to TierRewards: a null entry keeps its place as a null
// reward and is not marked as a fallback. ClaimSeasonRewards relies on the matching positions.
RewardList SeasonHuntManager::GetActualSeasonHuntRewards(const SeasonHuntRewardData& data,
                                                         std::vector<bool>* isFallback) const {
    RewardList rewards;
    if (isFallback)
        isFallback->clear();
    for (const Shared<RewardWithFallback>& entry : data.TierRewards) {
        bool wasAvailable = true;
        rewards.push_back(entry ? RewardsManager::GetAvailableReward(*entry, &wasAvailable) : nullptr);
        if (isFallback)
            isFallback->push_back(!wasAvailable);
    }
    return rewards;
}

RewardList SeasonHuntManager::GetDisplayedTierRewards(int tierIndex) const {
    if (!CurrentSeasonHunt || tierIndex < 0 || tierIndex >= static_cast<int>(CurrentSeasonHunt->Tiers.size()))
        return {};
    const SeasonHuntTier& tier = *CurrentSeasonHunt->Tiers[tierIndex];
    // A claimed tier shows what was given. Working it out again could show the fallback, as the
    // entry may no longer be available once the player has it.
    if (tier.IsMainRewardClaimed())
        return tier.GetClaimedRewards();
    return tier.MainRewardData ? GetActualSeasonHuntRewards(*tier.MainRewardData) : RewardList();
}

// The guards make a second claim of the same tier return an empty list. The hunt is refreshed
// before the event, so listeners see the tier as claimed.
RewardList SeasonHuntManager::ClaimTierRewards(const Shared<SeasonHuntTier>& tier, bool skipConsumables) {
    if (!tier || !tier->HasBeenUnlocked() || tier->IsMainRewardClaimed() || !tier->MainRewardData)
        return {};
    RewardList granted = ClaimSeasonRewards(tier->TierIndex, *tier->MainRewardData, skipConsumables);
    if (CurrentSeasonHunt)
        CurrentSeasonHunt->Refresh();
    OnSeasonHuntRewardClaimed.Raise(tier);
    return granted;
}

RewardList SeasonHuntManager::ClaimSeasonRewards(int tierIndex, const SeasonHuntRewardData& data,
                                                 bool skipConsumables) {
    std::vector<bool> isFallback;
    // What to give is settled for the whole tier before the first grant, so granting one entry
    // cannot turn a later one into its fallback.
    const RewardList rewards = GetActualSeasonHuntRewards(data, &isFallback);
    RewardList granted;
    for (size_t i = 0; i < rewards.size(); ++i)
        granted.push_back(ClaimSeasonReward(tierIndex, rewards[i], skipConsumables, isFallback[i]));
    return granted;
}

// Grants a single entry. The claim is recorded and the notification removed before the check for
// consumables, so a skipped consumable counts as claimed and is not offered again.
Shared<RewardItemData> SeasonHuntManager::ClaimSeasonReward(int tierIndex, Shared<RewardItemData> reward,
                                                            bool skipConsumables, bool isFallback) {
    SeasonHuntModel* model = Model();
    if (!model || !reward)
        return nullptr;
    reward->RewardOrigin = RewardOrigin::SeasonHunt;
    model->ModifyReward(tierIndex, isFallback ? SeasonRewardStatus::ClaimedAsFallback : SeasonRewardStatus::Claimed);
    AppManagers::InGameNotifications().RemoveNotification(
        InGameNotificationsHelper::SeasonHuntRewardNotification(tierIndex), UINotificationType::Generic);
    if (skipConsumables && reward->IsConsumable())
        return nullptr;
    AppManagers::Rewards().AddRewardToWallet(reward, RewardOrigin::SeasonHunt, false);
    // The first reward that reaches the wallet turns token spawning on and saves that in the
    // profile, so it holds in later sessions too.
    if (!_shouldSpawnTokens) {
        _shouldSpawnTokens = true;
        model->SetRewardClaimed();
    }
    if (!CurrentSeasonHunt || !CurrentSeasonHunt->HasUnclaimedReward())
        model->MarkAllRewardsAsClaimed();
    return reward;
}

// Works from the season id in the profile and not from CurrentSeasonHunt, which may already show
// another season. A season or tier that the data lacks is passed over without a grant.
void SeasonHuntManager::ClaimPastUnclaimedRewards(bool skipConsumables) {
    SeasonHuntModel* model = Model();
    if (!model)
        return;
    const Shared<SeasonHuntData> data = GetPastSeasonData(model->CurrentTimeSlotId);
    if (!data)
        return;
    // Loops over a copy of the list, because claiming changes the model's rewards along the way.
    const auto states = model->Rewards;
    for (const Shared<SeasonHuntRewardState>& state : states) {
        if (!state || !state->IsUnlocked())
            continue;
        if (const Shared<SeasonHuntRewardData> tier = data->GetRewardDataForTier(state->TierIndex))
            ClaimSeasonRewards(state->TierIndex, *tier, skipConsumables);
    }
}

// Matches by id alone. The season found may have no time slot or be unplayable, so callers must
// check what they use.
Shared<SeasonHuntData> SeasonHuntManager::GetPastSeasonData(std::string_view timeSlotId) const {
    for (const Shared<SeasonHuntData>& data : Seasons())
        if (data && data->TimeSlotId == timeSlotId)
            return data;
    return nullptr;
}

Currency SeasonHuntManager::GetSkipTierPrice() const {
    const Shared<SeasonHuntConfigurationData> configuration = Configuration();
    if (!configuration || !configuration->SkipPricePerToken || !CurrentSeasonHunt)
        return {};
    // Works on a copy, so the configured price per token is not changed. At 5 per token with 12
    // missing the price is 60; a negative count is raised to 0.
    Currency price = *configuration->SkipPricePerToken;
    price.AdPlacement.clear();
    price.Value *= std::max(0, CurrentSeasonHunt->MissingTokens());
    return price;
}

bool SeasonHuntManager::CanSkipCurrentTier() const {
    const Shared<SeasonHuntConfigurationData> configuration = Configuration();
    if (!configuration || !configuration->SkipPricePerToken || !CurrentSeasonHunt || !CurrentSeasonHunt->Data ||
        CurrentSeasonHunt->IsExpired || CurrentSeasonHunt->MissingTokens() <= 0)
        return false;
    // A tier of a later day would take the keys and stay locked.
    const Shared<SeasonHuntRewardData> next = GetNextUnlockableRewardData();
    return !next || !IsRewardTimeGated(next.get());
}

// The same condition decides the price and is handed to Pay as CanHappen. The callback gets the
// result whether or not the skip went through.
void SeasonHuntManager::SkipCurrentTier(std::function<void(const PurchaseEventData&)> purchaseCallback,
                                        ShortfallOffer shortfall) {
    // Nothing to buy: past a time-gated tier no token is missing, and an expired hunt unlocks nothing.
    const auto canSkip = [this] { return Wallet() && CanSkipCurrentTier(); };
    const Currency price = canSkip() ? GetSkipTierPrice() : Currency{};
    const PurchaseEventData result =
        AppManagers::Shop().Pay({.Price = price,
                                 .CanHappen = canSkip,
                                 .Act = [this, &price] { SkipTier(CurrentSeasonHunt->CurrentTier(), price); },
                                 .Shortfall = std::move(shortfall)});
    if (purchaseCallback)
        purchaseCallback(result);
}

// Needs a current hunt, which CanSkipCurrentTier has checked. The tier is looked up before the
// tokens are added, so the event names the skipped tier and not its successor.
void SeasonHuntManager::SkipTier(const Shared<SeasonHuntTier>& tier, const Currency& price) {
    AddSeasonTokens(CurrentSeasonHunt->MissingTokens(), true);
    // AddSeasonTokens adds repeating tiers before it unlocks, so an unlock there can complete the
    // last one. This second pass puts the next open tier behind it.
    AddRepeatingTiersIfNeeded(true, true);
    OnCurrentTierSkipped.Raise(tier, price);
}

// With a hunt the answer is as of its last update, not of this moment. Without one, as before a
// profile is loaded, the seasons' slots are asked directly.
bool SeasonHuntManager::IsWithinActiveSeason() const {
    if (CurrentSeasonHunt)
        return CurrentSeasonHunt->Data && !CurrentSeasonHunt->IsExpired;
    return std::ranges::any_of(Seasons(), [](const Shared<SeasonHuntData>& data) {
        return data && SchedulerManager::GetTimeSlotStatus(data->TimeSlot()).Happening;
    });
}

bool SeasonHuntManager::AllowLootTableSeasonTokens() const {
    // The hunt is tested again because IsWithinActiveSeason can be true without one.
    return IsWithinActiveSeason() && CurrentSeasonHunt && !CurrentSeasonHunt->IsComplete();
}

int64_t SeasonHuntManager::GetEventCoinsExpirationValue() const {
    if (!CurrentSeasonHunt || !CurrentSeasonHunt->Data || CurrentSeasonHunt->IsExpired)
        return 0;
    // The time left is passed in milliseconds, so two hours before the end it is 7,200,000.
    // Without a running season the result is 0.
    const TimeSpan left = CurrentSeasonHunt->TimeSlot.EndTime - Now();
    return AppManagers::Scheduler().GetExpirationFromDuration(static_cast<int64_t>(left.TotalMilliseconds()),
                                                              ModifierExpirationStrategy::CurrentSeason);
}

// Detects a clock set back: the saved season must start strictly later than the given one. Equal
// ids or equal starts give null, and so does a saved season that the data no longer has.
Shared<SeasonHuntData> SeasonHuntManager::StoredSeasonAfter(const SeasonHuntData& season) const {
    const SeasonHuntModel* model = Model();
    if (!model || model->CurrentTimeSlotId.empty() || model->CurrentTimeSlotId == season.TimeSlotId ||
        !season.TimeSlot())
        return nullptr;
    for (const Shared<SeasonHuntData>& data : Seasons()) {
        if (data && data->TimeSlotId == model->CurrentTimeSlotId && data->TimeSlot() &&
            data->TimeSlot()->StartTime > season.TimeSlot()->StartTime)
            return data;
    }
    return nullptr;
}

Shared<SeasonHuntData> SeasonHuntManager::GetLastActiveSeasonHunt() const {
    // A hunt that has data keeps it, running or over. The search below is for when there is none,
    // such as inside UpdateActiveSeasonData.
    if (CurrentSeasonHunt && CurrentSeasonHunt->Data)
        return CurrentSeasonHunt->Data;
    const DateTime now = Now();
    Shared<SeasonHuntData> latest;
    DateTime latestEnd = DateTime::MinValue();
    for (const Shared<SeasonHuntData>& data : Seasons()) {
        const Shared<TimeSlotData> slot = data ? data->TimeSlot() : nullptr;
        if (!slot || !IsPlayable(*data))
            continue;
        const TimeSlotStatus occurrence = SchedulerManager::GetLatestOccurrence(now, *slot);
        // Takes the latest end that is not after now. With ends on 1 May and 1 June, on 10 June
        // the second wins; a season still running is left out, and one ending at this moment
        // counts as over.
        if (occurrence.EndTime > latestEnd && occurrence.EndTime <= now) {
            latestEnd = occurrence.EndTime;
            latest = data;
        }
    }
    return latest;
}

// The shown flag is kept in the profile, so the popup stays away after a restart until that flag
// is cleared.
bool SeasonHuntManager::ShouldShowNewSeasonHuntPopup() const {
    const SeasonHuntModel* model = Model();
    return model && !model->ShownNewSeasonPopup && CurrentSeasonHunt && CurrentSeasonHunt->Data &&
           !CurrentSeasonHunt->IsExpired;
}

void SeasonHuntManager::NewSeasonHuntPopupShown() {
    if (SeasonHuntModel* model = Model())
        model->SetNewSeasonPopupShown();
}

int SeasonHuntManager::GetLastUnlockedSeasonTierSeen() const {
    const SeasonHuntModel* model = Model();
    return model ? model->LastUnlockedTierSeen : 0;
}

void SeasonHuntManager::MarkUnlockedSeasonTierAsSeen(int tierIndex) {
    if (SeasonHuntModel* model = Model())
        model->SetLastUnlockedTierSeen(tierIndex);
}

// Stores the values as they are now, so a later screen can compare them with the progress since.
// Without a hunt or tiers the previous snapshot stays; a new one replaces it as a new object.
void SeasonHuntManager::TakeProgressSnapshot() {
    if (!CurrentSeasonHunt || !CurrentSeasonHunt->Data || CurrentSeasonHunt->Tiers.empty())
        return;
    const SeasonHunt& hunt = *CurrentSeasonHunt;
    auto snapshot = New<SeasonHuntProgressSnapshot>();
    snapshot->UnclaimedReward = hunt.HasUnclaimedReward();
    snapshot->Complete = hunt.IsComplete();
    snapshot->WasExpired = hunt.IsExpired;
    snapshot->TimeGate = hunt.ReachedTimeGate();
    snapshot->Tokens = hunt.CurrentTokens();
    snapshot->TierIndex = hunt.CurrentTierIndex();
    snapshot->PreviousTarget = hunt.PreviousRewardTarget();
    snapshot->NextTarget = hunt.NextRewardTarget();
    snapshot->TierRepeating = hunt.CurrentTierRepeating();
    LastSeasonHuntProgressSnapshot = std::move(snapshot);
}

// Holds tokens back while a gift tier waits for the player's first claim. A season without a gift
// tier spawns them from the start.
bool SeasonHuntManager::ShouldSpawnTokens() {
    SeasonHuntModel* model = Model();
    if (!model || !CurrentSeasonHunt)
        return false;
    if (model->HasClaimedFirstSeasonHuntReward)
        return true;
    bool giftMet = false;
    for (const Shared<SeasonHuntTier>& tier : CurrentSeasonHunt->Tiers) {
        // A claimed tier settles it even after an unclaimed gift was met, so the loop must run on.
        // The flag is saved here for profiles that have a claim but lack it.
        if (tier->IsMainRewardClaimed()) {
            model->SetRewardClaimed();
            return true;
        }
        giftMet = giftMet || tier->IsGift();
    }
    return !giftMet;
}
namespace {

// Returns the first match in tier order, and none for an expired hunt. It looks at the main entry
// and not at the fallback, and hands out the data's own object, so callers should not change it.
template <class Match>
Shared<RewardItemData> FindReward(const Shared<SeasonHunt>& hunt, RewardType type, Match match) {
    if (!hunt || !hunt->Data || hunt->IsExpired)
        return nullptr;
    for (const Shared<SeasonHuntTier>& tier : hunt->Tiers) {
        if (!tier->MainRewardData)
            continue;
        for (const Shared<RewardWithFallback>& entry : tier->MainRewardData->TierRewards)
            if (entry && entry->Reward && entry->Reward->Type == type && match(*entry->Reward))
                return entry->Reward;
    }
    return nullptr;
}
} // namespace

Shared<RewardItemData>
SeasonHuntManager::FindSeasonHuntCharacterReward(const CharacterOutfitIdentifier& characterOutfit) const {
    return FindReward(CurrentSeasonHunt, RewardType::Character, [&](const RewardItemData& reward) {
        const CharacterOutfitIdentifier id = reward.GetCharacterOutfitId();
        // Two ids that both mean the default outfit match even when their Outfit values differ;
        // otherwise the outfit must be the same.
        return id.Character == characterOutfit.Character &&
               (id.Outfit == characterOutfit.Outfit || (id.IsDefault() && characterOutfit.IsDefault()));
    });
}

Shared<RewardItemData> SeasonHuntManager::FindSeasonHuntBoardReward(const BoardUpgradeIdentifier& boardUpgrade) const {
    return FindReward(CurrentSeasonHunt, RewardType::Hoverboard, [&](const RewardItemData& reward) {
        const BoardUpgradeIdentifier id = reward.GetBoardUpgradeId();
        // The same rule for boards: equal upgrades match, and so do two defaults that are written
        // differently.
        return id.Board == boardUpgrade.Board &&
               (id.Upgrade == boardUpgrade.Upgrade || (id.IsDefault() && boardUpgrade.IsDefault()));
    });
}

// Converts the whole balance in one step and pays with exactly that balance, leaving no event
// coins. An empty wallet or a missing curve changes nothing.
void SeasonHuntManager::ExchangeEventCoins() {
    WalletModel* wallet = Wallet();
    const Shared<SeasonHuntConfigurationData> configuration = Configuration();
    if (!wallet || !configuration || !configuration->EventCoinsToCoins)
        return;
    const int balance = wallet->GetCurrency(CurrencyType::EventCoins);
    if (balance <= 0)
        return;
    // Worked out before Pay, while the balance is still untouched, and captured by value for Act.
    const int coins = configuration->EventCoinsToCoins->Convert(balance);
    AppManagers::Shop().Pay({.Price = {CurrencyType::EventCoins, balance}, .Act = [wallet, coins] {
                                 wallet->AddCurrency(CurrencyType::Coins, coins, RewardOrigin::CurrencyExchange);
                             }});
}

} // namespace VORN::Tarnox
