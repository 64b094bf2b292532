#include "services/accounts/auth/AuthMigratingStorage.h"

#include "foundation/storage/FileStorage.h"

namespace VORN::Auth {

Task<AuthStoredIdentity> AuthMigratingStorage::FetchIdentity(CancellationToken ct) {
    AuthStoredIdentity identity = co_await _sourcePrimary->FetchIdentity(ct);
    if (!identity.IsValid())
        identity = co_await _sourceMigrateFrom->FetchIdentity(ct);
    co_return identity.IsValid() ? identity : AuthStoredIdentity::Invalid();
}

Task<> AuthMigratingStorage::StoreIdentity(AuthStoredIdentity identity, CancellationToken ct) {
    return _sourcePrimary->StoreIdentity(std::move(identity), ct);
}

Task<> AuthMigratingStorage::Clear(CancellationToken ct) {
    return WhenAll({_sourcePrimary->Clear(ct), _sourceMigrateFrom->Clear(ct)});
}

} // namespace VORN::Auth
