/*
 * Answers GetScore from a plain number instead of the metadata text that BaseMetaPlayer parses.
 */
#pragma once

#include "records/accounts/MetaPlayer.h"

#include <cstdint>

namespace VORN::Tarnox {

struct LeaderboardMetaPlayer : MetaPlayer {
    int64_t GetScore() const override { return Highscore; }

    int64_t Highscore = 0;
};

} // namespace VORN::Tarnox
