#pragma once

#include "foundation/common/AssetSystem.h"
#include "records/world/SpawnData.h"
#include "records/world/SpawnEntryData.h"
#include "records/world/SpawnSetData.h"
#include "runner/world/spawning/SpawnID.h"
#include "runner/world/spawning/SpawnIDCollection.h"

#include <map>

namespace VORN::Tarnox {

class SpawnLocation;

enum class EntryValidationState {
    Valid,
    NoSpawnIDFound,
    ZeroWeight,
    TooClose,
    WrongGroup,
    NoWordHunt,
    NoTokens,
    NoMysteryPowerup
};

namespace SpawnModeHelper {

/// One draw.
bool ShouldActivate(ActivationMode mode, float chance);
/// Whether any draw could succeed.
bool CanActivate(ActivationMode mode, float chance);

} // namespace SpawnModeHelper

/// Decides what goes on the route's spawn locations, from the spawn sets of game data and live events. It draws from
/// the game's shared random, so a route's seed does not replay its pickups.
class SpawnController final : public AssetSystem {
public:
    /// Before each run: forgets all locations and distances, and takes the sets that hold now.
    void ResetSpawnController();
    /// Every frame of a run: fills the locations that have registered since the last one.
    void UpdateSpawns();
    void WorldReposition(float amount);

    void RegisterSpawnLocation(Ref<SpawnLocation> location) { _pendingLocations.push_back(location); }
    /// Lets the distance rules count something that was placed by other means.
    void NotifySpawnIDUsed(Ref<SpawnID> id, float z);
    /// By weight, without validating them. Null for an empty list or an unknown id.
    Ref<SpawnID> PickSpawnIDFromEntries(std::span<const SpawnEntryData> entries) const;
    /// It takes the next location. An id that is not in the collection is ignored.
    void ForceNextSpawn(Ref<SpawnID> id);
    void AddDebugSpawnSet(Shared<SpawnSetData> set);

    Ref<SpawnIDCollection> SpawnIDs() const { return _spawnIds; }
    /// Of a set or a spawn id; the lowest float when it was not used yet.
    float GetLastSpawnZ(std::string_view name) const;
    bool CanSpawnToken() const;
    bool CanSpawnMysteryPowerup() const;
    bool CanSpawnWordHunt() const;
    bool CanSpawnCharacterWordHunt() const;

private:
    VORN_REFLECTED;

    void UpdateActiveSpawnSets();
    void PurgeAnyInvalidBlockingSets();
    /// Without a location, whether the entry could fill any.
    EntryValidationState ValidateEntry(const SpawnEntryData& entry, const SpawnLocation* location) const;
    void FillAllSpawnLocations();
    void TryFillSpawnLocation(const SpawnSetData& set, SpawnLocation& location);
    std::span<const SpawnEntryData* const> GetValidEntries(const SpawnSetData& set, const SpawnLocation& location);

    bool _showDebugLogs = false;
    Ref<SpawnIDCollection> _spawnIds;
    // The ids that have conditions of their own.
    Ref<SpawnID> _wordHuntSpawnID;
    Ref<SpawnID> _characterWordHuntSpawnID;
    Ref<SpawnID> _tokenSpawnID;
    Ref<SpawnID> _mysteryPowerupID;

    std::map<std::string, float, std::less<>> _lastSpawnZ;
    std::vector<Ref<SpawnLocation>> _pendingLocations;
    std::vector<SpawnSetData> _activeSpawnSets; ///< Copies, with the events' entries merged in; highest priority first.
    std::vector<const SpawnEntryData*> _validEntries;
    Shared<SpawnSetData> _debugSpawnSet;
    Ref<SpawnID> _forcedSpawn;
    bool _canSpawnMysteryPowerup = false;
};

} // namespace VORN::Tarnox
