#include "services/accounts/backend/AppServices.h"

#include "content/gamedata/VantorHelperAsync.h"
#include "content/network/Urls.h"
#include "records/AppManagers.h"
#include "records/menus/Mail.h"
#include "ui/localization/LocalizationManager.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

template <class TResponse>
Task<TResponse> AppServiceBase::Get(std::string_view path) const {
    return Read<TResponse>(CallAsync(path, std::nullopt));
}

template <class TResponse, class TData>
Task<TResponse> AppServiceBase::Post(std::string_view path, const TData& data) const {
    return Read<TResponse>(CallAsync(path, JsonApi::Serialize(data)));
}

template <class TResponse>
Task<TResponse> AppServiceBase::Read(Task<RestResponse> call) const {
    RestResponse transport = co_await call;
    TResponse response;
    bool read = transport.RawResponse.empty();
    if (transport.StatusCode < InternalHttpStatusCode::INTERNAL_SERVER_ERROR && !read) {
        try {
            if (const Shared<TResponse> body = JsonApi::Deserialize<TResponse>(transport.RawResponse))
                response = std::move(*body), read = true;
        } catch (const std::exception& error) {
            _logger.ErrorFormat("Failed to parse Json Response\n{0}", error);
        }
    }
    // What answered was not the service (a network's sign-in page, say): a success in name only.
    if (transport.IsSuccess && !read)
        transport.IsSuccess = false, transport.StatusCode = InternalHttpStatusCode::BAD_GATEWAY;
    static_cast<RestResponse&>(response) = std::move(transport);
    co_return response;
}

Task<GetProfileResponse> ProfileService::GetProfile() const {
    return Get<GetProfileResponse>("/v1.0/profile");
}

Task<RestResponse> ProfileService::StoreProfile(const StoreProfileRequest& data) const {
    return Post<RestResponse>("/v1.0/profile", data);
}

Task<MailResponse> MailBoxService::GetMail() const {
    MailResponse response = co_await Get<MailResponse>("/v1.0/mail");
    if (response.IsSuccess && response.Mailbox) {
        std::erase(*response.Mailbox, nullptr);
        const std::string openLabel = AppManagers::Localization().GetOrDefault("ui.common.open", "Open");
        for (const Shared<Mail>& mail : *response.Mailbox)
            mail->Process(openLabel);
    }
    co_return response;
}

Task<BaseResponse> MailBoxService::ReadMail(const MailRequest& data) const {
    return Post<BaseResponse>("/v1.0/mail/read", data);
}

Task<MailClaimResponse> MailBoxService::ClaimMail(const MailRequest& data) const {
    return Post<MailClaimResponse>("/v1.0/mail/claim", data);
}

Task<ChallengeResponse> ChallengesService::CreateChallengeGroup(const CreateChallengeGroupRequest& request) const {
    return Post<ChallengeResponse>("/v1.0/challenge/group", request);
}

Task<ChallengeResponse> ChallengesService::GetChallengeGroup(std::string challengeID) const {
    const std::string path = "/v2.0/challenge/" + Network::EscapeSegment(challengeID) + "/group";
    co_return co_await Get<ChallengeResponse>(path);
}

Task<BaseResponse> ChallengesService::SubmitNewHighScores(const SubmitChallengeScoresRequest& request) const {
    return Post<BaseResponse>("/v1.0/challenge/score", request);
}

Task<GetFriendsResponse> FriendsService::GetFriends() const {
    return Get<GetFriendsResponse>("/v2.0/friends");
}

Task<BaseResponse> FriendsService::PostMetrics(const PostMetricsRequest& data) const {
    return Post<BaseResponse>("/v1.0/metrics", data);
}

Task<GetFriendMetricsResponse> FriendsService::GetFriendMetrics(const GetFriendMetricsRequest& data) const {
    return Post<GetFriendMetricsResponse>("/v1.0/metrics/friends", data);
}

Task<TournamentResponse> TopRunService::CreateTournamentGroup(const TournamentRequest& data) const {
    return Post<TournamentResponse>("/v3.0/tournament/group", data);
}

Task<TournamentResponse> TopRunService::GetTournamentGroup() const {
    return Get<TournamentResponse>("/v3.0/tournament/group");
}

Task<PromoCodeRedeemResponse> PromoCodeService::RedeemPromoCode(std::string code) const {
    return Post<PromoCodeRedeemResponse>("/v1.0/promocode/redeem", PromoCodeRedeemRequest{std::move(code)});
}

Task<DataProcessingResponse> DataProtectionService::RequestDownload() {
    return Post<DataProcessingResponse>("/v1.0/gdpr/assemble", JsonDict());
}

Task<DataProcessingResponse> DataProtectionService::RequestDeletion(const DeleteDataRequest& request) {
    return Post<DataProcessingResponse>("/v1.0/gdpr/delete", request);
}

Task<DataProcessingResponse> DataProtectionService::GetStatus() {
    return Get<DataProcessingResponse>("/v1.0/gdpr/status");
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
