#pragma once

#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// The state of the game when a merge starts.
struct MergeGameSnapshot {
    VORN::DateTime DateTime;
    std::string CurrentSeasonHuntId; ///< Empty when no hunt is on.
};

} // namespace VORN::Tarnox
