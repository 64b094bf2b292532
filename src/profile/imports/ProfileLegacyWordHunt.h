/*
 * Word hunt progress as three integers that start at zero.
 */
#pragma once

namespace VORN::Tarnox {

struct ProfileLegacyWordHunt {
    int LastCheckedWordIndex = 0;
    int CurrentStreak = 0;
    int CurrentLetterIndex = 0;
};

} // namespace VORN::Tarnox
