/*
 * Top run standing with a 64-bit score, like the high score in ProfileLegacyState.
 */
#pragma once

#include <cstdint>
#include <string>

namespace VORN::Tarnox {

struct ProfileLegacyTopRun {
    bool HasUnclaimedTopRunReward = false;
    std::string CurrentCountry;
    std::string NextCountry;
    int64_t CurrentScore = 0;
};

} // namespace VORN::Tarnox
