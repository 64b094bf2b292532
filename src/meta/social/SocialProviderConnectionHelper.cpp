/*
 * Runs the steps that follow a link to a sign-in provider, each awaited before the next: link,
 * merge of the cloud profile, fetches, submission, announcement, upload.
 */
#include "meta/social/SocialProviderConnectionHelper.h"

#include "meta/social/LinkedAccountRefresh.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/profile/IdentityModel.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/social/FriendsManager.h"

namespace VORN::Tarnox {

Task<bool> SocialProviderConnectionHelper::ConnectToSocialProvider(Auth::AuthProvider authProvider) {
    // Only Failed stops here; every other connection result goes on to the merge.
    if (co_await AppManagers::Auth().ConnectSocialProvider(authProvider) == AuthConnectionResult::Failed)
        co_return false;
    ProfileManager& profiles = AppManagers::Profiles();
    const bool merged = co_await profiles.LoadRemoteMigrateAndMerge();
    profiles.Current->Identity->NeedsToRefreshToken = true;
    LinkedAccountRefresh& refresh = AppManagers::LinkedAccount();
    // The three fetches run side by side, and Submit waits for all of them.
    co_await WhenAll(std::vector<AnyTask>{AppManagers::Auth().FetchWhoAmIInfo(true),
                                          AppManagers::Friends().FetchAndCacheFriendsAsync(), refresh.Fetch()});
    co_await refresh.Submit();
    // Without a merge nobody is notified, but the save point below still runs.
    if (merged)
        profiles.NotifyProfileMerged();
    profiles.ExecuteRemoteSavePoint();
    co_return true;
}

} // namespace VORN::Tarnox
