#pragma once

#include "core/DateTime.h"
#include "core/Ref.h"
#include "meta/economy/season/ISeasonHuntProgress.h"
#include "meta/economy/season/SeasonHuntTier.h"
#include "records/events/SchedulerData.h"
#include "records/events/SeasonHuntData.h"
#include "records/events/SeasonHuntModel.h"
#include "records/events/SeasonHuntRewardData.h"
#include "records/events/SeasonPartData.h"
#include "records/events/TimeSlotStatus.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// The season shown, joined with the player's progress in it. The manager fills and changes it; it only reads the
/// model and the clock.
class SeasonHunt : public ISeasonHuntProgress {
public:
    static constexpr std::string_view DefaultTemplateId = "hunt_token_default";
    static constexpr std::string_view AssetPrefix = "hunt_token_";
    static constexpr std::string_view AssetPreview = "_preview";

    explicit SeasonHunt(Shared<SeasonHuntModel> model) : _model(std::move(model)) {}

    bool IsComplete() const override;
    bool Expired() const override { return IsExpired; }
    bool ReachedTimeGate() const override;
    int CurrentTokens() const override;
    int CurrentTierIndex() const override { return TierIndex; }
    bool CurrentTierRepeating() const override;
    int64_t AbsoluteProgress() const override { return CurrentTokens(); }
    int PreviousRewardTarget() const override;
    int NextRewardTarget() const override;
    bool HasUnclaimedReward() const override;

    bool HasSavedProgress() const;
    bool IsStateInitialized() const { return !_model->CurrentTimeSlotId.empty(); }
    /// The tier at the current index, or the last; null without tiers.
    Shared<SeasonHuntTier> CurrentTier() const;
    bool LastTierCompleted() const;
    int LastUnlockedTierIndex() const;
    Shared<SeasonHuntTier> LastUnlockedTier() const;
    int CurrentPartIndex() const;
    DateTime CurrentPartEndTime() const;
    int MissingTokens() const;
    int CurrentDisplayProgress() const { return CurrentTokens() - PreviousRewardTarget(); }
    /// The size of the step the in-run counter shows.
    int RelativeDisplayTarget() const;
    std::string TokenId() const { return Data ? Data->SeasonTokenId : std::string(); }
    std::string TokenPreviewId() const;
    /// The season's id everywhere; empty without data.
    std::string ID() const { return Data ? Data->TimeSlotId : std::string(); }

    int GetIncrementalTokensRequired(const SeasonHuntTier& tier) const;
    bool HasEnoughTokensFor(const SeasonHuntTier& tier) const { return CurrentTokens() >= tier.TokensRequired(); }
    /// For an index from 1 to the number of tiers − 1; null otherwise.
    Shared<SeasonHuntTier> GetTierByIndex(int index) const;
    Shared<SeasonHuntRewardData> GetNextUnlockableRewardData() const;
    Shared<SeasonHuntTier> GetRepeatingTierToDisplay() const;
    /// Claimable or ClaimableBlocked for a repeating tier in the list; false, with Default, for any other index.
    bool TryGetVisualStateForRepeatingTier(int index, SeasonHuntTierVisualState& state) const;

    bool ShouldReset() const;
    /// Part 0 for a time before the season's start; the last part after its end.
    Shared<SeasonPartData> GetCurrentPart(DateTime now) const;
    Shared<SeasonPartData> RefreshCurrentPart(DateTime now) { return CurrentPart = GetCurrentPart(now); }
    bool IsCurrentPartExpired(DateTime now) const;
    void Refresh();
    Shared<SeasonHuntTier> GetNextClaimableTier() const;
    void AddRepeatingTier();

    SeasonHuntModel& Model() const { return *_model; }

    Shared<SeasonHuntData> Data; ///< Null when the game data has no season.
    TimeSlotStatus TimeSlot;
    bool IsExpired = false; ///< The slot is over and `Data` is the last season that ran.
    /// With `IsExpired`: the clock is set back before `Data`, which waits as it was for the clock to come back.
    bool IsSetBack = false;
    int TierIndex = 0; ///< Tiers unlocked so far: the index of the next to unlock.
    Shared<SeasonPartData> CurrentPart;
    std::vector<Shared<SeasonHuntTier>> Tiers;
    Shared<SeasonHuntTier> NextClaimableTier;

private:
    int TokensOfTier(int index) const;

    Shared<SeasonHuntModel> _model;
};

} // namespace VORN::Tarnox
