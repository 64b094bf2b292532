#pragma once

#include "content/network/HttpRequester.h"
#include "services/accounts/auth/AuthProviderCredentials.h"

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

class IBackendBuilder {
public:
    virtual ~IBackendBuilder() = default;
    virtual Shared<IAuthBackend> Build(const Log& logger, Shared<IAuthClock> clock) const = 0;
};

/// Builds the backend that makes one POST of each operation, and never retries.
struct HttpBackendBuilder final : IBackendBuilder {
    HttpBackendBuilder(std::string endpoint, std::string version)
        : Endpoint(std::move(endpoint)), Version(std::move(version)) {}

    /// Throws `ArgumentException` without an absolute endpoint or without a version.
    Shared<IAuthBackend> Build(const Log& logger, Shared<IAuthClock> clock) const override;

    std::string Endpoint; ///< Only its scheme and host count.
    std::string Version;
    Shared<Network::IHttpRequester> Requester; ///< When empty, the backend gets one of its own.
};

/// Builds a backend whose every operation throws at the call.
struct NullBackendBuilder final : IBackendBuilder {
    Shared<IAuthBackend> Build(const Log& logger, Shared<IAuthClock> clock) const override;
};

} // namespace VORN::Auth
