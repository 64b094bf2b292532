/*
 * Declares the client for Top Run groups, built on the shared service base under the name
 * "top_run".
 */
#pragma once

#include "services/accounts/backend/AppServiceBase.h"
#include "services/accounts/backend/TournamentRequest.h"
#include "services/accounts/backend/TournamentResponse.h"

namespace VORN::Tarnox {

/// Both operations name their own version.
class TopRunService : public AppServiceBase {
public:
    TopRunService() : AppServiceBase("top_run") {}

    // Neither operation here relies on this value, as both pass "/v3.0" themselves.
    std::string ServiceVersion() const override { return "/v2.0"; }
    Task<TournamentResponse> CreateTournamentGroup(const TournamentRequest& data) const;
    Task<TournamentResponse> GetTournamentGroup() const;
};

} // namespace VORN::Tarnox
