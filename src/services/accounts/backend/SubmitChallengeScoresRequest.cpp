/*
 * Maps the score submission to JSON: one list under "scores".
 */
#include "services/accounts/backend/SubmitChallengeScoresRequest.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(SubmitChallengeScoresRequest) {
    FIELD(Scores, SerializedAs("scores"));
}

} // namespace VORN::Tarnox
