#pragma once

#include <string>

namespace VORN::Tarnox {

struct CreateChallengeGroupRequest {
    int MatchMakingStartValue = 0;
    std::string GamedataHash;
    std::string ChallengeID;
    std::string MatchmakingId;
};

} // namespace VORN::Tarnox
