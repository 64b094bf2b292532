#pragma once

#include "records/accounts/MetaPlayer.h"

namespace VORN::Tarnox {

struct ChallengeScore : BaseMetaPlayer {
    std::string TournamentId; ///< The challenge's id or, for Top Run, the current country.
    int64_t MatchmakingValue = 0;
};

} // namespace VORN::Tarnox
