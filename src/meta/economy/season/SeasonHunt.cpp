/*
 * Works out what the season's screens show by joining the season's data, its tier list and the
 * player's saved progress. TierIndex counts the unlocked tiers and so also points at the next one;
 * it can run past the end of Tiers, which is why lookups check the range or fall back to the last
 * tier. Most answers are computed afresh on each call, but the tiers' gate and claim flags are as
 * old as the last Refresh. CurrentPart has to be brought up to date before Refresh, because the
 * time gate is measured against it.
 */
#include "meta/economy/season/SeasonHunt.h"

#include "records/AppCore.h"
#include "records/time/AppTime.h"

#include <algorithm>
#include <cmath>

namespace VORN::Tarnox {
namespace {

// Only the time gate reads the clock through this; the part lookups take the time from their
// caller.
DateTime Now() {
    return AppCore::Time().ClientTime();
}

} // namespace

// An index outside the list costs 0, so the targets built on it need no range checks of their own.
int SeasonHunt::TokensOfTier(int index) const {
    if (index < 0 || index >= static_cast<int>(Tiers.size()))
        return 0;
    return Tiers[index]->TokensRequired();
}

bool SeasonHunt::IsComplete() const {
    // Equal to the size is not yet complete: with 5 tiers, an index of 5 means all are unlocked,
    // and only 6 counts as complete.
    return Data && TierIndex > static_cast<int>(Tiers.size());
}

bool SeasonHunt::ReachedTimeGate() const {
    // Without a season or a part there is nothing to earn, so the gate reads as reached.
    if (!Data || !CurrentPart)
        return true;
    // Gated means that the part's whole token total is collected while the part still runs. Once
    // the part ends the gate opens, even before CurrentPart moves on.
    if (_model->CollectedTokens < CurrentPart->TotalTokens)
        return false;
    return Now() < CurrentPartEndTime();
}

int SeasonHunt::CurrentTokens() const {
    // After the slot ends, tokens saved under another season's id don't count for the season
    // shown.
    if (IsExpired && !HasSavedProgress())
        return 0;
    return _model->CollectedTokens;
}

bool SeasonHunt::CurrentTierRepeating() const {
    const Shared<SeasonHuntTier> tier = CurrentTier();
    return tier && tier->IsRepeatingTier;
}

int SeasonHunt::PreviousRewardTarget() const {
    if (TierIndex <= 0)
        return 0;
    // Both branches land on the last tier at the end of the list: with 5 tiers, an index of 5
    // gives 5 - 1 = 4 and a complete hunt at 6 gives 6 - 2 = 4.
    return TokensOfTier(IsComplete() ? TierIndex - 2 : TierIndex - 1);
}

// Past the last tier this stays at that tier's requirement, since CurrentTier falls back to it.
int SeasonHunt::NextRewardTarget() const {
    const Shared<SeasonHuntTier> tier = CurrentTier();
    return tier ? tier->TokensRequired() : 0;
}

// Takes no account of expiry, unlike GetNextClaimableTier, which offers nothing once the season is
// over.
bool SeasonHunt::HasUnclaimedReward() const {
    return std::ranges::any_of(_model->Rewards, [](const auto& state) { return state && state->IsUnlocked(); });
}

bool SeasonHunt::HasSavedProgress() const {
    return Data && _model->CurrentTimeSlotId == Data->TimeSlotId;
}

Shared<SeasonHuntTier> SeasonHunt::CurrentTier() const {
    if (Tiers.empty())
        return nullptr;
    return TierIndex >= 0 && TierIndex < static_cast<int>(Tiers.size()) ? Tiers[TierIndex] : Tiers.back();
}

bool SeasonHunt::LastTierCompleted() const {
    return !Tiers.empty() && _model->CollectedTokens >= Tiers.back()->TokensRequired();
}

int SeasonHunt::LastUnlockedTierIndex() const {
    if (!Data)
        return 0;
    // The result is 0 both when nothing is unlocked and when only the first tier is; TierIndex
    // tells the two apart.
    return TierIndex == 0 ? 0 : TierIndex - 1;
}

Shared<SeasonHuntTier> SeasonHunt::LastUnlockedTier() const {
    const int index = LastUnlockedTierIndex();
    return index < static_cast<int>(Tiers.size()) ? Tiers[index] : nullptr;
}

int SeasonHunt::CurrentPartIndex() const {
    if (!Data || !CurrentPart)
        return 0;
    const auto found = std::ranges::find(Data->SeasonParts, CurrentPart);
    // A part that isn't in the current data counts as the first.
    return found == Data->SeasonParts.end() ? 0 : static_cast<int>(found - Data->SeasonParts.begin());
}

// Each part lasts one day from the season's start: part 2 ends 3 days after it.
DateTime SeasonHunt::CurrentPartEndTime() const {
    return TimeSlot.StartTime.AddDays(CurrentPartIndex() + 1);
}

// Zero or negative once the tokens reach or pass the target, as they can beyond the last tier.
int SeasonHunt::MissingTokens() const {
    return NextRewardTarget() - CurrentTokens();
}

int SeasonHunt::RelativeDisplayTarget() const {
    const int tokens = CurrentTokens();
    const int previous = PreviousRewardTarget();
    if (IsComplete())
        return tokens - previous;
    const int i = TierIndex;
    if (i <= 0)
        return 0;
    // A hunt without repeating tiers can stand one past its last tier: it shows its last step.
    const bool pastTheEnd = i >= static_cast<int>(Tiers.size());
    if (i == 1)
        return tokens == previous || pastTheEnd ? TokensOfTier(0) : TokensOfTier(1);
    // Tokens exactly on the previous target show the step just finished, not an empty new one.
    // With tiers at 10, 25 and 45 and an index of 2, 25 tokens give 25 - 10 = 15, while 30 tokens
    // give 45 - 25 = 20.
    if (tokens == previous || pastTheEnd)
        return TokensOfTier(i - 1) - TokensOfTier(i - 2);
    return TokensOfTier(i) - TokensOfTier(i - 1);
}

std::string SeasonHunt::TokenPreviewId() const {
    if (!Data)
        return {};
    return std::string(AssetPrefix) + Data->SeasonTokenId + std::string(AssetPreview);
}

// The tokens between the tier before and this one: 45 after 25 gives 20. The first tier, or one
// whose predecessor has no reward data, returns its full requirement.
int SeasonHunt::GetIncrementalTokensRequired(const SeasonHuntTier& tier) const {
    if (tier.TierIndex > 0 && !Tiers.empty()) {
        const int before = tier.TierIndex - 1;
        const bool hasData = before < static_cast<int>(Tiers.size()) && Tiers[before]->MainRewardData;
        return tier.TokensRequired() - (hasData ? Tiers[before]->TokensRequired() : 0);
    }
    return tier.TokensRequired();
}

Shared<SeasonHuntTier> SeasonHunt::GetTierByIndex(int index) const {
    if (index < 1 || index >= static_cast<int>(Tiers.size()))
        return nullptr;
    return Tiers[index];
}

Shared<SeasonHuntRewardData> SeasonHunt::GetNextUnlockableRewardData() const {
    // The first tier neither unlocked nor claimed decides, even if its own reward data is null.
    for (const Shared<SeasonHuntTier>& tier : Tiers)
        if (!tier->IsMainRewardUnlockedOrClaimed())
            return tier->MainRewardData;
    return nullptr;
}

Shared<SeasonHuntTier> SeasonHunt::GetRepeatingTierToDisplay() const {
    if (Tiers.empty())
        return nullptr;
    // Repeating tiers follow the ordinary ones, so the search starts after those. The earliest one
    // that is paid for but unclaimed wins; failing that, the last tier in the list is shown.
    const int first = Data ? Data->NumberOfNonRepeatingTiers() : 0;
    for (int i = first; i < static_cast<int>(Tiers.size()); ++i)
        if (HasEnoughTokensFor(*Tiers[i]) && !Tiers[i]->IsMainRewardClaimed())
            return Tiers[i];
    return Tiers.back();
}

bool SeasonHunt::TryGetVisualStateForRepeatingTier(int index, SeasonHuntTierVisualState& state) const {
    state = SeasonHuntTierVisualState::Default;
    if (index < 0 || index >= std::ssize(Tiers) || !Tiers[index]->IsRepeatingTier)
        return false;
    // Refresh marks at most one tier as claimable, so the other repeating tiers come out as
    // blocked.
    state =
        Tiers[index]->IsClaimable ? SeasonHuntTierVisualState::Claimable : SeasonHuntTierVisualState::ClaimableBlocked;
    return true;
}

bool SeasonHunt::ShouldReset() const {
    // An empty saved id means that no progress was started, and an expired season keeps its
    // progress on show; neither calls for a reset.
    if (_model->CurrentTimeSlotId.empty() || IsExpired || !Data)
        return false;
    return _model->CurrentTimeSlotId != Data->TimeSlotId;
}

Shared<SeasonPartData> SeasonHunt::GetCurrentPart(DateTime now) const {
    if (!Data || Data->SeasonParts.empty())
        return nullptr;
    const double days = std::floor((now - TimeSlot.StartTime).TotalDays());
    // A clock set back before the season's start reads as its first day.
    const int last = static_cast<int>(Data->SeasonParts.size()) - 1;
    // The limit is applied while the value is still a double, so a very distant date can't
    // overflow the int. With 7 parts, 2.5 days in gives part 2 and 9 days in gives part 6.
    const int index = days < 0 ? 0 : static_cast<int>(std::min<double>(days, last));
    return Data->SeasonParts[index];
}

bool SeasonHunt::IsCurrentPartExpired(DateTime now) const {
    // The end instant itself still belongs to the part.
    return IsExpired || CurrentPartEndTime() < now;
}

void SeasonHunt::Refresh() {
    // This has to come before the loop: each tier compares itself with NextClaimableTier to set
    // its claim flag.
    NextClaimableTier = GetNextClaimableTier();
    for (const Shared<SeasonHuntTier>& tier : Tiers)
        tier->Refresh(*this);
}

Shared<SeasonHuntTier> SeasonHunt::GetNextClaimableTier() const {
    if (IsExpired)
        return nullptr;
    // The model's order decides which reward comes first, not the tier list's. The first unlocked
    // state ends the search, even when no tier matches it.
    for (const auto& state : _model->Rewards) {
        if (!state || !state->IsUnlocked())
            continue;
        const auto found =
            std::ranges::find_if(Tiers, [&](const auto& tier) { return tier->TierIndex == state->TierIndex; });
        return found == Tiers.end() ? nullptr : *found;
    }
    return nullptr;
}

void SeasonHunt::AddRepeatingTier() {
    // Taking the size as the index keeps each added tier's TierIndex equal to its place in the
    // list, which lookups by index rely on.
    const int index = static_cast<int>(Tiers.size());
    Tiers.push_back(New<SeasonHuntTier>(index, _model->GetRewardForTier(index),
                                        Data ? Data->GetRewardDataForRepeatingTier(index) : nullptr, true));
}

} // namespace VORN::Tarnox
