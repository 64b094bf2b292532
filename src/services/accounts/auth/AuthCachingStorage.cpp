/*
 * Answers identity reads from memory once an identity has been fetched or stored, and passes
 * writes and clears on to the wrapped storage.
 */
#include "services/accounts/auth/AuthCachingStorage.h"

#include "foundation/storage/FileStorage.h"

namespace VORN::Auth {

Task<AuthStoredIdentity> AuthCachingStorage::FetchIdentity(CancellationToken ct) {
    // An empty identity is remembered too, so a storage that held nothing is not asked again until
    // Clear.
    if (!_identity)
        _identity = co_await _storage->FetchIdentity(ct);
    co_return *_identity;
}

Task<> AuthCachingStorage::StoreIdentity(AuthStoredIdentity identity, CancellationToken ct) {
    _identity = identity;
    return _storage->StoreIdentity(std::move(identity), ct);
}

Task<> AuthCachingStorage::Clear(CancellationToken ct) {
    _identity.reset();
    return _storage->Clear(ct);
}

} // namespace VORN::Auth
