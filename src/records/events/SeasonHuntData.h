#pragma once

#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct TimeSlotData;

/// One tier of a season hunt.
struct SeasonHuntRewardData {
    /// Required, one or more; each with its fallback. A regular tier without any skips its season, logged.
    std::vector<Shared<RewardWithFallback>> TierRewards;
    bool HasSpecialVisuals = false; ///< As "specialVisuals": shown with extra decorations.
    /// Required; tokens counted from the season's start, 0 making the tier a gift. Falling over a season's regular
    /// tiers skips the season, logged. Of the repeating tier, the step: 0 or less means no repeating tiers, logged.
    int TokensRequired = 0;
    int AvailableOnDay = 0; ///< The index of its part, set when the hunt is built; not stored.
};

/// One day of a season.
struct SeasonPartData {
    int TotalTokens = 0; ///< Required; the day's cap in tokens, counted from the season's start, 0 or more.
    /// Required, one or more tiers, in order; a part without any skips its season, logged.
    std::vector<Shared<SeasonHuntRewardData>> Rewards;
};

/// The tiers after the regular ones: some fixed, then one repeated without end.
struct RepeatingTierData {
    std::vector<Shared<SeasonHuntRewardData>> FixedTiers; ///< Required; may be empty.
    /// Required; its TokensRequired is the step between two repeating tiers.
    Shared<SeasonHuntRewardData> IncrementallyRepeatingTier;
};

struct CrewBonusEntryData {
    std::string CrewId; ///< "character.outfit" or "board.upgrade"; an item the player lacks, or unknown, adds nothing.
    int Bonus = 0;      ///< Added to the score multiplier while the player owns the item; may be negative.
};

/// What owning an item adds to the score multiplier during the season.
struct CrewBonusData {
    /// The first entry for that character in that outfit; null without one.
    const CrewBonusEntryData* BonusEntryForCharacter(const CharacterOutfitIdentifier& id) const;
    /// The first entry for that board with that upgrade; null without one.
    const CrewBonusEntryData* BonusEntryForBoard(const BoardUpgradeIdentifier& id) const;

    std::vector<CrewBonusEntryData> CharacterCrew; ///< Each owned entry counts, an item listed twice twice.
    std::vector<CrewBonusEntryData> BoardCrew;     ///< Each owned entry counts, an item listed twice twice.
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

    std::string TimeSlotId; ///< Required; a time slot's id, also the season's id. An unknown slot skips it, logged.
    /// Required; the token's model is "hunt_token_" followed by this.
    std::string SeasonTokenId;
    Shared<CrewBonusData> CrewBonus; ///< Null for none; read only while the season is current and not over.
    /// Required; one per day, in order, the last lasting to the season's end. None skips the season, logged.
    std::vector<Shared<SeasonPartData>> SeasonParts;
    Shared<Tarnox::RepeatingTierData> RepeatingTierData; ///< Required; null for no tiers after the regular ones.
    std::vector<std::string> UIColors; ///< One or more "#RRGGBB" colours for the screens; none skips the season.
    std::string CurrencyVisualsId;     ///< Of its event coins; empty for "event_coin_purple".

private:
    mutable std::vector<Shared<SeasonHuntRewardData>> _regularTiers;
};

/// The prices that all seasons share.
struct SeasonHuntConfigurationData {
    Shared<Currency> SkipPricePerToken; ///< Required; the price of each token skipped; null: no skips.
    /// Required; coins for the event coins left at a season's end; null exchanges nothing.
    Shared<CurrencyConversionData> EventCoinsToCoins;
    Shared<CurrencyConversionData> KeysToEventCoins; ///< Required; the keys that stand in for missing event coins.
};

} // namespace VORN::Tarnox
