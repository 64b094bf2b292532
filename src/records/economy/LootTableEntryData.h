#pragma once

#include <string>

namespace VORN::Tarnox {

enum class LootTableEntryType { None, Currency, Token, Trophy, LootBox, Powerup, SeasonHuntToken };

/// How rare an entry is called in a box's preview.
enum class EntryVisualizationCategory { Common, Uncommon, Rare };

struct LootTableEntryData {
    /// Weight and category do not count.
    bool operator==(const LootTableEntryData& other) const;

    /// Required; an unknown name reads as `None`, which gives an empty reward, logged.
    LootTableEntryType Type = LootTableEntryType::None;
    std::string ID;     ///< For a trophy, its set. For a token it may be empty: any that the player still needs.
    int Weight = 0;     ///< Odds against the other entries; 0 or more, 0 never comes up beside others.
    int Min = 0;        ///< The smallest amount drawn; 1 or more. Above `Max`, `Min` itself is given.
    int Max = 0;        ///< Included, except for season tokens.
    int Multiplier = 0; ///< Shown on the reward screens; granting ignores it.
    /// An unknown name reads as `Common`.
    EntryVisualizationCategory VisualizationCategory = EntryVisualizationCategory::Common;
};

} // namespace VORN::Tarnox
