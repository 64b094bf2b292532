#pragma once

#include "core/Ref.h"
#include "records/world/SpawnEntryData.h"
#include "records/world/SpawnSetData.h"
#include "json/JsonDict.h"

#include <vector>

namespace VORN::Tarnox {

/// The game-data section "spawnChances".
struct SpawnData {
    std::vector<Shared<SpawnSetData>> SpawnSets;       ///< Required; tried by priority.
    std::vector<SpawnEntryData> PogostickSpawnEntries; ///< The power-up at the top of a pogo jump.
};

} // namespace VORN::Tarnox
