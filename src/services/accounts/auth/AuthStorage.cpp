#include "services/accounts/auth/AuthStorage.h"

#include "foundation/storage/Convert.h"
#include "foundation/storage/FileStorage.h"
#include "foundation/storage/IStorage.h"
#include "foundation/storage/Paths.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "services/accounts/auth/AuthExceptions.h"
#include "services/accounts/auth/AuthJson.h"

namespace VORN::Auth {
namespace {

namespace fs = std::filesystem;

constexpr const char* IdentityKey = "identity";

/// A storage whose transactional writes nobody but the owner can read, at any moment.
class SecretFileStorage final : public FileStorage {
public:
    SecretFileStorage(std::string directory, Log logger)
        : FileStorage(directory, std::move(logger)), _folder(directory) {}

    using FileStorage::WriteTransactional;
    Task<> WriteTransactional(std::string key, InputStream data, CancellationToken token) override {
        return RunOnWorker([folder = _folder, key, data, token] {
            token.ThrowIfCancellationRequested();
            fs::create_directories(folder);
            fs::permissions(folder, fs::perms::owner_all);
            Platform::WriteSecretFile(folder / Paths::Filename(key), Convert::ToBytes(data));
        });
    }

private:
    fs::path _folder;
};

} // namespace

Task<AuthStoredIdentity> AuthPersistentStorage::FetchIdentity(CancellationToken ct) {
    co_await _turn.Wait(ct);
    const Finally release([this] { _turn.Release(); });
    try {
        co_return AuthJson::DeserializeIdentity(Convert::ToString(co_await _storage->ReadStream(IdentityKey, ct)));
    } catch (const FileNotFoundException&) {
        // A first start.
    } catch (const ParseException& error) {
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

Task<AuthStoredIdentity> AuthCachingStorage::FetchIdentity(CancellationToken ct) {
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

Shared<IAuthStorage> PersistentStorageBuilder::Build(const Log& logger) const {
    const std::string folder = Paths::Join({Platform::Folders::Persistent().string(), "auth", Workspace});
    return New<AuthPersistentStorage>(logger, New<SecretFileStorage>(folder, logger));
}

} // namespace VORN::Auth
