#include "services/accounts/backend/CreateChallengeGroupRequest.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(CreateChallengeGroupRequest) {
    FIELD(MatchMakingStartValue, SerializedAs("matchmakingStartValue"));
    FIELD(GamedataHash, SerializedAs("gamedataHash"), IgnoreIfDefault());
    FIELD(ChallengeID, SerializedAs("challengeID"));
    FIELD(MatchmakingId, SerializedAs("matchmakingId"));
}

} // namespace VORN::Tarnox
