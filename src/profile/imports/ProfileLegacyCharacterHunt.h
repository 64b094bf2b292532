/*
 * Holds the old hunt's progress.
 */
#pragma once

#include <vector>

namespace VORN::Tarnox {

struct ProfileLegacyCharacterHunt {
    // Compared with the running event's occurrence to decide whether the start date is set.
    int CurrentOccurrence = 0;
    int CurrentWordIndex = 0;
    int CurrentLetterIndex = 0;
    bool HasCompletedPreviousCharacter = false;
    std::vector<int> PendingCharacterRewards;
};

} // namespace VORN::Tarnox
