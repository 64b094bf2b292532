#pragma once

#include "foundation/storage/FileStorage.h"
#include "services/accounts/auth/IAuthStorage.h"

namespace VORN::Tarnox {

/// The account file of older versions, as an identity storage that is read and cleared but never written.
class LegacyAuthMigrationStorage final : public Auth::IAuthStorage {
public:
    static constexpr const char* AuthFile = "auth_storage.json";

    LegacyAuthMigrationStorage();

    /// Never fails: a file that cannot be read is reported, and counts as none.
    Task<Auth::AuthStoredIdentity> FetchIdentity(CancellationToken ct) override;
    Task<> StoreIdentity(Auth::AuthStoredIdentity, CancellationToken) override { return CompletedTask(); }
    /// Deletes the file; with none, touches nothing.
    Task<> Clear(CancellationToken ct) override;

private:
    FileStorage _storage;
};

} // namespace VORN::Tarnox
