/*
 * Keeps the player's tokens, tier states and popup flags for one season hunt, and binds them to
 * JSON. Starting a season clears the tokens, states and flags; unlocking then adds or changes one
 * state per tier. Most changes notify only when a value really differs. ModifyReward and position
 * lookups rely on a list without gaps, in tier order, which EnsureRewardsConsistency restores.
 */
#include "records/events/SeasonHuntModel.h"

#include "core/Reflect.h"
#include "foundation/collections/FindRecord.h"
#include "json/SerializedAs.h"

#include <algorithm>
#include <limits>

namespace VORN::Tarnox {

namespace {

/// An unset time may drift from the minimum on its way through time zones, but never this far.
constexpr int FirstRealYear = 1900;

// A negative count gives a state without statuses, which then counts as claimed and as equal to
// any status.
Shared<SeasonHuntRewardState> NewState(int tierIndex, SeasonRewardStatus status, int numRewards) {
    return New<SeasonHuntRewardState>(SeasonHuntRewardState{tierIndex, std::vector(std::max(numRewards, 0), status)});
}
} // namespace

void SeasonHuntModel::SetNewActiveSeasonHunt(std::string seasonHuntId) {
    // Compared before the writes below replace the old values; starting a season that is already
    // fresh notifies nobody.
    const bool changed = CollectedTokens != 0 || !Rewards.empty() || ShownNewSeasonPopup ||
                         CurrentTimeSlotId != seasonHuntId || HasClaimedFirstSeasonHuntReward;
    CollectedTokens = 0;
    Rewards.clear();
    ShownNewSeasonPopup = false;
    CurrentTimeSlotId = std::move(seasonHuntId);
    HasClaimedFirstSeasonHuntReward = false;
    if (changed)
        NotifyChanges();
}

void SeasonHuntModel::AddTokens(int value) {
    // Only 0 is ignored; a negative value lowers the total.
    if (value == 0)
        return;
    CollectedTokens += value;
    NotifyChanges();
}

void SeasonHuntModel::SetRewardClaimed() {
    if (!std::exchange(HasClaimedFirstSeasonHuntReward, true))
        NotifyChanges();
}

void SeasonHuntModel::SetNewSeasonPopupShown() {
    if (!std::exchange(ShownNewSeasonPopup, true))
        NotifyChanges();
}

void SeasonHuntModel::SetLastUnlockedTierSeen(int value) {
    if (std::exchange(LastUnlockedTierSeen, value) != value)
        NotifyChanges();
}

void SeasonHuntModel::MarkRewardsAsUnlocked(DateTime now) {
    // A real year means that an earlier unlock is still unclaimed, so its time stays.
    if (UnlockedRewardTime.Year() >= FirstRealYear)
        return;
    UnlockedRewardTime = now;
    NotifyChanges();
}

void SeasonHuntModel::MarkAllRewardsAsClaimed() {
    // Nothing is waiting to be claimed, so there is no change to notify.
    if (UnlockedRewardTime.Year() <= FirstRealYear)
        return;
    UnlockedRewardTime = DateTime::MinValue();
    NotifyChanges();
}

Shared<SeasonHuntRewardState> SeasonHuntModel::GetRewardForTier(int tier) const {
    return FindRecord(Rewards, [&](const auto& state) { return state.TierIndex == tier; });
}

// Searches from the back and gives a position in the list, which equals the tier index only while
// the list is sorted and without gaps. For Claimed, Claimed, Unlocked, asking for Claimed gives 1.
int SeasonHuntModel::GetLastRewardIndexWith(SeasonRewardStatus status) const {
    for (int index = RewardCount() - 1; index >= 0; --index) {
        if (Rewards[index]->StatusEqual(status))
            return index;
    }
    return std::numeric_limits<int>::min();
}

// Doesn't look for an existing state of the tier; AddOrModifyReward does.
void SeasonHuntModel::AddReward(int tierIndex, SeasonRewardStatus status, int numRewards) {
    Rewards.push_back(NewState(tierIndex, status, numRewards));
    NotifyChanges();
}

// An existing state keeps its number of statuses, and `numRewards` is then not used.
void SeasonHuntModel::AddOrModifyReward(int tierIndex, SeasonRewardStatus status, int numRewards) {
    if (HasRewardStateForTier(tierIndex))
        ModifyReward(tierIndex, status);
    else
        AddReward(tierIndex, status, numRewards);
}

void SeasonHuntModel::ModifyReward(int tierIndex, SeasonRewardStatus status) {
    // Compares a tier index with a count, which fits a list without gaps: with states for tiers 0
    // and 5 only, tier 5 is left unchanged.
    if (tierIndex >= RewardCount())
        return;
    bool changed = false;
    for (const auto& state : Rewards) {
        if (state->TierIndex == tierIndex && !state->StatusEqual(status)) {
            state->SetStatus(status);
            changed = true;
        }
    }
    if (changed)
        NotifyChanges();
}

void SeasonHuntModel::SortRewards() {
    const auto byTier = [](const auto& state) { return state->TierIndex; };
    if (std::ranges::is_sorted(Rewards, {}, byTier))
        return;
    std::ranges::stable_sort(Rewards, {}, byTier);
    NotifyChanges();
}

void SeasonHuntModel::EnsureRewardsConsistency() {
    int highest = -1;
    // Emptying the list first makes GetRewardForTier see only the states kept so far, while the
    // loop runs over the old ones. Of two states for a tier the first stays, but takes the
    // statuses of a claimed later one, so that a claim isn't lost.
    for (const auto& state : std::exchange(Rewards, {})) {
        highest = std::max(highest, state->TierIndex);
        const auto kept = GetRewardForTier(state->TierIndex);
        if (!kept)
            Rewards.push_back(state);
        else if (!kept->IsClaimed() && state->IsClaimed())
            kept->MainRewardsStatus = state->MainRewardsStatus;
    }
    // The highest tier came from a state and needs no filling. From tiers 3, 0, 3 the list becomes
    // 3, 0, then gains 1 and 2, and sorting puts each at its own index.
    for (int tier = 0; tier < highest; ++tier) {
        if (!HasRewardStateForTier(tier))
            Rewards.push_back(NewState(tier, SeasonRewardStatus::Unlocked, 1));
    }
    SortRewards();
    // Sorting notifies only when it moves something, and not for duplicates dropped or statuses
    // copied above.
    NotifyChanges();
}

VORN_REFLECT(SeasonHuntModel, ModelBase) {
    FIELD(CollectedTokens, SerializedAs("collectedTokens"));
    FIELD(CurrentTimeSlotId, SerializedAs("currentTimeSlotId"));
    FIELD(Rewards, SerializedAs("rewardsThisSeason"));
    FIELD(ShownNewSeasonPopup, SerializedAs("shownNewSeasonPopup"));
    FIELD(LastUnlockedTierSeen, SerializedAs("lastUnlockedTierSeen"));
    FIELD(HasClaimedFirstSeasonHuntReward, SerializedAs("hasClaimedSeasonHuntReward"));
    FIELD(UnlockedRewardTime, SerializedAs("unlockedRewardTime"));
}

} // namespace VORN::Tarnox
