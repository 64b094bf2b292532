#pragma once

#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"
#include "records/events/SchedulerData.h"
#include "records/events/SeasonHuntData.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct CharacterSetData;

/// The daily word hunt.
struct WordHuntData {
    std::string TimeSlotId;         ///< Each occurrence is one day of the hunt.
    std::vector<std::string> Words; ///< Used in turn.
    RewardList RewardProgression;   ///< By streak; the last serves every longer one.

    Shared<TimeSlotData> TimeSlot() const;
};

/// The weekend hunt, in which the player spells the ids of characters.
struct CharacterHuntData {
    std::vector<Shared<CharacterSetData>> Sets; ///< An empty id in a set is a free place.
    Shared<CharacterSetData> FillerSet;         ///< Fills the free places.
    Shared<RewardItemData> Reward;              ///< For each completed name.
    Shared<Currency> SkipCost;
};

/// The game-data section "hunts".
struct HuntData {
    Shared<WordHuntData> WordHunt;
    Shared<CharacterHuntData> CharacterHunt;
    Shared<SeasonHuntConfigurationData> SeasonHuntConfiguration;
    std::vector<Shared<SeasonHuntData>> SeasonHunts; ///< In the order in which they are searched.
};

} // namespace VORN::Tarnox
