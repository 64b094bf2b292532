#include "services/accounts/auth/AuthPersistentStorage.h"

#include "foundation/storage/Convert.h"
#include "foundation/storage/FileStorage.h"
#include "services/accounts/auth/AuthJson.h"
#include "services/accounts/auth/ParseException.h"

namespace VORN::Auth {
namespace {

constexpr const char* IdentityKey = "identity";
} // namespace

Task<AuthStoredIdentity> AuthPersistentStorage::FetchIdentity(CancellationToken ct) {
    co_await _turn.Wait(ct);
    const Finally release([this] { _turn.Release(); });
    if (!_storage->Exists(IdentityKey))
        co_return AuthStoredIdentity::Invalid(); // A first start.
    try {
        co_return AuthJson::DeserializeIdentity(Convert::ToString(co_await _storage->ReadStream(IdentityKey, ct)));
    } catch (const FileNotFoundException&) {
        // A first start.
    } catch (const ParseException& error) {
        _logger.Error("Failed parsing stored identity, error was: (" + error.Message() + ")");
    } catch (const InvalidOperationException& error) {
        // A file that holds only null is as damaged as a broken one: refusing it at every start would lock the
        // player out of the account, where an older copy may still serve.
        _logger.Error("Failed parsing stored identity, error was: (" + error.Message() + ")");
    }
    co_return AuthStoredIdentity::Invalid();
}

Task<> AuthPersistentStorage::StoreIdentity(AuthStoredIdentity identity, CancellationToken ct) {
    co_await _turn.Wait(ct);
    const Finally release([this] { _turn.Release(); });
    co_await _storage->WriteTransactional(IdentityKey, Convert::ToStream(AuthJson::Serialize(identity)), ct);
}

Task<> AuthPersistentStorage::Clear(CancellationToken ct) {
    co_await _turn.Wait(ct);
    const Finally release([this] { _turn.Release(); });
    co_await _storage->Clear(ct);
}

} // namespace VORN::Auth
