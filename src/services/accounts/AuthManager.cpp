/*
 * Keeps the player's identity by way of an account service: loads or registers it, hands out its
 * token, links and unlinks social providers, and copies the Facebook name and picture into the
 * profile. Setup builds the service, and InitializeUser then has to run before a change of network
 * has any effect. Apart from Delete, the methods that call the service catch its failures and turn
 * them into a log line and an invalid or failed result. Listeners learn of links through the
 * provider events.
 */
#include "services/accounts/AuthManager.h"

#include "content/device/AppNetwork.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/profile/IdentityModel.h"
#include "services/accounts/LegacyAuthMigrationStorage.h"
#include "services/accounts/auth/AuthException.h"
#include "services/accounts/auth/DefaultAuthService.h"
#include "services/accounts/auth/DefaultAuthServiceBuilder.h"
#include "services/accounts/auth/IdentityNotAvailableException.h"
#include "services/accounts/auth/InvalidIdentityTokenException.h"
#include "services/accounts/auth/ProviderConflictException.h"
#include "services/accounts/social/FriendsManager.h"

#include <algorithm>

namespace VORN::Tarnox {

using namespace VORN::Auth;

// The lambda borrows the endpoint and the client by reference, so it has to run before Setup
// returns. The client is moved into the requester and can be used only once.
void AuthManager::Setup(const std::string& endpoint, Shared<Platform::HttpClient> client) {
    _service = DefaultAuthServiceBuilder::Build(_logger, [&](DefaultAuthServiceBuilder& builder) {
        builder.WithHttpBackend(endpoint, "v2.0").Requester = New<Network::HttpRequester>(_logger, std::move(client));
        builder.WithMigrationFromStorage(New<LegacyAuthMigrationStorage>());
        builder.WithPersistentStorage().Workspace = "tarnox-prod";
    });
}

void AuthManager::Initialize() {
    AppCore::Network().OnChanged.Add(this, &AuthManager::OnNetworkChanged);
    AppManagers::Profiles().OnProfileLoaded.Add(this, &AuthManager::ForgetFacebookIdentityWhenUnlinked);
}

// The handlers capture the identity itself and not the profile parameter, which is a reference and
// may be gone when an event is raised.
void AuthManager::ForgetFacebookIdentityWhenUnlinked(const ProfileModel& profile) {
    OnProviderDisconnected.Add(this, [identity = profile.Identity](const AuthProvider& provider) {
        if (provider == AuthProvider::Facebook)
            identity->ClearNameAndProfilePicture();
    });
    // This event comes even when the service refused to unlink a provider, so Facebook's state is
    // asked for again before the name and picture are cleared.
    OnAllProvidersDisconnected.Add(this, [this, identity = profile.Identity] {
        if (!IsConnectedToProvider(AuthProvider::Facebook))
            identity->ClearNameAndProfilePicture();
    });
}

// The order matters: the token needs an identity that is loaded or registered, and the crash
// reports take the ID of the user that results.
Task<> AuthManager::InitializeUser() {
    co_await LoadLocalIdentityToken();
    co_await ProvideIdentityToken();
    FirebaseCrashlyticsWrapper::SetAuthID(User().ID, !User().IsAnonymous());
    // Says that the steps have run, not that they gave an identity, since both swallow their
    // failures. Until it is set, OnNetworkChanged does nothing.
    _hasBeenInitialized = true;
}

Task<> AuthManager::Delete(CancellationToken ct) {
    // Deletion also works on a manager that was not set up. The service made here has the usual
    // storage but no HTTP client, and its host is under .invalid, a reserved domain that does not
    // resolve. It stays in place afterwards.
    if (!_service)
        Setup("https://never-contacted.invalid", nullptr);
    co_await _service->Delete(ct);
}

bool AuthManager::IsAllowToSyncToCloud() const {
    return AppCore::Network().IsAvailable() && User().IsValid() && !User().IsAnonymous();
}

bool AuthManager::IsConnectedToProvider(const AuthProvider& authProvider) const {
    const Shared<SocialProvider> provider = SocialIntegration.GetSocialProvider(authProvider);
    return provider && IsConnectedToProvider(*provider);
}

// A link on the account is enough for a provider without friends. One that provides friends must
// also be connected on its own side, so a linked provider that is signed out counts as not
// connected.
bool AuthManager::IsConnectedToProvider(const SocialProvider& provider) const {
    return HasLinkToProvider(provider.AuthProvider()) && (!provider.ProvidesFriends() || provider.IsConnected());
}

bool AuthManager::IsConnectedToAnyProvider() const {
    return std::ranges::any_of(SocialIntegration.GetAllowedProviders(),
                               [this](const auto& provider) { return IsConnectedToProvider(*provider); });
}

Task<AuthIdentityToken> AuthManager::ProvideIdentityToken(CancellationToken ct) {
    // No identity, as after a first start that could not register: none to give, and no failure to throw for it.
    // Logged as the service's refusal has always been.
    if (_service && _service->State() == AuthState::None) {
        _logger.ErrorFormat("{0} {1}", "ProvideIdentityToken", "IdentityNotAvailableException");
        co_return AuthIdentityToken::Invalid();
    }
    // Without a service the check above is passed over, and Service() throws inside this try, so
    // that case ends in the invalid token as well. Callers have to check the token, as no
    // exception tells them.
    try {
        co_return co_await Service().ProvideIdentityToken(ct);
    } catch (const std::exception&) {
        LogFailure("ProvideIdentityToken",
                   {"IdentityNotAvailableException", "InvalidRefreshTokenException", "InvalidUserException"});
        co_return AuthIdentityToken::Invalid();
    }
}

Task<> AuthManager::RefreshIdentityAfterExpiration() {
    std::string fbAccessToken;
    if (IsConnectedToProvider(AuthProvider::Facebook))
        fbAccessToken = SocialIntegration.GetSocialProvider(AuthProvider::Facebook)->ProviderAccessToken();
    co_await RefreshIdentityToken(fbAccessToken, {});
    // Forced, so that a name and picture already in the profile are fetched anew.
    co_await FetchWhoAmIInfo(true);
}

Task<AuthUser> AuthManager::WhoAmI(CancellationToken ct) {
    try {
        co_return co_await Service().WhoAmI(ct);
    } catch (const std::exception& error) {
        _logger.Error(std::string("WhoAmI Exception - ") + error.what());
    }
    co_return AuthUser::Invalid();
}

Task<> AuthManager::FetchWhoAmIInfo(bool forceRefresh) {
    co_await Yield();
    // The shared pointer is copied to keep this profile alive over the await below, even if
    // Current changes meanwhile.
    const Shared<ProfileModel> profile = AppManagers::Profiles().Current;
    if (!profile || !IsConnectedToProvider(AuthProvider::Facebook))
        co_return;
    if (!forceRefresh && profile->Identity->HasNameAndProfile())
        co_return;
    // A failed call says nothing about the player, so what the profile holds stays.
    const AuthUser user = co_await WhoAmI({});
    // The user may have changed during the await, as when a provider conflict is resolved, and an
    // answer about the former one must not reach the profile.
    if (user.IsValid() && user.ID == User().ID)
        profile->Identity->SetNameAndProfilePicture(user.Name, user.ProfilePictureUrl);
}

// Raises one event for each attempt, before the result is returned. ConflictResolved counts as
// connected; an unknown provider counts as failed.
Task<AuthConnectionResult> AuthManager::ConnectSocialProvider(AuthProvider authProvider, CancellationToken ct) {
    auto result = AuthConnectionResult::Failed;
    if (const Shared<SocialProvider> provider = SocialIntegration.GetSocialProvider(authProvider))
        result = co_await SignInAndConnect(provider, ct);
    else
        co_await Yield();
    (result == AuthConnectionResult::Failed ? OnProviderFailed : OnProviderConnected).Raise(authProvider);
    co_return result;
}

Task<> AuthManager::DisconnectProvider(AuthProvider authProvider, CancellationToken ct) {
    const Shared<SocialProvider> provider = SocialIntegration.GetSocialProvider(authProvider);
    if (!provider)
        co_return co_await Yield();
    // The provider's own session ends first, so it is gone even if the service then refuses to
    // unlink.
    co_await provider->DisconnectFromProvider();
    try {
        co_await Service().DisconnectProvider(authProvider, ct);
        OnProviderDisconnected.Raise(authProvider);
        co_return;
    } catch (const std::exception&) {
        LogFailure("DisconnectProvider", {"InvalidIdentityTokenException", "ProviderNotLinkedException"});
        if (!IsException<InvalidIdentityTokenException>(std::current_exception()))
            co_return;
    }
    // An invalid token is refreshed for a later attempt; the unlinking is not repeated here. This
    // stands outside the handler because C++ allows no co_await in one.
    co_await RefreshIdentityToken({}, ct);
}

Task<> AuthManager::DisconnectFromAllProviders(CancellationToken ct) {
    co_await Yield();
    std::vector<AnyTask> tasks;
    for (const AuthUserLink& link : GetLinks())
        tasks.push_back(DisconnectProvider(link.Provider, ct));
    co_await WhenAll(tasks);
    // Raised whatever the service answered, since DisconnectProvider swallows its refusals.
    // OnProviderDisconnected tells which links really went.
    OnAllProvidersDisconnected.Raise();
}

const AuthUser& AuthManager::User() const {
    static const AuthUser nobody;
    return _service ? _service->User() : nobody;
}

DefaultAuthService& AuthManager::Service() const {
    if (!_service)
        throw IdentityNotAvailableException("The account service is not set up");
    return *_service;
}

// Registers only when no identity is available. After another failure, such as an identity already
// loaded, it stops, so that no new account replaces an existing one.
Task<> AuthManager::LoadLocalIdentityToken() {
    try {
        if (co_await Service().TryLoad())
            co_return;
        // Nothing stored: a first start, which registers. Expected, so one line and no trace.
        _logger.InfoFormat("{0} {1}", "LoadLocalIdentityToken", "IdentityNotAvailableException");
    } catch (const std::exception&) {
        LogFailure("LoadLocalIdentityToken", {"IdentityAlreadyLoadedException", "IdentityNotAvailableException"});
        if (!IsException<IdentityNotAvailableException>(std::current_exception()))
            co_return;
    }
    co_await Register();
}

// A failure leaves the player without an identity. OnNetworkChanged tries again through
// InitializeUser when the network returns.
Task<> AuthManager::Register() {
    try {
        co_await Service().Register();
    } catch (const std::exception&) {
        LogFailure("Register", {"IdentityAlreadyLoadedException"});
    }
}

Task<> AuthManager::RefreshIdentityToken(std::string fbAccessToken, CancellationToken ct) {
    try {
        co_await Service().RefreshIdentityToken(fbAccessToken, ct);
    } catch (const std::exception&) {
        LogFailure("RefreshIdentityToken",
                   {"IdentityNotAvailableException", "InvalidRefreshTokenException", "InvalidUserException"},
                   "{0} Exception {1}");
    }
}

Task<AuthConnectionResult> AuthManager::SignInAndConnect(Shared<SocialProvider> provider, CancellationToken ct) {
    co_await provider->DisconnectFromProvider();
    if (!co_await provider->ConnectToProvider())
        co_return AuthConnectionResult::Failed;
    const auto credentials = co_await provider->GetAuthCredentials();
    if (!credentials)
        co_return AuthConnectionResult::Failed;
    co_return co_await ConnectProvider(*credentials, provider, ct);
}

Task<AuthConnectionResult> AuthManager::ConnectProvider(AuthProviderCredentials credentials,
                                                        Shared<SocialProvider> provider, CancellationToken ct) {
    // Kept for the decision below, as the handlers themselves cannot await.
    std::exception_ptr failure;
    try {
        co_await Service().ConnectProvider(credentials, ct);
        co_return AuthConnectionResult::Success;
    } catch (const ProviderConflictException& error) {
        _logger.WarningFormat("ConnectProvider ProviderConflictException: {0}", error);
        failure = std::current_exception();
    } catch (const std::exception&) {
        LogFailure("ConnectProvider", {"ProviderAlreadyLinkedException", "ProviderCredentialsException",
                                       "InvalidIdentityTokenException", "InvalidUserException"});
        failure = std::current_exception();
    }

    if (IsException<ProviderConflictException>(failure)) {
        // Credentials may be good for one use only.
        if (const auto fresh = co_await provider->GetAuthCredentials())
            co_return co_await ResolveProvidersConflict(*fresh, ct);
    } else if (IsException<InvalidIdentityTokenException>(failure)) {
        // The new token serves a later attempt; this one still fails.
        co_await RefreshIdentityToken({}, ct);
    }
    co_return AuthConnectionResult::Failed;
}

Task<AuthConnectionResult> AuthManager::ResolveProvidersConflict(AuthProviderCredentials credentials,
                                                                 CancellationToken ct) {
    try {
        // The present identity is let go before the login, which brings in the one that the
        // provider's account belongs to.
        Service().Unload();
        co_await Service().LoginWithProvider(credentials, ct);
        co_return AuthConnectionResult::ConflictResolved;
    } catch (const std::exception&) {
        LogFailure("UnloadAndLoginWithProvider",
                   {"IdentityAlreadyLoadedException", "ProviderCredentialsException", "InvalidUserException"});
    }
    // The login failed after the unload, so there may be no user now. The stored identity is
    // loaded back, or a new one registered if none is stored.
    if (!User().IsValid())
        co_await LoadLocalIdentityToken();
    co_return AuthConnectionResult::Failed;
}

Task<> AuthManager::OnNetworkChanged(bool status) {
    if (!status || !_hasBeenInitialized || !AppManagers::Profiles().Current)
        co_return;
    // The identity comes first, then the providers, because the Facebook check reads both the
    // account's link and the provider's state.
    co_await InitializeUser();
    co_await SocialIntegration.InitializeProviders();
    if (IsConnectedToProvider(AuthProvider::Facebook))
        co_await AppManagers::Friends().FetchAndCacheFriendsAsync();
}

// Call it only from inside a catch handler: the bare throw rethrows the exception being handled,
// and with none it would end the program. Exceptions in the named list are logged by class alone,
// others in full with otherFormat.
void AuthManager::LogFailure(std::string_view operation, std::initializer_list<std::string_view> named,
                             std::string_view otherFormat) const {
    try {
        throw;
    } catch (const AuthException& error) {
        // The class of an expected refusal says it all.
        const std::string type = Demangle(typeid(error).name());
        // Cuts the namespaces off: VORN::Auth::InvalidUserException has its last colon at 10, so
        // the name starts at 11. Without a colon, npos + 1 wraps to 0 and the whole name stays.
        // The view points into type, which has to outlive it.
        const std::string_view name = std::string_view(type).substr(type.rfind(':') + 1);
        if (std::ranges::find(named, name) != named.end())
            return _logger.ErrorFormat("{0} {1}", operation, name);
        _logger.ErrorFormat(otherFormat, operation, error);
    } catch (const std::exception& error) {
        _logger.ErrorFormat(otherFormat, operation, error);
    }
}

} // namespace VORN::Tarnox
