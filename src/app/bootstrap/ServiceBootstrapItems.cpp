// The first scene's steps for the online services: the account, those that need the player's answers, and the check of
// this version.

#include "app/bootstrap/BootstrapItemAsync.h"
#include "app/bootstrap/UpdateAppViewInfo.h"
#include "content/device/AppNetwork.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "content/vantor/ClientManifest.h"
#include "core/Reflect.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/mail/MailBoxManager.h"
#include "meta/menus/notifications/DeviceNotificationsManager.h"
#include "meta/social/PromoCodesManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/profile/IdentityModel.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/social/FriendsManager.h"
#include "services/analytics/attribution/AppUserAttribution.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

/// Signs the device's user in. Without a backend in the manifest the game is played without an account.
class AuthenticationBootstrapItemAsync : public BootstrapItemAsync {
    Task<> RefreshImplementation() override {
        const std::string address = VantorHelperAsync::Instance().MetaServiceUrl();
        if (address.empty())
            co_return;
        // The address and the HTTP client have to be in place before InitializeUser, which is
        // given neither.
        AppManagers::Auth().Setup(address, AppCore::Network().HttpClient);
        co_await AppManagers::Auth().InitializeUser();
    }
};

class UserAttributionBootstrapItemAsync : public BootstrapItemAsync {
    Task<> RefreshImplementation() override {
        // The profile is made active by another item, so this one polls until there is a current
        // profile.
        co_await WaitUntil([] { return AppManagers::Profiles().Current != nullptr; });
        AppCore::Instance().UserAttribution->Initialize();
    }
};

/// Fetches what the backend holds for this player.
class SocialBootstrapItemAsync : public BootstrapItemAsync {
    Task<> RefreshImplementation() override {
        AuthManager& auth = AppManagers::Auth();
        const std::vector<AnyTask> permissions = {auth.SocialIntegration.InitializeProviders(),
                                                  AppManagers::DeviceNotifications().TryRequestAuthorization()};
        // Both are awaited together, so neither holds up the other, but the token refresh and the
        // fetches wait for the two of them.
        co_await WhenAll(permissions);

        // Looked up after the wait above. The shared pointer keeps this profile alive across the
        // waits below, even if another becomes current.
        const Shared<ProfileModel> profile = AppManagers::Profiles().Current;
        if (profile->Identity->NeedsToRefreshToken) {
            // The refresh ends before the fetches are made. The request is cleared only
            // afterwards, so a refresh that throws leaves it in place.
            co_await auth.RefreshIdentityAfterExpiration();
            profile->Identity->RemoveTokenRefreshRequest();
        }

        // Mail and account info are fetched for everyone. The deletion status joins them only
        // while a deletion has been asked for, and friends only with a connected Facebook account.
        std::vector<AnyTask> fetches = {AppManagers::MailBox().FetchMail(), auth.FetchWhoAmIInfo(false)};
        if (profile->DataConsent->HasJobStatus(DataProtectionJobStatus::AskForDeletion))
            fetches.push_back(AppManagers::DataProtection().GetStatus());
        if (auth.IsConnectedToProvider(Auth::AuthProvider::Facebook))
            fetches.push_back(AppManagers::Friends().FetchAndCacheFriendsAsync());
        fetches.push_back(AppManagers::TopRun().FetchAndSetTournamentAsync(true));
        fetches.push_back(AppManagers::PromoCodes().RedeemAllPending());
        co_await WhenAll(fetches);
        // Submitted after all the fetches, the tournament's included, have been awaited.
        co_await AppManagers::Challenges().ProgressTracker.SubmitChallengesProgress(std::nullopt);
    }
};

/// Ends start-up for good, at the update view, when this version has been withdrawn.
class CheckAppUpdateBootstrapItemAsync : public BootstrapItemAsync {
    VORN_REFLECTED;

    Task<> RefreshImplementation() override {
        using enum Vantor::ManifestLifecycle;
        const auto lifecycle = VantorHelperAsync::Instance().Manifest->Lifecycle;
        // A retired version fails the second test and goes on to the update view. A lifecycle that
        // is neither of the two ends the step here.
        if (lifecycle != canceled && lifecycle != retired)
            co_return;
        // The info is left at its defaults, so ShowCloseButton is false and the view is opened
        // without one.
        UIManager::Navigation().NavigateDirectlyTo(_updateAppView, New<UpdateAppViewInfo>());
        // The condition never turns true, so this task never ends and whatever awaits it stays
        // behind the update view.
        co_await WaitUntil([] { return false; });
    }

    Ref<ViewConfig> _updateAppView;
};

VORN_REFLECT(AuthenticationBootstrapItemAsync, BootstrapItemAsync) {}
VORN_REFLECT(UserAttributionBootstrapItemAsync, BootstrapItemAsync) {}
VORN_REFLECT(SocialBootstrapItemAsync, BootstrapItemAsync) {}
VORN_REFLECT(CheckAppUpdateBootstrapItemAsync, BootstrapItemAsync) {
    FIELD(_updateAppView);
}

} // namespace VORN::Tarnox
