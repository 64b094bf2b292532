#pragma once

#include "core/Event.h"
#include "core/Ref.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "meta/economy/Spending.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/economy/season/SeasonHuntProgressSnapshot.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/events/season/ISeasonHuntManager.h"
#include "records/economy/Currency.h"

#include <functional>

namespace VORN::Tarnox {

/// Runs the season hunt: chooses the season from the game data and the clock, and makes every change of the player's
/// progress in it. Owned by `AppManagers`; main thread only, its events raised inside the operations that cause them.
class SeasonHuntManager : public SeasonStatus, public ISeasonHuntManager {
public:
    virtual ~SeasonHuntManager() = default;

    void Initialize();
    /// Drops the hunt and builds it again; tiers unlocked so far count as seen.
    void ForceRefresh();
    void Refresh();
    void InitializeIfNotSet(bool notify);
    void InitializeSeasonHunt(bool notify);

    /// One token, changed by an active season-token modifier; nothing for an expired hunt.
    void SeasonTokenPickedUp();
    void AddSeasonTokens(int tokenCount, bool isPurchase) override;
    void TryToUnlockRewards(bool isPurchase);
    void AddRepeatingTiersIfNeeded(bool isPurchase, bool unlockRewards);
    Shared<SeasonHuntRewardData> GetNextUnlockableRewardData() const;
    bool IsRewardTimeGated(const SeasonHuntRewardData* data) const;
    /// Whether the tier after the given one (after the current one for null) exists and waits for its day.
    bool IsNextRewardTimeGated(const SeasonHuntTier* tier) const;

    /// Each entry of the tier, or its fallback once the entry can no longer be given.
    virtual RewardList GetActualSeasonHuntRewards(const SeasonHuntRewardData& data,
                                                  std::vector<bool>* isFallback = nullptr) const;
    RewardList GetDisplayedTierRewards(int tierIndex) const;
    /// Empty for a tier that is claimed or not yet unlocked; an entry is null where a consumable was skipped.
    RewardList ClaimTierRewards(const Shared<SeasonHuntTier>& tier, bool skipConsumables);
    RewardList ClaimSeasonRewards(int tierIndex, const SeasonHuntRewardData& data, bool skipConsumables);
    Shared<RewardItemData> ClaimSeasonReward(int tierIndex, Shared<RewardItemData> reward, bool skipConsumables,
                                             bool isFallback);
    /// Settles the saved season's unlocked, unclaimed tiers; raises no claim event.
    virtual void ClaimPastUnclaimedRewards(bool skipConsumables);
    Shared<SeasonHuntData> GetPastSeasonData(std::string_view timeSlotId) const;

    /// The skip price of one token times the tokens missing; nothing when none are missing.
    Currency GetSkipTierPrice() const;
    /// Whether the tokens that a skip buys would unlock the next tier now: false when none is missing, the hunt is
    /// over, or the next tier's day has not come yet, as its tokens would only wait for it.
    bool CanSkipCurrentTier() const;
    /// Charges nothing and changes nothing unless `CanSkipCurrentTier`.
    void SkipCurrentTier(std::function<void(const PurchaseEventData&)> purchaseCallback,
                         ShortfallOffer shortfall = {}) override;

    bool IsWithinActiveSeason() const override;
    bool AllowLootTableSeasonTokens() const override;
    int64_t GetEventCoinsExpirationValue() const override;
    Shared<SeasonHuntData> GetLastActiveSeasonHunt() const override;
    /// The season whose progress the profile holds, when it began after that one; else null.
    Shared<SeasonHuntData> StoredSeasonAfter(const SeasonHuntData& season) const;
    std::string GetSeasonIdIfExists() const { return CurrentSeasonHunt ? CurrentSeasonHunt->ID() : std::string(); }
    bool ShouldShowNewSeasonHuntPopup() const;
    void NewSeasonHuntPopupShown();
    int GetLastUnlockedSeasonTierSeen() const;
    void MarkUnlockedSeasonTierAsSeen(int tierIndex);
    void TakeProgressSnapshot();
    bool ShouldSpawnToken() const { return _shouldSpawnTokens; }

    Shared<RewardItemData>
    FindSeasonHuntCharacterReward(const CharacterOutfitIdentifier& characterOutfit) const override;
    Shared<RewardItemData> FindSeasonHuntBoardReward(const BoardUpgradeIdentifier& boardUpgrade) const override;

    /// Turns the event coins left into coins on the season's curve, then removes them.
    void ExchangeEventCoins();

    Shared<SeasonHuntProgressSnapshot> LastSeasonHuntProgressSnapshot = New<SeasonHuntProgressSnapshot>();

    Event<const Shared<SeasonHuntTier>&> OnSeasonHuntRewardClaimed;
    Event<const Shared<SeasonHuntTier>&> OnSeasonHuntRewardUnlocked; ///< By any means.
    Event<const Shared<SeasonHuntTier>&> OnSeasonHuntRewardNonPurchasedUnlocked;
    Event<const Shared<SeasonHuntTier>&, const Currency&> OnCurrentTierSkipped;

private:
    SeasonHuntModel* Model() const;
    void UpdateActiveSeasonData();
    void SetNewActiveSeason();
    /// The clock is before the first start of the season that the saved progress belongs to, as a clock set back
    /// makes it; false once it has begun, whether it still runs or is over, and for a season the data no longer has.
    bool SavedSeasonNotBegun() const;
    bool RefreshCurrentSeasonPart();
    void UnlockNextReward(const SeasonHuntRewardData& next, bool isPurchase);
    bool ShouldSpawnTokens();
    void SkipTier(const Shared<SeasonHuntTier>& tier, const Currency& price);
    /// Whether the season can be played: a known slot, colours, and parts whose every tier has rewards.
    bool IsPlayable(const SeasonHuntData& data) const;

    Log _log = LogChannels::Engine("SeasonHuntManager", LogLevel::Error | LogLevel::Info);
    bool _shouldSpawnTokens = false;
};

} // namespace VORN::Tarnox
