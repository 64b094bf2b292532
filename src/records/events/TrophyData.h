#pragma once

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// A set of collectable trophies.
struct TrophyData {
    std::string Id; ///< What a trophy loot entry names; an entry naming no set can never be drawn.
    /// The ids of its trophies; a draw grants one the player lacks, and an entry whose set is complete is not drawn.
    std::vector<std::string> Targets;
};

} // namespace VORN::Tarnox
