#pragma once

#include "core/Task.h"
#include "services/accounts/auth/AuthStoredIdentity.h"

namespace VORN::Auth {

/// Where the identity is kept on the device. Main thread only; keep it alive until its tasks have ended.
class IAuthStorage {
public:
    virtual ~IAuthStorage() = default;

    /// The invalid identity when there is none.
    virtual Task<AuthStoredIdentity> FetchIdentity(CancellationToken ct) = 0;
    virtual Task<> StoreIdentity(AuthStoredIdentity identity, CancellationToken ct) = 0;
    virtual Task<> Clear(CancellationToken ct) = 0;
};

} // namespace VORN::Auth
