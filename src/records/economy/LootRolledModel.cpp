/*
 * Keeps one roll counter per loot table and resets it lazily. Reading and counting both go through
 * GetOrCreateEntry and then UpdateEntryIfRequired, so no timer is needed at midnight. Even a plain
 * read can therefore add or reset an entry and notify of changes.
 */
#include "records/economy/LootRolledModel.h"

#include "core/Lists.h"
#include "core/Reflect.h"
#include "records/AppCore.h"
#include "records/time/AppTime.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

namespace {

// Converts to UTC before cutting to the date: 01:00 local time at UTC+2 is 23:00 UTC, so it still
// counts as the day before.
DateTime Today() {
    return AppCore::Time().ClientLocalTime().ToUniversalTime().Date();
}
} // namespace

int LootRolledModel::NumRolled(const std::string& lootTableId) {
    return UpdateEntryIfRequired(*GetOrCreateEntry(lootTableId)).NextRollIndex;
}

void LootRolledModel::IncrementEntry(const std::string& lootTableId) {
    // The reset comes before the increment: after three rolls yesterday, today's first makes the
    // count 1, not 4.
    ++UpdateEntryIfRequired(*GetOrCreateEntry(lootTableId)).NextRollIndex;
    NotifyChanges();
}

Shared<LootRolledEntry> LootRolledModel::GetOrCreateEntry(const std::string& lootTableId) {
    if (auto known = FindBy(LootRolledEntries, &LootRolledEntry::Id, lootTableId))
        return known;
    const auto entry = New<LootRolledEntry>(LootRolledEntry{lootTableId, Today(), 0});
    LootRolledEntries.push_back(entry);
    NotifyChanges();
    return entry;
}

LootRolledEntry& LootRolledModel::UpdateEntryIfRequired(LootRolledEntry& entry) {
    // A day that was read from a file is in local time.
    if (entry.LastUpdateDay.ToUniversalTime() < Today()) {
        entry.LastUpdateDay = Today();
        entry.NextRollIndex = 0;
        NotifyChanges();
    }
    return entry;
}

VORN_REFLECT(LootRolledModel, ModelBase) {
    FIELD(LootRolledEntries, SerializedAs("entries"));
}

} // namespace VORN::Tarnox
