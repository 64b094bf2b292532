#pragma once

#include "core/Ref.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "services/accounts/auth/AuthRecords.h"

namespace VORN {
class IStorage;
}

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

/// Remembers what another storage last held.
class AuthCachingStorage final : public IAuthStorage {
public:
    explicit AuthCachingStorage(Shared<IAuthStorage> storage) : _storage(std::move(storage)) {}

    Task<AuthStoredIdentity> FetchIdentity(CancellationToken ct) override;
    Task<> StoreIdentity(AuthStoredIdentity identity, CancellationToken ct) override;
    Task<> Clear(CancellationToken ct) override;

private:
    Shared<IAuthStorage> _storage;
    std::optional<AuthStoredIdentity> _identity;
};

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

class IStorageBuilder {
public:
    virtual ~IStorageBuilder() = default;
    virtual Shared<IAuthStorage> Build(const Log& logger) const = 0;
};

/// Builds the storage of "auth/<Workspace>/identity" in the data folder, which only its owner can read.
struct PersistentStorageBuilder final : IStorageBuilder {
    Shared<IAuthStorage> Build(const Log& logger) const override;

    std::string Workspace = "default";
};

struct StaticStorageBuilder final : IStorageBuilder {
    explicit StaticStorageBuilder(Shared<IAuthStorage> storage) : Storage(std::move(storage)) {}
    Shared<IAuthStorage> Build(const Log&) const override { return Storage; }

    Shared<IAuthStorage> Storage;
};

} // namespace VORN::Auth
