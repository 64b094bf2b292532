#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"

#include <optional>

namespace VORN::Tarnox {

struct LootTableData;

enum class LootTableEntryType { None, Currency, Token, Trophy, LootBox, Powerup, SeasonHuntToken };

/// How rare an entry is called in a box's preview.
enum class EntryVisualizationCategory { Common, Uncommon, Rare };

struct LootTableEntryData {
    /// Weight and category do not count.
    bool operator==(const LootTableEntryData& other) const;

    LootTableEntryType Type = LootTableEntryType::None;
    std::string ID; ///< For a trophy, its set. For a token it may be empty: any that the player still needs.
    int Weight = 0;
    int Min = 0;
    int Max = 0; ///< Included, except for season tokens.
    int Multiplier = 0;
    EntryVisualizationCategory VisualizationCategory = EntryVisualizationCategory::Common;
};

/// Another table to draw from at one opening of a box.
struct LootTableRewardOverrideData {
    Shared<LootTableData> LootTable() const;

    int LootBoxIndex = 0; ///< 0 is the first opening.
    std::string LootTableId;
};

struct MultiplierOverrideEntry {
    int Index = 0; ///< 0 is the table's first roll of the day.
    float ActivationChance = 0;
};

/// A chance to raise an entry's multiplier at certain rolls of the day.
struct LootTableMultiplierOverrideData {
    /// Null when that roll has none.
    Shared<MultiplierOverrideEntry> GetOverrideForIndex(int index) const;

    int RequiredMultiplier = 0; ///< Entries with less are never raised.
    int AppliedMultiplier = 0;
    std::vector<Shared<MultiplierOverrideEntry>> OverrideEntries;
};

enum class RollFallbackBehaviour { None, Reroll, Reward };

/// What to do when the entry drawn is of no use to the player.
struct RollFallbackData {
    RollFallbackBehaviour Behaviour = RollFallbackBehaviour::None;
    Shared<LootTableEntryData> Reward;
};

struct LootTableData {
    const std::string& JsonKey() const { return ID; }
    Shared<LootTableRewardOverrideData> GetRewardOverrideAt(int index) const;
    Shared<LootTableEntryData> GetEntryAt(int index) const;

    std::string ID;
    std::vector<Shared<LootTableEntryData>> Entries;
    std::vector<Shared<LootTableRewardOverrideData>> RewardOverrides;
    Shared<LootTableMultiplierOverrideData> MultiplierOverride;
    std::vector<Shared<RollFallbackData>> FallbackBehaviours;
};

/// A live event's change to a table: each entry equal to one of `ToOverride` becomes its partner.
struct LootTableOverride {
    std::string LootTableId;
    std::vector<Shared<LootTableEntryData>> ToOverride;
    std::vector<Shared<LootTableEntryData>> ToOverrideWith;
};

struct WeightedToken {
    std::string ID; ///< A currency name.
    int Weight = 0;
};

/// The game-data section "loottables".
struct LootTableDataCollection {
    void RegisterReferences();
    Shared<LootTableData> GetLootTableData(std::string_view id) const;
    /// `TokenWeights`, truncated to whole numbers.
    std::vector<WeightedToken> GetWeightedTokens() const;

    OrderedMap<std::string, float> TokenWeights;
    std::vector<Shared<LootTableData>> LootTables;
};

struct LootBoxData {
    const std::string& JsonKey() const { return ID; }
    Shared<LootTableData> LootTable() const;

    std::string ID;
    std::string Name; ///< A text key.
    std::string VisualId;
    std::string LootTableId;
};

/// The game-data section "lootboxes".
struct LootBoxDataCollection : std::enable_shared_from_this<LootBoxDataCollection> {
    void RegisterReferences();
    Shared<LootBoxData> GetLootBoxData(std::string_view id) const { return LootBoxes.ValueOr(id); }

    OrderedMap<std::string, Shared<LootBoxData>> LootBoxes;
};

} // namespace VORN::Tarnox
