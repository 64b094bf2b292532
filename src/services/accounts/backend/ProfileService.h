#pragma once

#include "services/accounts/backend/AppServiceBase.h"
#include "services/accounts/backend/ChallengeResponse.h"
#include "services/accounts/backend/DataProcessingResponse.h"
#include "services/accounts/backend/GetFriendMetricsResponse.h"
#include "services/accounts/backend/GetFriendsResponse.h"
#include "services/accounts/backend/GetProfileResponse.h"
#include "services/accounts/backend/MailClaimResponse.h"
#include "services/accounts/backend/MailResponse.h"
#include "services/accounts/backend/PromoCodeRedeemResponse.h"
#include "services/accounts/backend/StoreProfileRequest.h"
#include "services/accounts/backend/TournamentResponse.h"

namespace VORN::Tarnox {

class ProfileService : public AppServiceBase {
public:
    ProfileService() : AppServiceBase("profile") {}
    Task<GetProfileResponse> GetProfile() const;
    Task<RestResponse> StoreProfile(const StoreProfileRequest& data) const;
};

} // namespace VORN::Tarnox
