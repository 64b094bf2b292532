#pragma once

#include "core/Event.h"
#include "services/accounts/backend/AppServiceBase.h"
#include "services/accounts/backend/ChallengeResponse.h"
#include "services/accounts/backend/ChallengesService.h"
#include "services/accounts/backend/DataProcessingResponse.h"
#include "services/accounts/backend/DataProtectionService.h"
#include "services/accounts/backend/FriendsService.h"
#include "services/accounts/backend/GetFriendMetricsResponse.h"
#include "services/accounts/backend/GetFriendsResponse.h"
#include "services/accounts/backend/GetProfileResponse.h"
#include "services/accounts/backend/MailBoxService.h"
#include "services/accounts/backend/MailClaimResponse.h"
#include "services/accounts/backend/MailResponse.h"
#include "services/accounts/backend/PostMetricsRequest.h"
#include "services/accounts/backend/ProfileService.h"
#include "services/accounts/backend/PromoCodeRedeemResponse.h"
#include "services/accounts/backend/PromoCodeService.h"
#include "services/accounts/backend/StoreProfileRequest.h"
#include "services/accounts/backend/TopRunService.h"
#include "services/accounts/backend/TournamentResponse.h"

#include <array>

namespace VORN::Tarnox {

/// The one client of each backend service, for the life of the process. Main thread only.
class AppServices : public Trackable {
public:
    static AppServices& Instance();

    /// Also takes the backend's address from each client manifest that content delivery loads from then on.
    void Initialize(const Shared<Platform::HttpClient>& httpClient);
    /// Until this is called every request ends with 502.
    void SetupEndpoint(const std::string& endpoint);

    MailBoxService MailBox;
    ProfileService Profile;
    PromoCodeService PromoCodes;
    TopRunService TopRun;
    FriendsService Friends;
    DataProtectionService DataProtection;
    ChallengesService Challenges;

private:
    std::array<AppServiceBase*, 7> AllServices() {
        return {&MailBox, &Profile, &PromoCodes, &TopRun, &Friends, &Challenges, &DataProtection};
    }
};

} // namespace VORN::Tarnox
