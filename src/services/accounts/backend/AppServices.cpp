#include "services/accounts/backend/AppServices.h"

#include "content/gamedata/VantorHelperAsync.h"
#include "content/network/Urls.h"
#include "foundation/logging/LogChannels.h"
#include "records/AppManagers.h"
#include "records/menus/Mail.h"
#include "ui/localization/LocalizationManager.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

Task<GetProfileResponse> ProfileService::GetProfile() const {
    return CallGet<GetProfileResponse>("profile");
}

Task<RestResponse> ProfileService::StoreProfile(const StoreProfileRequest& data) const {
    return CallPost<RestResponse>("profile", data);
}

Task<MailResponse> MailBoxService::GetMail() const {
    MailResponse response = co_await CallGet<MailResponse>("mail");
    if (response.IsSuccess && response.Mailbox) {
        std::erase(*response.Mailbox, nullptr);
        const std::string openLabel = AppManagers::Localization().GetOrDefault("ui.common.open", "Open");
        for (const Shared<Mail>& mail : *response.Mailbox)
            mail->Process(openLabel);
    }
    co_return response;
}

Task<BaseResponse> MailBoxService::ReadMail(const MailRequest& data) const {
    return CallPost<BaseResponse>("mail/read", data);
}

Task<MailClaimResponse> MailBoxService::ClaimMail(const MailRequest& data) const {
    return CallPost<MailClaimResponse>("mail/claim", data);
}

Task<ChallengeResponse> ChallengesService::CreateChallengeGroup(const CreateChallengeGroupRequest& request) const {
    return CallPost<ChallengeResponse>("challenge/group", request);
}

Task<ChallengeResponse> ChallengesService::GetChallengeGroup(std::string challengeID) const {
    const std::string path = "challenge/" + Network::EscapeSegment(challengeID) + "/group";
    co_return co_await CallGet<ChallengeResponse>(path, "/v2.0");
}

Task<BaseResponse> ChallengesService::SubmitNewHighScores(const SubmitChallengeScoresRequest& request) const {
    return CallPost<BaseResponse>("challenge/score", request);
}

Task<GetFriendsResponse> FriendsService::GetFriends() const {
    return CallGet<GetFriendsResponse>("friends", "/v2.0");
}

Task<BaseResponse> FriendsService::PostMetrics(const PostMetricsRequest& data) const {
    return CallPost<BaseResponse>("metrics", data);
}

Task<GetFriendMetricsResponse> FriendsService::GetFriendMetrics(const GetFriendMetricsRequest& data) const {
    return CallPost<GetFriendMetricsResponse>("metrics/friends", data);
}

Task<TournamentResponse> TopRunService::CreateTournamentGroup(const TournamentRequest& data) const {
    return CallPost<TournamentResponse>("tournament/group", data, "/v3.0");
}

Task<TournamentResponse> TopRunService::GetTournamentGroup() const {
    return CallGet<TournamentResponse>("tournament/group", "/v3.0");
}

Task<PromoCodeRedeemResponse> PromoCodeService::RedeemPromoCode(std::string code, std::string key) const {
    const PromoCodeRedeemRequest request{.Code = std::move(code), .Key = std::move(key)};
    return CallPost<PromoCodeRedeemResponse>("promocode/redeem", request);
}

Task<DataProcessingResponse> DataProtectionService::RequestDownload() const {
    return CallPost<DataProcessingResponse>("gdpr/assemble", JsonDict());
}

Task<DataProcessingResponse> DataProtectionService::RequestDeletion(const DeleteDataRequest& request) const {
    return CallPost<DataProcessingResponse>("gdpr/delete", request);
}

Task<DataProcessingResponse> DataProtectionService::GetStatus() const {
    return CallGet<DataProcessingResponse>("gdpr/status");
}

AppServices& AppServices::Instance() {
    static AppServices instance;
    return instance;
}

void AppServices::Initialize(const Shared<Platform::HttpClient>& httpClient) {
    const Log logger = LogChannels::Engine("AppServices", LogLevel::Error);
    for (AppServiceBase* service : AllServices())
        service->Setup(logger, httpClient);
    VantorHelperAsync& content = VantorHelperAsync::Instance();
    content.OnManifestLoaded.Add(this, [this, &content] { SetupEndpoint(content.MetaServiceUrl()); });
}

void AppServices::SetupEndpoint(const std::string& endpoint) {
    for (AppServiceBase* service : AllServices())
        service->Setup(endpoint);
}

} // namespace VORN::Tarnox
