#pragma once

#include "core/Event.h"
#include "services/accounts/backend/AppServiceBase.h"
#include "services/accounts/backend/ServiceRecords.h"

#include <array>

namespace VORN::Tarnox {

class ProfileService : public AppServiceBase {
public:
    ProfileService() : AppServiceBase("profile") {}
    Task<GetProfileResponse> GetProfile() const;
    Task<RestResponse> StoreProfile(const StoreProfileRequest& data) const;
};

class MailBoxService : public AppServiceBase {
public:
    MailBoxService() : AppServiceBase("mailbox") {}
    /// The mails come processed.
    Task<MailResponse> GetMail() const;
    Task<BaseResponse> ReadMail(const MailRequest& data) const;
    Task<MailClaimResponse> ClaimMail(const MailRequest& data) const;
};

class ChallengesService : public AppServiceBase {
public:
    ChallengesService() : AppServiceBase("challenge") {}
    Task<ChallengeResponse> CreateChallengeGroup(const CreateChallengeGroupRequest& request) const;
    /// Fails with `ArgumentException` for the ids "." and "..".
    Task<ChallengeResponse> GetChallengeGroup(std::string challengeID) const;
    Task<BaseResponse> SubmitNewHighScores(const SubmitChallengeScoresRequest& request) const;
};

class FriendsService : public AppServiceBase {
public:
    FriendsService() : AppServiceBase("friends") {}
    Task<GetFriendsResponse> GetFriends() const;
    Task<BaseResponse> PostMetrics(const PostMetricsRequest& data) const;
    Task<GetFriendMetricsResponse> GetFriendMetrics(const GetFriendMetricsRequest& data) const;
};

/// Both operations name their own version.
class TopRunService : public AppServiceBase {
public:
    TopRunService() : AppServiceBase("top_run") {}

    std::string ServiceVersion() const override { return "/v2.0"; }
    Task<TournamentResponse> CreateTournamentGroup(const TournamentRequest& data) const;
    Task<TournamentResponse> GetTournamentGroup() const;
};

class PromoCodeService : public AppServiceBase {
public:
    PromoCodeService() : AppServiceBase("promo_codes") {}
    /// `key` names the attempt: the same key again is answered as it was the first time.
    Task<PromoCodeRedeemResponse> RedeemPromoCode(std::string code, std::string key = {}) const;
};

/// The export and the deletion of the player's data. A request answers 409 while there is a job.
class DataProtectionService : public AppServiceBase {
public:
    DataProtectionService() : AppServiceBase("data_protection") {}

    Task<DataProcessingResponse> RequestDownload() const;
    Task<DataProcessingResponse> RequestDeletion(const DeleteDataRequest& request) const;
    Task<DataProcessingResponse> GetStatus() const;
};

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
