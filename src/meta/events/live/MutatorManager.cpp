/*
 * Turns the mutator records of live events into running effects and holds them by id until they
 * are disabled. A record goes through CreateMutator, and the object it gives is stored first and
 * enabled after. The effect itself lives elsewhere: a spawn mutator adds its set to the
 * EventSpawnSets list of LiveEventsManager and takes it out again on Disable.
 */
#include "meta/events/live/MutatorManager.h"

#include "core/EngineLog.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/events/live/Mutator.h"
#include "records/AppManagers.h"
#include "records/world/SpawnData.h"
#include "records/world/SpawnSetData.h"

namespace VORN::Tarnox {

namespace {

/// Adds a spawn set to those that the route draws from.
class PickupSpawnMutator final : public Mutator {
public:
    static constexpr const char* SpawnSetKey = "spawnSet";

    PickupSpawnMutator(std::string id, const JsonDict& settings)
        : Mutator(MutatorKind::SpawnMutator, std::move(id)),
          _spawnSetData(SpawnSetData::FromJsonDict(settings.GetDict(SpawnSetKey))) {}

    void Enable() override { AppManagers::LiveEvents().EventSpawnSets.push_back(_spawnSetData); }
    void Disable() override { std::erase(AppManagers::LiveEvents().EventSpawnSets, _spawnSetData); }

private:
    Shared<SpawnSetData> _spawnSetData;
};

Shared<Mutator> CreateMutator(const MutatorData& data) {
    if (data.MutatorKind == MutatorKind::SpawnMutator)
        return New<PickupSpawnMutator>(data.ID, data.MutatorSettings);
    if (data.MutatorKind == MutatorKind::SpeedMutator)
        EngineLog::Warning(
            "Can't really do speed mutators this easy yet! Requires a tiny bit of deserialization work first");
    else
        EngineLog::Warning(fmt::format("Cannot create mutator of kind {}", static_cast<int>(data.MutatorKind)));
    return nullptr;
}
} // namespace

void MutatorManager::AddMutator(const MutatorData& data) {
    // Caught here, so that one bad record does not stop the pass that applies the other mutators
    // and events.
    try {
        if (Shared<Mutator> mutator = CreateMutator(data))
            AddMutator(std::move(mutator));
    } catch (const std::exception& error) {
        EngineLog::Error(fmt::format("Skipping the mutator {}: {}", data.ID, error.what()));
    }
}

void MutatorManager::AddMutator(Shared<Mutator> mutator) {
    // A new id first gets a null slot, so nothing is disabled; for a known id the old mutator ends
    // before the new one starts.
    if (const Shared<Mutator> replaced = std::exchange(_mutators[mutator->ID], mutator))
        replaced->Disable();
    mutator->Enable();
}

void MutatorManager::DisableAll() {
    // The table is emptied first, so IsMutatorActive is already false while each Disable runs.
    for (const auto& [id, mutator] : std::exchange(_mutators, {}))
        mutator->Disable();
}

bool MutatorManager::IsMutatorActive(MutatorKind kind) const {
    return std::ranges::any_of(_mutators, [&](const auto& entry) { return entry.second->Kind == kind; });
}

} // namespace VORN::Tarnox
