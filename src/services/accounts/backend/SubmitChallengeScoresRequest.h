/*
 * Holds the body of a score submission, several scores per request.
 */
#pragma once

#include "services/accounts/backend/ChallengeScore.h"

namespace VORN::Tarnox {

struct SubmitChallengeScoresRequest {
    std::vector<ChallengeScore> Scores;
};

} // namespace VORN::Tarnox
