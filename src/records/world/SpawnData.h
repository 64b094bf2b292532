#pragma once

#include "core/Ref.h"
#include "json/JsonValue.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

enum class ActivationMode { Always, Never, SeasonToken, Chance };
enum class SpawnLocationGroup { None, Easy, Medium };

/// One row of a spawn set's weighted table.
struct SpawnEntryData {
    std::string SpawnID;
    int Weight = 0;                         ///< Below 1 the entry is never picked.
    int MinDistanceToPrevious = 0;          ///< Along z, since this spawn id was last used.
    std::vector<SpawnLocationGroup> Groups; ///< The locations that it may fill.
};

/// A weighted table of things to place on the track.
struct SpawnSetData {
    std::string ID;
    int Priority = 0;                 ///< The higher is tried first.
    bool AllowsOtherSpawnSets = true; ///< When false, no later set is tried.
    Tarnox::ActivationMode ActivationMode = Tarnox::ActivationMode::Never;
    float ActivationChance = 0;    ///< For each fill pass, from 0 to 1.
    int MinDistanceToPrevious = 0; ///< Along z, since this set last filled a location.
    std::vector<SpawnEntryData> SpawnEntries;

    /// Reads a mutator's set, which unlike one of the game data blocks other sets unless it says otherwise.
    /// Throws ArgumentException for an unknown mode or group.
    static Shared<SpawnSetData> FromJsonDict(const JsonDict& dict);

    /// Sorts the highest priority first.
    bool operator<(const SpawnSetData& other) const { return Priority > other.Priority; }
};

/// The game-data section "spawnChances".
struct SpawnData {
    std::vector<Shared<SpawnSetData>> SpawnSets;
    std::vector<SpawnEntryData> PogostickSpawnEntries; ///< The power-up at the top of a pogo jump.
};

} // namespace VORN::Tarnox
