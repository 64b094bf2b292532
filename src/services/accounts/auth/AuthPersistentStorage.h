#pragma once

#include "core/Ref.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "services/accounts/auth/AuthStoredIdentity.h"
#include "services/accounts/auth/IAuthStorage.h"

namespace VORN {
class IStorage;
} // namespace VORN

namespace VORN::Auth {

/// Keeps it as one JSON file; a corrupt one counts as none. Operations take effect in the order of the calls.
class AuthPersistentStorage final : public IAuthStorage {
public:
    AuthPersistentStorage(Log logger, Shared<IStorage> storage)
        : _logger(std::move(logger)), _storage(std::move(storage)) {}

    Task<AuthStoredIdentity> FetchIdentity(CancellationToken ct) override;
    Task<> StoreIdentity(AuthStoredIdentity identity, CancellationToken ct) override;
    Task<> Clear(CancellationToken ct) override;

private:
    Log _logger;
    Shared<IStorage> _storage;
    AsyncSemaphore _turn{1};
};

} // namespace VORN::Auth
