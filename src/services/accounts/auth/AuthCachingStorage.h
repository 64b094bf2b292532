/*
 * Declares a storage wrapper that keeps the last fetched or stored identity in memory.
 */
#pragma once

#include "core/Ref.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "services/accounts/auth/AuthStoredIdentity.h"
#include "services/accounts/auth/IAuthStorage.h"

namespace VORN::Auth {

/// Remembers what another storage last held.
class AuthCachingStorage final : public IAuthStorage {
public:
    explicit AuthCachingStorage(Shared<IAuthStorage> storage) : _storage(std::move(storage)) {}

    Task<AuthStoredIdentity> FetchIdentity(CancellationToken ct) override;
    Task<> StoreIdentity(AuthStoredIdentity identity, CancellationToken ct) override;
    Task<> Clear(CancellationToken ct) override;

private:
    Shared<IAuthStorage> _storage;
    // No value means not known yet, which makes FetchIdentity ask the storage. A known identity
    // without an account is a value, and is returned as it is.
    std::optional<AuthStoredIdentity> _identity;
};

} // namespace VORN::Auth
