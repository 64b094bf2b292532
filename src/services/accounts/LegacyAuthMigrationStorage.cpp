#include "services/accounts/LegacyAuthMigrationStorage.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/storage/Convert.h"
#include "records/AppCore.h"
#include "json/JsonApi.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

struct LegacyAuthLink {
    std::string id;
    std::optional<std::string> type;
};

struct LegacyAuthUser {
    std::string id;
    std::vector<LegacyAuthLink> links;
};

struct LegacyAuthToken {
    std::string Data;
};

struct LegacyAuthStoredData {
    Shared<LegacyAuthUser> User;
    LegacyAuthToken RefreshToken;
    Shared<LegacyAuthToken> IdentityToken;
    DateTime Expiration;
};

namespace {

Auth::AuthStoredIdentity IdentityOf(const LegacyAuthStoredData& stored) {
    Auth::AuthStoredIdentity identity;
    identity.User.ID = stored.User->id;
    for (const LegacyAuthLink& link : stored.User->links)
        identity.User.Links.push_back({Auth::AuthProvider::FromId(link.type), link.id});
    identity.RefreshToken = {stored.RefreshToken.Data};
    if (stored.IdentityToken)
        identity.IdentityToken = {stored.IdentityToken->Data, stored.Expiration.ToUniversalTime()};
    return identity;
}

} // namespace

LegacyAuthMigrationStorage::LegacyAuthMigrationStorage() : _storage(AppCore::PersistentPath() + "/Pemba") {}

Task<Auth::AuthStoredIdentity> LegacyAuthMigrationStorage::FetchIdentity(CancellationToken ct) {
    if (!_storage.Exists(AuthFile))
        co_return {};
    try {
        const std::string text = Convert::ToString(co_await _storage.ReadStream(AuthFile, ct));
        const auto stored = JsonApi::Deserialize<LegacyAuthStoredData>(text);
        if (!stored)
            throw FormatException("The file holds no document.");
        if (stored->User)
            co_return IdentityOf(*stored);
        EngineLog::Error("[LegacyAuthMigrationStorage] Corrupted legacy auth file");
    } catch (const std::exception&) {
        FirebaseCrashlyticsWrapper::LogTarnoxException("[LegacyAuthMigrationStorage] Cannot load local storage.",
                                                       std::current_exception());
    }
    co_return {};
}

VORN_REFLECT(LegacyAuthLink) {
    FIELDS(id, type);
}
VORN_REFLECT(LegacyAuthUser) {
    FIELDS(id, links);
}
VORN_REFLECT(LegacyAuthToken) {
    FIELD(Data);
}
VORN_REFLECT(LegacyAuthStoredData) {
    FIELDS(User, RefreshToken, IdentityToken, Expiration);
}

} // namespace VORN::Tarnox
