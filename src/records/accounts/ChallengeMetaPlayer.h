#pragma once

#include "records/accounts/MetaPlayer.h"

#include <cstdint>

namespace VORN::Tarnox {

struct ChallengeMetaPlayer : MetaPlayer {
    void SetScore(int64_t score) override;
    void CacheScore() { Score = GetScore(); }

    int MatchmakingValue = 0; ///< The backend's figure for pairing players; nothing reads it yet.
    int64_t Score = 0;        ///< A copy of the metadata entry.
};

} // namespace VORN::Tarnox
