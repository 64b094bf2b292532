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
    std::string
        TimeSlotId; ///< Required; a time slot's id, each occurrence one day of the hunt; unknown: the first word.
    /// Required; used in turn, one a day, in any case; a word with other than the letters a to z has no letters, and
    /// an empty list no hunt, logged.
    std::vector<std::string> Words;
    RewardList RewardProgression; ///< Required; by streak, the last serving every longer one; empty gives no hunt.

    Shared<TimeSlotData> TimeSlot() const;
};

/// The weekend hunt, in which the player spells the ids of characters.
struct CharacterHuntData {
    /// The sequences that an event may select, by id; an empty id in a set is a free place, and an id with other
    /// than the letters a to z is left out of the hunt, logged.
    std::vector<Shared<CharacterSetData>> Sets;
    Shared<CharacterSetData> FillerSet; ///< Fills the free places in turn; none with free places: no hunt, logged.
    Shared<RewardItemData> Reward;      ///< Required; for each completed name; a box shows the name when opened.
    Shared<Currency> SkipCost;          ///< Required; the price of skipping a name; null: no paid skip.
};

/// The game-data section "hunts".
struct HuntData {
    Shared<WordHuntData> WordHunt;                               ///< Required.
    Shared<CharacterHuntData> CharacterHunt;                     ///< Required.
    Shared<SeasonHuntConfigurationData> SeasonHuntConfiguration; ///< Null without seasons: no skips, no exchange.
    /// Required; in the order in which they are searched; a damaged one is skipped, logged, and the rest play.
    std::vector<Shared<SeasonHuntData>> SeasonHunts;
};

} // namespace VORN::Tarnox
