#pragma once

#include "records/economy/LootTableData.h"
#include "records/economy/LootTableEntryData.h"

#include <optional>
#include <string>
#include <vector>

namespace VORN::Tarnox {

/// One line of a box's contents: a reward, its amounts and its share of the table's weight.
struct LootTableVisualEntry {
    std::string ToString() const;

    LootTableEntryType Type = LootTableEntryType::None;
    std::string ID; ///< For a currency, its type's name.
    int Min = 0;
    int Max = 0;
    float Chance = 0; ///< From 0 to 1, of the whole table's weight.
};

/// Turns a loot table into the lines of its contents: commons, then uncommons, then rares, each reward once, with
/// what the player can no longer win left out or replaced by its fallback, and a running event's jackpot in place.
namespace LootTableVisualizationHelper {
inline constexpr const char* MysteryBoxIdLootableID = "mysteryBox_loottable";
inline constexpr const char* SuperMysteryBoxLootableID = "super_mysteryBox_loottable";

std::vector<LootTableVisualEntry> GetLootTableVisualization(const LootTableData& lootTableData);
/// Of every entry, those left out too.
float TotalWeight(const LootTableData& lootTableData);
std::vector<LootTableEntryData> ValidEntriesForPlayer(const LootTableData& lootTableData);
/// The entry, or the fallback that stands in for it; empty when neither can be given.
std::optional<LootTableEntryData> GetGivableEntryData(LootTableEntryData entry, const LootTableData& lootTableData,
                                                      size_t fallbackIndex);
/// Joins the entries of one reward into one line, in the order of their first appearance. Empties the list.
std::vector<LootTableVisualEntry> ConvertToVisualEntries(std::vector<LootTableEntryData>& lootTableEntries,
                                                         float totalWeight);
} // namespace LootTableVisualizationHelper

} // namespace VORN::Tarnox
