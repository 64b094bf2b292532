#include "services/accounts/auth/PersistentStorageBuilder.h"

#include "foundation/storage/Convert.h"
#include "foundation/storage/FileStorage.h"
#include "foundation/storage/Paths.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "services/accounts/auth/AuthPersistentStorage.h"

namespace VORN::Auth {
namespace {

namespace fs = std::filesystem;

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

Shared<IAuthStorage> PersistentStorageBuilder::Build(const Log& logger) const {
    const std::string folder = Paths::Join({Platform::Folders::Persistent().string(), "auth", Workspace});
    return New<AuthPersistentStorage>(logger, New<SecretFileStorage>(folder, logger));
}

} // namespace VORN::Auth
