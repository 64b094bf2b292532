#pragma once

#include <cstdint>
#include <string>

namespace VORN::Tarnox {

/// What a finished run brings to the challenges, as the run reports it.
struct ChallengeRunResult {
    int64_t Score = 0;        ///< The end score, whole run.
    int64_t ScoreOnBoard = 0; ///< The part of the end score earned on a board.
    int64_t ScoreRunning = 0; ///< The part earned without one.
    int Coins = 0;            ///< Coins collected, whole run.
    int CoinsOnBoard = 0;
    int CoinsRunning = 0;
    std::string CharacterId; ///< Of the runner; empty when unknown.
    std::string BoardId;     ///< Of the board taken along; empty for none.
    int Multiplier = 0;      ///< The score multiplier the run was played with.
};

} // namespace VORN::Tarnox
