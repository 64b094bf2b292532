#pragma once

#include "records/economy/LootRolledEntry.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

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
