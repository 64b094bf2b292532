#pragma once

#include "records/economy/Currency.h"
#include "records/events/CrewBonusData.h"
#include "records/events/RepeatingTierData.h"
#include "records/events/SeasonHuntRewardData.h"
#include "records/events/SeasonPartData.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct TimeSlotData;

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

} // namespace VORN::Tarnox
