#include "services/accounts/backend/ChallengeScore.h"

#include "records/challenges/ChallengeGroup.h"
#include "records/challenges/TopRunGroup.h"
#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ChallengeScore, BaseMetaPlayer) {
    FIELD(TournamentId, SerializedAs("tournamentId"));
    FIELD(MatchmakingValue, SerializedAs("matchmakingValue"));
}

} // namespace VORN::Tarnox
