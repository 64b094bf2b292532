#pragma once

#include "core/Event.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "services/accounts/auth/AuthIdentityToken.h"
#include "services/accounts/auth/AuthUser.h"
#include "services/accounts/auth/AuthUserLink.h"
#include "services/accounts/social/AuthSocialIntegration.h"

namespace VORN::Platform {
class HttpClient;
}
namespace VORN::Auth {
class DefaultAuthService;
}

namespace VORN::Tarnox {

class ProfileModel;

enum class AuthConnectionResult {
    Failed,
    Success,
    ConflictResolved, ///< The provider's account belonged to another game account, which is now the current one.
};

/// Keeps the player signed in, anonymously until a provider is linked, and gives every backend request its token.
/// Reached as `AppManagers::Auth()`. The account service's errors are logged and answered with a neutral result; a
/// provider's are passed on. Before `Setup` there is no account. Main thread only.
class AuthManager : public Trackable {
public:
    /// Throws `ArgumentException` unless `endpoint` is an absolute address.
    void Setup(const std::string& endpoint, Shared<Platform::HttpClient> client);
    /// From now on the account is set up again whenever the network returns, and the profile forgets the Facebook
    /// name and picture when Facebook is unlinked.
    void Initialize();
    /// Loads the stored identity, or registers an anonymous one.
    Task<> InitializeUser();
    /// Forgets the account on this device.
    Task<> Delete(CancellationToken ct = {});

    std::string GetUserId() const { return User().ID; }
    std::vector<Auth::AuthUserLink> GetLinks() const { return User().Links; }
    bool IsAllowToSyncToCloud() const;
    bool HasLinkToProvider(const Auth::AuthProvider& authProvider) const { return User().HasProvider(authProvider); }
    /// Linked and, for a provider of friends, also signed in on this device.
    bool IsConnectedToProvider(const Auth::AuthProvider& authProvider) const;
    bool IsConnectedToProvider(const SocialProvider& provider) const;
    bool IsConnectedToAnyProvider() const;

    /// The invalid token when there is none to be had; then send nothing.
    Task<Auth::AuthIdentityToken> ProvideIdentityToken(CancellationToken ct = {});
    /// After the backend has answered 401.
    Task<> RefreshIdentityAfterExpiration();
    /// Copies the Facebook name and picture into the profile.
    Task<> FetchWhoAmIInfo(bool forceRefresh);

    Task<AuthConnectionResult> ConnectSocialProvider(Auth::AuthProvider authProvider, CancellationToken ct = {});
    Task<> DisconnectProvider(Auth::AuthProvider authProvider, CancellationToken ct = {});
    Task<> DisconnectFromAllProviders(CancellationToken ct = {});

    AuthSocialIntegration SocialIntegration;
    Event<Auth::AuthProvider> OnProviderConnected;
    Event<Auth::AuthProvider> OnProviderDisconnected;
    Event<Auth::AuthProvider> OnProviderFailed;
    Event<> OnAllProvidersDisconnected;

private:
    const Auth::AuthUser& User() const;
    Auth::DefaultAuthService& Service() const;
    Task<> LoadLocalIdentityToken();
    Task<> Register();
    Task<> RefreshIdentityToken(std::string fbAccessToken, CancellationToken ct);
    /// The invalid user when the call fails; never throws.
    Task<Auth::AuthUser> WhoAmI(CancellationToken ct);
    Task<AuthConnectionResult> SignInAndConnect(Shared<SocialProvider> provider, CancellationToken ct);
    Task<AuthConnectionResult> ConnectProvider(Auth::AuthProviderCredentials credentials,
                                               Shared<SocialProvider> provider, CancellationToken ct);
    Task<AuthConnectionResult> ResolveProvidersConflict(Auth::AuthProviderCredentials credentials,
                                                        CancellationToken ct);
    Task<> OnNetworkChanged(bool status);
    void ForgetFacebookIdentityWhenUnlinked(const ProfileModel& profile);
    /// Logs the exception being handled: one of the `named` refusals by its class, anything else by `otherFormat` (the
    /// operation, then the exception).
    void LogFailure(std::string_view operation, std::initializer_list<std::string_view> named,
                    std::string_view otherFormat = "{0} Exception: {1}") const;

    Log _logger = LogChannels::Engine("AuthManager", LogLevel::Error | LogLevel::Info);
    Shared<Auth::DefaultAuthService> _service;
    bool _hasBeenInitialized = false;
};

} // namespace VORN::Tarnox
