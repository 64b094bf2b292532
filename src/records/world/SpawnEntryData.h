#pragma once

#include <string>
#include <vector>

namespace VORN::Tarnox {

enum class SpawnLocationGroup { None, Easy, Medium };

/// One row of a spawn set's weighted table.
struct SpawnEntryData {
    std::string SpawnID;           ///< Required; a spawn id asset's name. An unknown one is never placed.
    int Weight = 0;                ///< Below 1 the entry is never picked.
    int MinDistanceToPrevious = 0; ///< Along z, since this spawn id was last used.
    /// The locations that it may fill; empty fills none. An unknown name reads as `None` here, and throws in a
    /// mutator's set.
    std::vector<SpawnLocationGroup> Groups;
};

} // namespace VORN::Tarnox
