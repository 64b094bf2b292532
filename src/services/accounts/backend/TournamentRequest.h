/*
 * Holds what is sent to create a Top Run group.
 */
#pragma once

#include <string>

namespace VORN::Tarnox {

struct TournamentRequest {
    std::string tournamentId;
    std::string gamedataHash;
};

} // namespace VORN::Tarnox
