/*
 * Earned trophies as a list of strings, which permits duplicates.
 */
#pragma once

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct ProfileLegacyTrophyCase {
    std::vector<std::string> TrophiesEarned;
};

} // namespace VORN::Tarnox
