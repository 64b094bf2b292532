#pragma once

#include "core/Ref.h"
#include "records/world/SpawnEntryData.h"
#include "json/JsonValue.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

enum class ActivationMode { Always, Never, SeasonToken, Chance };

/// A weighted table of things to place on the track.
struct SpawnSetData {
    std::string ID;                   ///< Required; names the set in the log.
    int Priority = 0;                 ///< The higher is tried first.
    bool AllowsOtherSpawnSets = true; ///< When false, no later set is tried.
    /// `Never`, or an unknown name, leaves the set out; `SeasonToken` needs a hunt that wants tokens.
    Tarnox::ActivationMode ActivationMode = Tarnox::ActivationMode::Never;
    float ActivationChance = 0;               ///< For each fill pass, from 0 to 1, with `Chance` or `SeasonToken`.
    int MinDistanceToPrevious = 0;            ///< Along z, since this set last filled a location.
    std::vector<SpawnEntryData> SpawnEntries; ///< Drawn by weight among those that fit.

    /// Reads a mutator's set, which unlike one of the game data blocks other sets unless it says otherwise.
    /// Throws ArgumentException for an unknown mode or group.
    static Shared<SpawnSetData> FromJsonDict(const JsonDict& dict);

    /// Sorts the highest priority first.
    bool operator<(const SpawnSetData& other) const { return Priority > other.Priority; }
};

} // namespace VORN::Tarnox
