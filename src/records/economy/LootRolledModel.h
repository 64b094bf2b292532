#pragma once

#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

struct LootRolledEntry {
    std::string Id;         ///< The loot table's id.
    DateTime LastUpdateDay; ///< The UTC midnight that starts the day counted.
    int NextRollIndex = 0;  ///< Rolls of the table that day; a day before today counts again from 0.
};

/// Counts how often each loot table was rolled today, by the UTC day.
class LootRolledModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "loot_rolled.json";

    std::string_view Identifier() const override { return "lootRolled"; }
    std::string_view FileName() const override { return FilePath; }

    int NumRolled(const std::string& lootTableId);
    void IncrementEntry(const std::string& lootTableId);
    Shared<LootRolledEntry> GetOrCreateEntry(const std::string& lootTableId);

    std::vector<Shared<LootRolledEntry>> LootRolledEntries;

private:
    LootRolledEntry& UpdateEntryIfRequired(LootRolledEntry& entry);
};

} // namespace VORN::Tarnox
