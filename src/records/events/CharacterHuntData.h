#pragma once

#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"

#include <vector>

namespace VORN::Tarnox {

struct CharacterSetData;

/// The weekend hunt, in which the player spells the ids of characters.
struct CharacterHuntData {
    /// The sequences that an event may select, by id; an empty id in a set is a free place, and an id with other
    /// than the letters a to z is left out of the hunt, logged.
    std::vector<Shared<CharacterSetData>> Sets;
    Shared<CharacterSetData> FillerSet; ///< Fills the free places in turn; none with free places: no hunt, logged.
    Shared<RewardItemData> Reward;      ///< Required; for each completed name; a box shows the name when opened.
    Shared<Currency> SkipCost;          ///< Required; the price of skipping a name; null: no paid skip.
};

} // namespace VORN::Tarnox
