#pragma once

#include "services/accounts/auth/HttpBackendBuilder.h"
#include "services/accounts/auth/IAuthBackend.h"
#include "services/accounts/auth/IAuthStorage.h"
#include "services/accounts/auth/IBackendBuilder.h"
#include "services/accounts/auth/IStorageBuilder.h"
#include "services/accounts/auth/NullBackendBuilder.h"
#include "services/accounts/auth/PersistentStorageBuilder.h"
#include "services/accounts/auth/StaticStorageBuilder.h"

namespace VORN::Auth {

enum class AuthState {
    None,
    Loaded,   ///< Read from the device, and not yet confirmed by the backend.
    Verified, ///< From an exchange of this process.
};

/// What the service holds: its state and the identity in it. A new one replaces the old at every change.
struct InternalState {
    /// The state None: no identity, a new record on every use.
    static InternalState None() { return {}; }
    static InternalState Loaded(AuthUser user, AuthRefreshToken refreshToken, AuthIdentityToken identityToken) {
        return {AuthState::Loaded, std::move(user), std::move(refreshToken), std::move(identityToken)};
    }
    static InternalState Verified(AuthUser user, AuthRefreshToken refreshToken, AuthIdentityToken identityToken) {
        return {AuthState::Verified, std::move(user), std::move(refreshToken), std::move(identityToken)};
    }

    /// For logs: "None", or "Loaded(user, refresh token, identity token)" and the same for Verified; "Unknown" for a
    /// state that is none of the three.
    std::string ToString() const;
    AuthStoredIdentity Identity() const { return {User, RefreshToken, IdentityToken}; }

    AuthState State = AuthState::None;
    AuthUser User = AuthUser::Invalid();
    AuthRefreshToken RefreshToken = AuthRefreshToken::Invalid();
    AuthIdentityToken IdentityToken = AuthIdentityToken::Invalid();
};

/// Holds the player's identity, and stores each one that the backend confirms. Calls may overlap; a reply that arrives
/// after the account was left or changed is dropped, and fails its operation with `IdentityNotAvailableException`.
/// Made by `DefaultAuthServiceBuilder`. Main thread only.
class DefaultAuthService : public std::enable_shared_from_this<DefaultAuthService> {
public:
    static constexpr TimeSpan DefaultMargin = TimeSpan::FromSeconds(10);

    /// A token is still handed out for `identityTTLMargin` after its expiry.
    DefaultAuthService(Log log, Shared<IAuthClock> clock, Shared<IAuthStorage> storage, Shared<IAuthBackend> backend,
                       TimeSpan identityTTLMargin);

    AuthState State() const { return _identity.State; }
    const AuthUser& User() const { return _identity.User; }

    // These need the state None.
    Task<> Load(CancellationToken ct = {});
    /// As `Load`, but false, with the state left None, where the device holds no identity: a first start.
    Task<bool> TryLoad(CancellationToken ct = {});
    Task<> Register(CancellationToken ct = {});
    Task<> LoginWithProvider(AuthProviderCredentials credentials, CancellationToken ct = {});

    // These need an identity.
    /// Leaves the stored one as it is.
    void Unload();
    /// Refreshes first when it must. Never ends within the call.
    Task<AuthIdentityToken> ProvideIdentityToken(CancellationToken ct = {});
    /// A refused refresh token unloads the identity.
    Task<AuthIdentityToken> RefreshIdentityToken(std::string fbAccessToken = {}, CancellationToken ct = {});
    Task<> ConnectProvider(AuthProviderCredentials credentials, CancellationToken ct = {});
    Task<> DisconnectProvider(AuthProvider provider, CancellationToken ct = {});
    /// The invalid user when the backend does not answer with one.
    Task<AuthUser> WhoAmI(CancellationToken ct = {});

    /// Forgets the identity, on the device too. The backend is not told.
    Task<> Delete(CancellationToken ct = {});

private:
    void RequireIdentity() const;
    void RequireSameAccount(int account) const;
    void SwitchAccount(InternalState identity);
    Task<> Verify(AuthStoredIdentity identity, CancellationToken ct);
    void Warn(std::string_view failure, const std::exception& error) const;

    Log _log;
    Shared<IAuthClock> _clock;
    Shared<IAuthBackend> _backend;
    Shared<IAuthStorage> _storage;
    TimeSpan _identityTTLMargin;
    InternalState _identity = InternalState::None();
    int _account = 0; ///< Counts the switches, so that a late reply can tell that it is late.
};

} // namespace VORN::Auth
