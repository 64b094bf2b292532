/*
 * Maps the group request to JSON, leaving out an empty `gamedataHash`.
 */
#include "services/accounts/backend/TournamentRequest.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(TournamentRequest) {
    FIELD(tournamentId);
    FIELD(gamedataHash, IgnoreIfDefault());
}

} // namespace VORN::Tarnox
