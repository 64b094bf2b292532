#include "meta/events/live/LiveEventInstance.h"
#include "meta/events/live/LiveEventsManager.h"

#include "content/gamedata/GameDataManager.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/DataProcessor.h"
#include "meta/economy/RewardsManager.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/live/MutatorManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "records/economy/LootTableData.h"
#include "records/economy/LootTableDataCollection.h"
#include "records/economy/LootTableEntryData.h"
#include "records/economy/LootTableOverride.h"

namespace VORN::Tarnox {

namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().Meta;
}

/// An entry that an event's override put in a table, with the one it took the place of.
struct ReplacedLootEntry {
    std::weak_ptr<LootTableData> Table;
    size_t Position = 0;
    Shared<LootTableEntryData> Original;
    Shared<LootTableEntryData> Replacement;
};

/// What the last processing changed, so that the next can take it back before applying the events then on.
std::vector<ReplacedLootEntry>& ReplacedLootEntries() {
    static std::vector<ReplacedLootEntry> replaced;
    return replaced;
}

/// Puts back, latest first, each entry that is still the event's; a table of newer game data is left alone.
void RestoreLootTableOverrides() {
    std::vector<ReplacedLootEntry>& replaced = ReplacedLootEntries();
    for (auto change = replaced.rbegin(); change != replaced.rend(); ++change) {
        const std::shared_ptr<LootTableData> table = change->Table.lock();
        if (table && change->Position < table->Entries.size() &&
            table->Entries[change->Position] == change->Replacement)
            table->Entries[change->Position] = change->Original;
    }
    replaced.clear();
}

/// The table keeps the change until the next processing restores it.
void ApplyLootTableOverride(const LootTableOverride& change) {
    const auto table = GameDataManager::Instance().LootTables()->GetLootTableData(change.LootTableId);
    if (!table || change.ToOverrideWith.size() < change.ToOverride.size()) {
        Logger().ErrorFormat("The override of the loot table {0} names no table, or lacks replacements.",
                             change.LootTableId);
        return;
    }
    for (size_t index = 0; index < change.ToOverride.size(); ++index) {
        if (!change.ToOverride[index] || !change.ToOverrideWith[index])
            continue;
        for (size_t position = 0; position < table->Entries.size(); ++position) {
            Shared<LootTableEntryData>& entry = table->Entries[position];
            if (!entry || !(*entry == *change.ToOverride[index]))
                continue;
            ReplacedLootEntries().push_back({table, position, entry, change.ToOverrideWith[index]});
            entry = change.ToOverrideWith[index];
        }
    }
}

void ApplyLiveEvent(const LiveEventInstance& event) {
    if (event.Data->SpawnSetData)
        AppManagers::LiveEvents().EventSpawnSets.push_back(event.Data->SpawnSetData);
    for (const MutatorData& mutator : event.Data->Mutators)
        AppManagers::Mutators().AddMutator(mutator);
    for (const auto& change : event.Data->LootTableOverrides)
        ApplyLootTableOverride(*change);

    const auto occurrence = event.GetCurrentOccurrenceData();
    if (!occurrence)
        return;
    for (const AddProductToGroupData& addition : occurrence->ProductToGroups) {
        // A key resolves to the authored group, while the shop reads its working copy.
        DataProcessor::AddProductToGroup(addition.Product(), addition.Group(), ProductOrigin::Event);
        DataProcessor::AddProductToGroup(addition.Product(),
                                         GameDataManager::Instance().Shop()->GetProductGroup(addition.GroupId),
                                         ProductOrigin::Event);
    }
    for (const auto& multiplier : occurrence->Multipliers)
        AppManagers::ScoreMultiplier().AddEventScoreMultiplier(event.EventId, *multiplier);
    if (occurrence->CharacterSetSelection)
        AppManagers::CharacterHunt().ApplyEventData(*occurrence->CharacterSetSelection, event.TimeSlot, event.EventId);
}

} // namespace

void LiveEventsManager::Initialize() {
    DataProcessor::AddStep(*this);
    AppManagers::ScoreMultiplier().SetEventSource(*this);
    AppManagers::Rewards().SetJackpots(*this);
}

void LiveEventsManager::ApplyGameData() {
    // An event that has ended takes its mutators and jackpots with it.
    AppManagers::Mutators().DisableAll();
    RestoreLootTableOverrides();
    EventSpawnSets.clear();
    AppManagers::ScoreMultiplier().ClearContentMultipliers();
    AppManagers::CharacterHunt().ClearEventData();
    FindEventsHappening();
    for (const auto& [id, event] : GetEventsHappening())
        ApplyLiveEvent(*event);
}

} // namespace VORN::Tarnox
