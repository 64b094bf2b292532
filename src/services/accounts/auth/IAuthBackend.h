#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "services/accounts/auth/AuthIdentityToken.h"
#include "services/accounts/auth/AuthProviderCredentials.h"
#include "services/accounts/auth/AuthRefreshToken.h"
#include "services/accounts/auth/AuthStoredIdentity.h"
#include "services/accounts/auth/AuthUser.h"

namespace VORN::Auth {

/// The account service. Refusals are the errors of `AuthExceptions.h`; those of the transport pass through.
/// Keep it alive until its tasks have ended.
class IAuthBackend {
public:
    virtual ~IAuthBackend() = default;

    virtual Task<AuthStoredIdentity> Register(CancellationToken ct) = 0;
    /// `fbAccessToken` may be empty.
    virtual Task<AuthStoredIdentity> Refresh(AuthRefreshToken token, std::string fbAccessToken,
                                             CancellationToken ct) = 0;
    virtual Task<AuthUser> WhoAmI(AuthIdentityToken token, CancellationToken ct) = 0;
    virtual Task<AuthStoredIdentity> Login(AuthProviderCredentials credentials, CancellationToken ct) = 0;
    /// These two give no refresh token: the one in hand stays good.
    virtual Task<AuthStoredIdentity> Connect(AuthIdentityToken token, AuthProviderCredentials credentials,
                                             CancellationToken ct) = 0;
    virtual Task<AuthStoredIdentity> Disconnect(AuthIdentityToken token, AuthProvider provider,
                                                CancellationToken ct) = 0;
};

} // namespace VORN::Auth
