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

/// Another table to draw from at one opening of a box.
struct LootTableRewardOverrideData {
    Shared<LootTableData> LootTable() const;

    int LootBoxIndex = 0;    ///< 0 is the first opening.
    std::string LootTableId; ///< The table drawn instead; an unknown one, or a loop of overrides, gives nothing.
};

struct MultiplierOverrideEntry {
    int Index = 0;              ///< 0 is the table's first roll of the day.
    float ActivationChance = 0; ///< From 0 to 1; 0 never raises, 1 always.
};

/// A chance to raise an entry's multiplier at certain rolls of the day.
struct LootTableMultiplierOverrideData {
    /// Null when that roll has none.
    Shared<MultiplierOverrideEntry> GetOverrideForIndex(int index) const;

    int RequiredMultiplier = 0;                                   ///< Entries with less are never raised.
    int AppliedMultiplier = 0;                                    ///< What a raised entry's multiplier becomes.
    std::vector<Shared<MultiplierOverrideEntry>> OverrideEntries; ///< Of two for one roll the first counts.
};

enum class RollFallbackBehaviour { None, Reroll, Reward };

/// What to do when the entry drawn is of no use to the player.
struct RollFallbackData {
    /// Required; `None`, or an unknown name, ends the fallbacks with nothing, logged.
    RollFallbackBehaviour Behaviour = RollFallbackBehaviour::None;
    Shared<LootTableEntryData> Reward; ///< For `Reward`; null, or of no use either, tries the next fallback.
};

struct LootTableData {
    const std::string& JsonKey() const { return ID; }
    Shared<LootTableRewardOverrideData> GetRewardOverrideAt(int index) const;
    Shared<LootTableEntryData> GetEntryAt(int index) const;

    std::string ID;                                  ///< Unique among the tables; what boxes and overrides name.
    std::vector<Shared<LootTableEntryData>> Entries; ///< One or more; an empty list leaves only the fallbacks.
    /// By the box's opening; of two for one the first counts.
    std::vector<Shared<LootTableRewardOverrideData>> RewardOverrides;
    Shared<LootTableMultiplierOverrideData> MultiplierOverride; ///< May be null.
    std::vector<Shared<RollFallbackData>> FallbackBehaviours;   ///< Tried in order; none gives nothing, logged.
};

/// A live event's change to a table: each entry equal to one of `ToOverride` becomes its partner.
struct LootTableOverride {
    std::string LootTableId;                            ///< The table changed; an unknown one changes nothing, logged.
    std::vector<Shared<LootTableEntryData>> ToOverride; ///< Matched without weight or category.
    /// One for each of `ToOverride`; fewer changes nothing, logged.
    std::vector<Shared<LootTableEntryData>> ToOverrideWith;
};

struct WeightedToken {
    std::string ID; ///< A currency name.
    int Weight = 0; ///< Odds; 0 is never drawn beside others.
};

/// The game-data section "loottables".
struct LootTableDataCollection {
    void RegisterReferences();
    Shared<LootTableData> GetLootTableData(std::string_view id) const;
    /// `TokenWeights`, truncated to whole numbers.
    std::vector<WeightedToken> GetWeightedTokens() const;

    OrderedMap<std::string, float> TokenWeights; ///< Token name to draw odds; whole numbers count, the fraction is cut.
    std::vector<Shared<LootTableData>> LootTables; ///< One or more.
};

struct LootBoxData {
    const std::string& JsonKey() const { return ID; }
    Shared<LootTableData> LootTable() const;

    std::string ID;          ///< Unique; what products, rewards and queues name.
    std::string Name;        ///< A text key.
    std::string VisualId;    ///< Names the box's look.
    std::string LootTableId; ///< Required; an unknown table opens the box to nothing, logged.
};

/// The game-data section "lootboxes".
struct LootBoxDataCollection : std::enable_shared_from_this<LootBoxDataCollection> {
    void RegisterReferences();
    Shared<LootBoxData> GetLootBoxData(std::string_view id) const { return LootBoxes.ValueOr(id); }

    OrderedMap<std::string, Shared<LootBoxData>> LootBoxes; ///< By box id.
};

} // namespace VORN::Tarnox
