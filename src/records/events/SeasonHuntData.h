#pragma once

#include "records/crew/ItemIdentifiers.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct TimeSlotData;

/// One tier of a season hunt.
struct SeasonHuntRewardData {
    std::vector<Shared<RewardWithFallback>> TierRewards;
    bool HasSpecialVisuals = false;
    int TokensRequired = 0; ///< Counted from the season's start; 0 makes the tier a gift.
    int AvailableOnDay = 0; ///< The index of its part, set when the hunt is built; not stored.
};

/// One day of a season.
struct SeasonPartData {
    int TotalTokens = 0; ///< The day's cap, counted from the season's start.
    std::vector<Shared<SeasonHuntRewardData>> Rewards;
};

/// The tiers after the regular ones: some fixed, then one repeated without end.
struct RepeatingTierData {
    std::vector<Shared<SeasonHuntRewardData>> FixedTiers;
    Shared<SeasonHuntRewardData> IncrementallyRepeatingTier; ///< Its TokensRequired is the step.
};

struct CrewBonusEntryData {
    std::string CrewId; ///< "character.outfit" or "board.upgrade".
    int Bonus = 0;
};

/// What owning an item adds to the score multiplier during the season.
struct CrewBonusData {
    /// The first entry for that character in that outfit; null without one.
    const CrewBonusEntryData* BonusEntryForCharacter(const CharacterOutfitIdentifier& id) const;
    /// The first entry for that board with that upgrade; null without one.
    const CrewBonusEntryData* BonusEntryForBoard(const BoardUpgradeIdentifier& id) const;

    std::vector<CrewBonusEntryData> CharacterCrew;
    std::vector<CrewBonusEntryData> BoardCrew;
};

/// One season's collection track. Tiers are numbered over the whole hunt: regular, then fixed, then repeating.
class SeasonHuntData {
public:
    Shared<TimeSlotData> TimeSlot() const;
    int NumberOfNonRepeatingTiers() const { return static_cast<int>(RewardsForRegularTiers().size()); }
    const std::vector<Shared<SeasonHuntRewardData>>& RewardsForRegularTiers() const;
    /// Null for a hunt without parts.
    Shared<SeasonPartData> GetLastPart() const { return SeasonParts.empty() ? nullptr : SeasonParts.back(); }
    int GetLastFixedTierRequirement() const;
    Shared<SeasonHuntRewardData> GetRewardDataForTier(int index) const;
    /// Null for a regular tier's index. Each call makes a new record for a repeating tier.
    Shared<SeasonHuntRewardData> GetRewardDataForRepeatingTier(int index) const;

    std::string TimeSlotId;    ///< Also the season's id.
    std::string SeasonTokenId; ///< The token's model is "hunt_token_" followed by this.
    Shared<CrewBonusData> CrewBonus;
    std::vector<Shared<SeasonPartData>> SeasonParts;
    Shared<Tarnox::RepeatingTierData> RepeatingTierData;
    std::vector<std::string> UIColors;
    std::string CurrencyVisualsId;

private:
    mutable std::vector<Shared<SeasonHuntRewardData>> _regularTiers;
};

/// The prices that all seasons share.
struct SeasonHuntConfigurationData {
    Shared<Currency> SkipPricePerToken;
    Shared<CurrencyConversionData> EventCoinsToCoins; ///< For the event coins left at a season's end.
    Shared<CurrencyConversionData> KeysToEventCoins;
};

} // namespace VORN::Tarnox
