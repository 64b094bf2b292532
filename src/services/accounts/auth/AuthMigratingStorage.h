#pragma once

#include "core/Ref.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "services/accounts/auth/AuthStoredIdentity.h"
#include "services/accounts/auth/IAuthStorage.h"

namespace VORN::Auth {

/// Falls back to an older source, which it never writes, while the primary one holds no valid identity.
class AuthMigratingStorage final : public IAuthStorage {
public:
    AuthMigratingStorage(Shared<IAuthStorage> primary, Shared<IAuthStorage> migrateFrom)
        : _sourcePrimary(std::move(primary)), _sourceMigrateFrom(std::move(migrateFrom)) {}

    Task<AuthStoredIdentity> FetchIdentity(CancellationToken ct) override;
    Task<> StoreIdentity(AuthStoredIdentity identity, CancellationToken ct) override;
    Task<> Clear(CancellationToken ct) override;

private:
    Shared<IAuthStorage> _sourcePrimary;
    Shared<IAuthStorage> _sourceMigrateFrom;
};

} // namespace VORN::Auth
