#pragma once

#include "services/accounts/auth/DefaultAuthService.h"
#include "services/accounts/auth/HttpBackendBuilder.h"
#include "services/accounts/auth/IAuthStorage.h"
#include "services/accounts/auth/IBackendBuilder.h"
#include "services/accounts/auth/IStorageBuilder.h"
#include "services/accounts/auth/NullBackendBuilder.h"
#include "services/accounts/auth/PersistentStorageBuilder.h"
#include "services/accounts/auth/StaticStorageBuilder.h"

#include <functional>

namespace VORN::Auth {

/// Wires a service. Left as it is, it gives the null backend and a cached storage in "auth/default".
class DefaultAuthServiceBuilder {
public:
    /// A builder at the defaults with that logger, set up by `withServiceBuilder` and then built.
    static Shared<DefaultAuthService> Build(Log logger,
                                            const std::function<void(DefaultAuthServiceBuilder&)>& withServiceBuilder);

    // Each returns the new part's builder, for further settings.
    /// Throws `ArgumentException` for an endpoint that is no absolute web address.
    HttpBackendBuilder& WithHttpBackend(std::string endpoint, std::string version);
    PersistentStorageBuilder& WithPersistentStorage();
    StaticStorageBuilder& WithMigrationFromStorage(Shared<IAuthStorage> migrateFromStorage);

    /// Throws `ArgumentException` for a bad setting.
    Shared<DefaultAuthService> Build() const;

    Log Logger;
    TimeSpan RefreshIdentityMargin = DefaultAuthService::DefaultMargin;
    bool WithStorageCacheEnabled = true;

private:
    Shared<IBackendBuilder> _backendBuilder = New<NullBackendBuilder>();
    Shared<IStorageBuilder> _storageBuilder = New<PersistentStorageBuilder>();
    Shared<IStorageBuilder> _storageBuilderForMigration;
};

} // namespace VORN::Auth
