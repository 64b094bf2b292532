#include "services/accounts/auth/DefaultAuthService.h"

#include "core/Format.h"
#include "services/accounts/auth/IdentityAlreadyLoadedException.h"
#include "services/accounts/auth/IdentityNotAvailableException.h"
#include "services/accounts/auth/InvalidIdentityTokenException.h"
#include "services/accounts/auth/InvalidRefreshTokenException.h"
#include "services/accounts/auth/InvalidUserException.h"
#include "services/accounts/auth/ProviderCredentialsException.h"
#include "services/accounts/auth/ProviderException.h"
#include "services/accounts/auth/ProviderNotLinkedException.h"

namespace VORN::Auth {

namespace {

constexpr const char* TokenRefused = "Backend reported our identity token invalid";
} // namespace

DefaultAuthService::DefaultAuthService(Log log, Shared<IAuthClock> clock, Shared<IAuthStorage> storage,
                                       Shared<IAuthBackend> backend, TimeSpan identityTTLMargin)
    : _log(std::move(log)), _clock(std::move(clock)), _backend(std::move(backend)), _storage(std::move(storage)),
      _identityTTLMargin(identityTTLMargin > TimeSpan::Zero() ? identityTTLMargin : DefaultMargin) {}

Task<> DefaultAuthService::Load(CancellationToken ct) {
    if (!co_await TryLoad(ct))
        throw IdentityNotAvailableException("Failed to load stored identity, please register");
}

Task<bool> DefaultAuthService::TryLoad(CancellationToken ct) {
    if (_identity.State != AuthState::None)
        throw IdentityAlreadyLoadedException("Identity is already loaded");
    const int account = _account;
    const AuthStoredIdentity stored = co_await _storage->FetchIdentity(ct);
    RequireSameAccount(account);
    if (!stored.RefreshToken.IsValid() && !stored.User.IsValid())
        co_return false;
    SwitchAccount(InternalState::Loaded(stored.User, stored.RefreshToken, stored.IdentityToken));
    co_return true;
}

Task<> DefaultAuthService::Register(CancellationToken ct) {
    if (_identity.State != AuthState::None)
        throw IdentityAlreadyLoadedException(
            "Unable to register while an identity is loaded, please clear or delete first");
    const int account = _account;
    try {
        const AuthStoredIdentity identity = co_await _backend->Register(ct);
        RequireSameAccount(account);
        SwitchAccount(InternalState::Verified(identity.User, identity.RefreshToken, identity.IdentityToken));
        co_await _storage->StoreIdentity(identity, ct);
    } catch (const std::exception& error) {
        Warn("Error while registering new user", error);
        throw;
    }
}

Task<> DefaultAuthService::LoginWithProvider(AuthProviderCredentials credentials, CancellationToken ct) {
    if (_identity.State != AuthState::None)
        throw IdentityAlreadyLoadedException(
            "Unable to login while an identity is loaded, please clear or delete first");
    const int account = _account;
    try {
        const AuthStoredIdentity identity = co_await _backend->Login(credentials, ct);
        RequireSameAccount(account);
        SwitchAccount(InternalState::Verified(identity.User, identity.RefreshToken, identity.IdentityToken));
        co_await _storage->StoreIdentity(identity, ct);
    } catch (const ProviderCredentialsException&) {
        throw;
    } catch (const InvalidUserException& error) {
        Warn("Backend reported no user for the provider credentials", error);
        throw;
    } catch (const std::exception& error) {
        Warn("Error logging in with provider", error);
        throw;
    }
}

void DefaultAuthService::Unload() {
    if (_identity.State == AuthState::None)
        throw IdentityNotAvailableException("No identity loaded");
    SwitchAccount(InternalState::None());
}

Task<> DefaultAuthService::Delete(CancellationToken ct) {
    SwitchAccount(InternalState::None());
    co_await _storage->Clear(ct);
}

Task<AuthIdentityToken> DefaultAuthService::ProvideIdentityToken(CancellationToken ct) {
    RequireIdentity();
    if (!_identity.IdentityToken.IsValidAndNotExpiredAt(_clock->NowUTC() - _identityTTLMargin))
        co_return co_await RefreshIdentityToken({}, ct);
    co_await Yield();
    co_return _identity.IdentityToken;
}

Task<AuthIdentityToken> DefaultAuthService::RefreshIdentityToken(std::string fbAccessToken, CancellationToken ct) {
    RequireIdentity();
    const int account = _account;
    const auto giveUp = [&](std::string_view failure, const std::exception& error) {
        Warn(failure, error);
        if (account == _account)
            Unload();
    };
    try {
        const AuthStoredIdentity identity = co_await _backend->Refresh(_identity.RefreshToken, fbAccessToken, ct);
        RequireSameAccount(account);
        co_await Verify(identity, ct);
        co_return identity.IdentityToken;
    } catch (const InvalidRefreshTokenException& error) {
        giveUp("Backend reported our stored refresh token to be invalid", error);
        throw;
    } catch (const InvalidUserException& error) {
        giveUp("Backend reported our stored refresh token to be associated with an invalid user", error);
        throw;
    } catch (const std::exception& error) {
        Warn("Error while refreshing identity", error);
        throw;
    }
}

Task<> DefaultAuthService::ConnectProvider(AuthProviderCredentials credentials, CancellationToken ct) {
    const int account = _account;
    const AuthIdentityToken token = co_await ProvideIdentityToken(ct);
    try {
        const AuthStoredIdentity identity = co_await _backend->Connect(token, credentials, ct);
        RequireSameAccount(account);
        co_await Verify(identity, ct);
    } catch (const ProviderException&) {
        throw;
    } catch (const InvalidIdentityTokenException& error) {
        Warn(TokenRefused, error);
        throw;
    } catch (const InvalidUserException& error) {
        Warn("Backend reported our identity token is associated with an invalid user", error);
        throw;
    } catch (const std::exception& error) {
        Warn("Error while connecting provider", error);
        throw;
    }
}

Task<> DefaultAuthService::DisconnectProvider(AuthProvider provider, CancellationToken ct) {
    const int account = _account;
    const AuthIdentityToken token = co_await ProvideIdentityToken(ct);
    try {
        const AuthStoredIdentity identity = co_await _backend->Disconnect(token, provider, ct);
        RequireSameAccount(account);
        co_await Verify(identity, ct);
    } catch (const InvalidIdentityTokenException& error) {
        Warn(TokenRefused, error);
        throw;
    } catch (const ProviderNotLinkedException& error) {
        Warn("Backend reported that the user was not linked", error);
        throw;
    } catch (const std::exception& error) {
        Warn("Error while disconnecting provider", error);
        throw;
    }
}

Task<AuthUser> DefaultAuthService::WhoAmI(CancellationToken ct) {
    RequireIdentity();
    try {
        co_return co_await _backend->WhoAmI(_identity.IdentityToken, ct);
    } catch (const std::exception& error) {
        Warn("Error while asking who the user is", error);
        co_return AuthUser::Invalid();
    }
}

void DefaultAuthService::RequireIdentity() const {
    if (_identity.State == AuthState::None)
        throw IdentityNotAvailableException("No identity available, please load or register first");
}

void DefaultAuthService::RequireSameAccount(int account) const {
    if (account != _account)
        throw IdentityNotAvailableException("The identity was replaced meanwhile");
}

void DefaultAuthService::SwitchAccount(InternalState identity) {
    ++_account;
    _identity = std::move(identity);
}

Task<> DefaultAuthService::Verify(AuthStoredIdentity identity, CancellationToken ct) {
    // A reply without a refresh token (a connect or a disconnect) keeps the one held.
    _identity = InternalState::Verified(std::move(identity.User),
                                        identity.RefreshToken.IsValid() ? std::move(identity.RefreshToken)
                                                                        : _identity.RefreshToken,
                                        std::move(identity.IdentityToken));
    return _storage->StoreIdentity(_identity.Identity(), ct);
}

std::string InternalState::ToString() const {
    switch (State) {
    case AuthState::None: return "None";
    case AuthState::Loaded: return Format("Loaded({0}, {1}, {2})", User, RefreshToken, IdentityToken);
    case AuthState::Verified: return Format("Verified({0}, {1}, {2})", User, RefreshToken, IdentityToken);
    }
    return "Unknown";
}

void DefaultAuthService::Warn(std::string_view failure, const std::exception& error) const {
    _log.Warning(failure);
    _log.WarningFormat("-- message: {0}", error);
}

} // namespace VORN::Auth
