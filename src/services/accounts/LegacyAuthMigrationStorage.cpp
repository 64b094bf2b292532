/*
 * Turns the account file of older versions into an AuthStoredIdentity. FetchIdentity reads and
 * parses the file and IdentityOf converts the result, while the reflection tables at the end tie
 * the records to the file's keys. Reading leaves the file in place; Clear is what deletes it. A
 * missing, unreadable or userless file yields an empty identity.
 */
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
    // Optional, so that a link without a type reaches AuthProvider::FromId as nullopt rather than
    // as an empty text.
    std::optional<std::string> type;
};

struct LegacyAuthUser {
    std::string id;
    std::vector<LegacyAuthLink> links;
};

struct LegacyAuthRefreshToken {
    std::string Data;
};

/// Older versions wrote the token's validity and lifetime beside it; the expiry of the document is what counts.
struct LegacyAuthIdentityToken {
    std::string Data;
    bool IsValid = false;
    int TimeToLive = 0;
};

/// The older versions' in-memory state, of the same three records; no file holds it.
struct LegacyAuthState {
    Shared<LegacyAuthUser> legacyAuthUser;
    Shared<LegacyAuthRefreshToken> legacyAuthRefresh;
    Shared<LegacyAuthIdentityToken> legacyAuthIdentity;
};

// The three pointers may be null. Only the user is required; a missing token leaves its part of
// the identity empty.
struct LegacyAuthStoredData {
    Shared<LegacyAuthUser> legacyAuthUser;
    Shared<LegacyAuthRefreshToken> legacyAuthRefreshToken;
    Shared<LegacyAuthIdentityToken> legacyAuthIdentityToken;
    // Stands beside the records in the document, but is the expiry of the identity token.
    DateTime Expiration;
};

namespace {

// Needs a non-null legacyAuthUser, which FetchIdentity checks first. Name and picture stay unset,
// as the old user record has neither. With a refresh token but no identity token, RefreshToken is
// filled and Expiration is dropped.
Auth::AuthStoredIdentity IdentityOf(const LegacyAuthStoredData& stored) {
    Auth::AuthStoredIdentity identity;
    identity.User.ID = stored.legacyAuthUser->id;
    for (const LegacyAuthLink& link : stored.legacyAuthUser->links)
        identity.User.Links.push_back({Auth::AuthProvider::FromId(link.type), link.id});
    if (stored.legacyAuthRefreshToken)
        identity.RefreshToken = {stored.legacyAuthRefreshToken->Data};
    // The expiry is converted because AuthIdentityToken compares it with a UTC time.
    if (stored.legacyAuthIdentityToken)
        identity.IdentityToken = {stored.legacyAuthIdentityToken->Data, stored.Expiration.ToUniversalTime()};
    return identity;
}

} // namespace

LegacyAuthMigrationStorage::LegacyAuthMigrationStorage() : _storage(AppCore::PersistentPath() + "/Pemba") {}

Task<Auth::AuthStoredIdentity> LegacyAuthMigrationStorage::FetchIdentity(CancellationToken ct) {
    if (_storage.Exists(AuthFile)) {
        try {
            const std::string text = Convert::ToString(co_await _storage.ReadStream(AuthFile, ct));
            const auto stored = JsonApi::Deserialize<LegacyAuthStoredData>(text);
            // Thrown to reach the handler below, so that an empty document is reported like an
            // unreadable one.
            if (!stored)
                throw FormatException("The file holds no document.");
            if (stored->legacyAuthUser)
                co_return IdentityOf(*stored);
            EngineLog::Error("[LegacyAuthMigrationStorage] Corrupted legacy auth file");
            co_return {};
        } catch (const std::exception&) {
            // The failure ends here. A handler cannot contain co_await, so control falls out to
            // the shared Yield and the empty answer.
            FirebaseCrashlyticsWrapper::LogTarnoxException("[LegacyAuthMigrationStorage] Cannot load local storage.",
                                                           std::current_exception());
        }
    }
    // No answer comes before the caller has awaited, file or none.
    co_await Yield();
    co_return {};
}

Task<> LegacyAuthMigrationStorage::Clear(CancellationToken ct) {
    if (_storage.Exists(AuthFile))
        co_await _storage.Delete(AuthFile, ct);
    else
        co_await Yield();
}

VORN_REFLECT(LegacyAuthLink) {
    FIELDS(id, type);
}
VORN_REFLECT(LegacyAuthUser) {
    FIELDS(id, links);
}
VORN_REFLECT(LegacyAuthRefreshToken) {
    FIELD(Data);
}
VORN_REFLECT(LegacyAuthIdentityToken) {
    FIELDS(Data, IsValid, TimeToLive);
}
VORN_REFLECT(LegacyAuthState) {
    FIELD(legacyAuthUser, SerializedAs("User"));
    FIELD(legacyAuthRefresh, SerializedAs("Refresh"));
    FIELD(legacyAuthIdentity, SerializedAs("Identity"));
}
// The names in SerializedAs are keys of files that older versions wrote, so they must stay as they
// are even when a member is renamed.
VORN_REFLECT(LegacyAuthStoredData) {
    FIELD(legacyAuthUser, SerializedAs("User"));
    FIELD(legacyAuthRefreshToken, SerializedAs("RefreshToken"));
    FIELD(legacyAuthIdentityToken, SerializedAs("IdentityToken"));
    FIELD(Expiration);
}

} // namespace VORN::Tarnox
