#include "services/accounts/backend/TournamentRequest.h"

#include "core/Reflect.h"
#include "json/IgnoreIfDefault.h"

namespace VORN::Tarnox {

VORN_REFLECT(TournamentRequest) {
    FIELD(tournamentId);
    FIELD(gamedataHash, IgnoreIfDefault());
}

} // namespace VORN::Tarnox
