/*
 * Answers the profile's questions about the account from the app's AuthManager, and moves the
 * profile document to and from the backend's profile service. Nothing is kept here between calls.
 * A download tells of failure through its IsConclusive flag, while a failed upload throws.
 */
#include "services/accounts/AuthProfileAccount.h"

#include "records/AppManagers.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/backend/AppServices.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {
namespace {

/// Whether the service has said what it holds. A success may also be somebody else's page, such as a network's log-in.
bool IsConclusive(const GetProfileResponse& response) {
    // Not found is an answer too: there is no stored profile.
    if (response.StatusCode == InternalHttpStatusCode::NOT_FOUND)
        return true;
    // With an empty profile the body must itself be a JSON object: `{}` counts, an HTML page does
    // not.
    return response.IsSuccess && (!response.Profile.empty() || JsonApi::DeserializeDom(response.RawResponse).AsDict());
}

} // namespace

bool AuthProfileAccount::IsAllowToSyncToCloud() const {
    return AppManagers::Auth().IsAllowToSyncToCloud();
}

std::string AuthProfileAccount::GetUserId() const {
    return AppManagers::Auth().GetUserId();
}

bool AuthProfileAccount::IsLinkedToFacebook() const {
    return AppManagers::Auth().HasLinkToProvider(Auth::AuthProvider::Facebook);
}

Task<CloudProfileDownload> AuthProfileAccount::GetProfile() {
    GetProfileResponse response = co_await AppServices::Instance().Profile.GetProfile();
    // Judged first, because the move below takes the text out of response.Profile.
    CloudProfileDownload download{.IsConclusive = IsConclusive(response)};
    if (response.IsSuccess) {
        download.Version = response.Version;
        download.Document = std::move(response.Profile);
    }
    co_return download;
}

Task<> AuthProfileAccount::StoreProfile(std::string document, int version) {
    const RestResponse response = co_await AppServices::Instance().Profile.StoreProfile({std::move(document), version});
    if (!response.IsSuccess)
        throw Exception(response.RawResponse);
}

} // namespace VORN::Tarnox
