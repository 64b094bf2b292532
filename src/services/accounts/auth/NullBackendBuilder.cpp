#include "services/accounts/auth/NullBackendBuilder.h"

#include "core/NotImplementedException.h"
#include "services/accounts/auth/AuthIdentityToken.h"
#include "services/accounts/auth/AuthRefreshToken.h"
#include "services/accounts/auth/AuthStoredIdentity.h"
#include "services/accounts/auth/AuthUser.h"

namespace VORN::Auth {
namespace {

class NullBackend final : public IAuthBackend {
    using Reply = Task<AuthStoredIdentity>;

    Reply Register(CancellationToken) override { Refuse("Register"); }
    Reply Refresh(AuthRefreshToken, std::string, CancellationToken) override { Refuse("Refresh"); }
    Task<AuthUser> WhoAmI(AuthIdentityToken, CancellationToken) override { Refuse("Whoami"); }
    Reply Login(AuthProviderCredentials, CancellationToken) override { Refuse("Login"); }
    Reply Connect(AuthIdentityToken, AuthProviderCredentials, CancellationToken) override { Refuse("Connect"); }
    Reply Disconnect(AuthIdentityToken, AuthProvider, CancellationToken) override { Refuse("Disconnect"); }

    [[noreturn]] static void Refuse(const std::string& operation) {
        throw NotImplementedException("NullBackend does not provide " + operation);
    }
};
} // namespace

Shared<IAuthBackend> NullBackendBuilder::Build(const Log&, Shared<IAuthClock>) const {
    return New<NullBackend>();
}

} // namespace VORN::Auth
