#include "services/accounts/backend/ChallengeScore.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ChallengeScore, BaseMetaPlayer) {
    FIELD(TournamentId, SerializedAs("tournamentId"));
    FIELD(MatchmakingValue, SerializedAs("matchmakingValue"));
}

} // namespace VORN::Tarnox
