/*
 * Works out which rewards a loot table can give the player and with what chance, for display. The
 * table's entries are first filtered or swapped for fallbacks, then an event's jackpot may take
 * the place of one of them, and the results are sorted into three rarity lists. Each list is
 * merged into lines by reward, and the lines are joined in rarity order. All chances are shares of
 * one total, taken from the unfiltered table, so they add up to less than 1 when entries drop out.
 */
#include "meta/rewards/LootTableVisualization.h"

#include "core/Format.h"
#include "core/Type.h"
#include "meta/economy/RewardsManager.h"
#include "records/AppManagers.h"

#include <algorithm>

namespace VORN::Tarnox {

std::string LootTableVisualEntry::ToString() const {
    return Format("Entry: {0} {1} {2}-{3} Chance: {4}", ID, EnumName(Type), Min, Max, Chance);
}

namespace LootTableVisualizationHelper {

float TotalWeight(const LootTableData& table) {
    float total = 0;
    for (const auto& entry : table.Entries)
        if (entry)
            total += static_cast<float>(entry->Weight);
    return total;
}

// Tokens and trophies are the only types checked for validity; an entry of another type is
// returned at once. A rejected one is replaced by the table's fallback at the index, and that is
// checked in turn. Say a token of weight 20 is rejected, fallback 0 is a trophy that is rejected
// too, and fallback 1 is a coin reward: the result is the coins with weight 20.
std::optional<LootTableEntryData> GetGivableEntryData(LootTableEntryData entry, const LootTableData& table,
                                                      size_t fallbackIndex) {
    while ((entry.Type == LootTableEntryType::Token || entry.Type == LootTableEntryType::Trophy) &&
           !RewardsManager::IsValid(New<LootTableEntryData>(entry))) {
        if (fallbackIndex >= table.FallbackBehaviours.size())
            return std::nullopt;
        const auto& fallback = table.FallbackBehaviours[fallbackIndex];
        // Only a fallback that names a reward can stand in; any other behaviour ends the search
        // with nothing to give.
        if (!fallback || fallback->Behaviour != RollFallbackBehaviour::Reward || !fallback->Reward)
            return std::nullopt;
        const int weight = entry.Weight;
        entry = *fallback->Reward;
        entry.Weight = weight;
        // The index grows on each round, which bounds the loop by the number of fallbacks even if
        // none is valid.
        ++fallbackIndex;
    }
    return entry;
}

std::vector<LootTableEntryData> ValidEntriesForPlayer(const LootTableData& table) {
    std::vector<LootTableEntryData> valid;
    for (const auto& entry : table.Entries)
        if (entry)
            if (auto givable = GetGivableEntryData(*entry, table, 0))
                valid.push_back(std::move(*givable));
    return valid;
}

std::vector<LootTableVisualEntry> ConvertToVisualEntries(std::vector<LootTableEntryData>& entries, float total) {
    std::vector<LootTableVisualEntry> lines;
    // A table without weight yields 0 here instead of a division by zero.
    const auto share = [total](int weight) { return total > 0 ? static_cast<float>(weight) / total : 0.0f; };
    while (!entries.empty()) {
        // A copy, not a reference, since the erase on the next line would leave a reference
        // pointing at a different entry.
        const LootTableEntryData first = entries.front();
        entries.erase(entries.begin());
        LootTableVisualEntry line{first.Type, first.ID, first.Min, first.Max, share(first.Weight)};
        // Runs from the back, so that an erase moves only entries already looked at.
        for (size_t i = entries.size(); i-- > 0;) {
            const LootTableEntryData& other = entries[i];
            if (other.Type != first.Type || other.ID != first.ID)
                continue;
            // With a total of 200, entries of weight 10 and 30 for one reward give 0.05 + 0.15 =
            // 0.2. Amounts of 1-5 and 3-10 become 1-10.
            line.Chance += share(other.Weight);
            line.Min = std::min(line.Min, other.Min);
            line.Max = std::max(line.Max, other.Max);
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<LootTableVisualEntry> GetLootTableVisualization(const LootTableData& table) {
    std::vector<LootTableEntryData> common, uncommon, rare;
    // Taken from the table itself, before entries are filtered out, so a missing reward does not
    // raise the chance of the others.
    const float total = TotalWeight(table);

    Shared<LootTableOverride> jackpot;
    const ILootTableJackpots* events = AppManagers::Rewards().Jackpots();
    if (events && table.ID == MysteryBoxIdLootableID)
        jackpot = events->GetMegaJackpotLootTableOverride(events->GetLatestEventId());
    else if (events && table.ID == SuperMysteryBoxLootableID)
        jackpot = events->GetSuperMegaJackpotLootTableOverride(events->GetLatestEventId());
    // Both lists need a first element that is set, because the loop below dereferences them; only
    // that first pair is used.
    const bool hasJackpot = jackpot && !jackpot->ToOverride.empty() && !jackpot->ToOverrideWith.empty() &&
                            jackpot->ToOverride.front() && jackpot->ToOverrideWith.front();

    // The jackpot comparison sees entries after fallbacks were applied, so an entry already
    // replaced by its fallback matches only if the fallback equals the overridden one. The jackpot
    // line's chance comes from its own weight over the table's total.
    for (const LootTableEntryData& entry : ValidEntriesForPlayer(table)) {
        // A jackpot line keeps the rarity of the entry that it replaces.
        const LootTableEntryData& source =
            hasJackpot && entry == *jackpot->ToOverride.front() ? *jackpot->ToOverrideWith.front() : entry;
        switch (entry.VisualizationCategory) {
        case EntryVisualizationCategory::Common: common.push_back(source); break;
        case EntryVisualizationCategory::Uncommon: uncommon.push_back(source); break;
        case EntryVisualizationCategory::Rare: rare.push_back(source); break;
        }
    }
    // Merging is done per rarity, so a reward found under two rarities gets a line in each.
    std::vector<LootTableVisualEntry> lines = ConvertToVisualEntries(common, total);
    for (auto* list : {&uncommon, &rare})
        std::ranges::move(ConvertToVisualEntries(*list, total), std::back_inserter(lines));
    return lines;
}

} // namespace LootTableVisualizationHelper
} // namespace VORN::Tarnox
