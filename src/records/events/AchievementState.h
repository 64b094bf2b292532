#pragma once

#include "records/profile/ModelBase.h"

#include <string>

namespace VORN::Tarnox {

struct AchievementState {
    std::string Type; ///< An achievement type; a merge matches states by it and adds those the device lacks.
    int Progress = 0; ///< 0 or more, in the goal's unit; a merge keeps the larger.
    int Tier = 0;     ///< How many tiers were collected, 0 to 4; a merge keeps the larger.

    /// Keeps the larger progress and the larger tier, each on its own.
    void Merge(const AchievementState& other);
};

} // namespace VORN::Tarnox
