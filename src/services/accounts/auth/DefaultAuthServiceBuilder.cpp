#include "services/accounts/auth/DefaultAuthServiceBuilder.h"

#include "content/network/Urls.h"
#include "services/accounts/auth/AuthArgumentException.h"
#include "services/accounts/auth/AuthCachingStorage.h"
#include "services/accounts/auth/AuthMigratingStorage.h"
#include "services/accounts/auth/WallClock.h"

namespace VORN::Auth {
namespace {

template <class Builder, class Interface, class... Args>
Builder& Emplace(Shared<Interface>& slot, Args... args) {
    const auto builder = New<Builder>(std::move(args)...);
    slot = builder;
    return *builder;
}
} // namespace

Shared<DefaultAuthService>
DefaultAuthServiceBuilder::Build(Log logger,
                                 const std::function<void(DefaultAuthServiceBuilder&)>& withServiceBuilder) {
    DefaultAuthServiceBuilder builder;
    builder.Logger = std::move(logger);
    if (withServiceBuilder)
        withServiceBuilder(builder);
    return builder.Build();
}

HttpBackendBuilder& DefaultAuthServiceBuilder::WithHttpBackend(std::string endpoint, std::string version) {
    if (!Network::IsWebAddress(endpoint))
        throw ArgumentException("Invalid endpoint uri in DefaultAuthServiceBuilder, please specify a valid URI");
    return Emplace<HttpBackendBuilder>(_backendBuilder, std::move(endpoint), std::move(version));
}

PersistentStorageBuilder& DefaultAuthServiceBuilder::WithPersistentStorage() {
    return Emplace<PersistentStorageBuilder>(_storageBuilder);
}

StaticStorageBuilder& DefaultAuthServiceBuilder::WithMigrationFromStorage(Shared<IAuthStorage> migrateFromStorage) {
    return Emplace<StaticStorageBuilder>(_storageBuilderForMigration, std::move(migrateFromStorage));
}

Shared<DefaultAuthService> DefaultAuthServiceBuilder::Build() const {
    const auto clock = New<WallClock>();
    Shared<IAuthStorage> storage = _storageBuilder->Build(Logger);
    if (_storageBuilderForMigration)
        storage = New<AuthMigratingStorage>(storage, _storageBuilderForMigration->Build(Logger));
    if (WithStorageCacheEnabled)
        storage = New<AuthCachingStorage>(storage);
    Shared<IAuthBackend> backend = _backendBuilder->Build(Logger, clock);
    // Checked once all else is built, so that a bad backend setting is the error that a caller hears first.
    if (RefreshIdentityMargin <= TimeSpan::Zero())
        throw AuthArgumentException("Invalid RefreshIdentityMargin in DefaultAuthServiceBuilder, please specificy a "
                                    "non zero or negative value",
                                    "RefreshIdentityMargin");
    return New<DefaultAuthService>(Logger, clock, std::move(storage), std::move(backend), RefreshIdentityMargin);
}

} // namespace VORN::Auth
