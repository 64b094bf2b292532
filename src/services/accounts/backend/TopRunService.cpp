/*
 * Creates and fetches the player's Top Run group through one path, "tournament/group": POST with
 * the request creates, GET without a body fetches. Both pass "/v3.0" explicitly.
 */
#include "services/accounts/backend/TopRunService.h"

#include "content/gamedata/VantorHelperAsync.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

Task<TournamentResponse> TopRunService::CreateTournamentGroup(const TournamentRequest& data) const {
    return CallPost<TournamentResponse>("tournament/group", data, "/v3.0");
}

Task<TournamentResponse> TopRunService::GetTournamentGroup() const {
    return CallGet<TournamentResponse>("tournament/group", "/v3.0");
}

} // namespace VORN::Tarnox
