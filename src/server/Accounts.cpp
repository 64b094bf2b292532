// The account service: users, their tokens, and their links to accounts at the sign-in providers.

#include "server/Accounts.h"

#include "core/DateTime.h"
#include "core/Digest.h"
#include "core/Text.h"

#include <nlohmann/json.hpp>

namespace VORN::Server {
namespace {

using Json = nlohmann::json;

constexpr int64_t IdentityTokenSeconds = 3600;
/// Clients go on using a token for a moment after its expiry.
constexpr int64_t GraceSeconds = 60;

std::vector<const PersonalData*>& AllPersonalData() {
    static std::vector<const PersonalData*> all;
    return all;
}

int64_t Now() {
    return DateTime::UtcNow().ToUnixSeconds();
}

ProviderAccount ProviderAccountOf(const Request& request) {
    const std::string& provider = request.Param("provider");
    if (provider != "facebook" && provider != "play")
        throw HttpError(400, "The provider is not supported.");
    constexpr size_t LongestCredential = 2048;
    const auto credential = request.Json().at(provider == "play" ? "authcode" : "token").get<std::string>();
    const auto account = credential.size() <= LongestCredential
                             ? RedeemProviderCredential(request.Db, provider, credential)
                             : std::nullopt;
    if (!account)
        throw HttpError(400, "The credentials are not valid.");
    return *account;
}

std::optional<std::string> OwnerOf(Database& db, const ProviderAccount& account) {
    const auto link =
        db.QueryOne("SELECT user FROM links WHERE provider = ? AND id = ?", {account.Provider, account.Id});
    return link ? std::optional(link->Text(0)) : std::nullopt;
}

void AdoptNameAndPicture(Database& db, const std::string& user, const ProviderAccount& account) {
    if (!account.Name.empty())
        db.Execute("UPDATE users SET name = ?, picture = ? WHERE id = ?", {account.Name, account.Picture, user});
}

Json DescribeUser(Database& db, const std::string& user) {
    const auto row = db.QueryOne("SELECT name, picture FROM users WHERE id = ?", {user});
    if (!row)
        throw HttpError(404, "There is no such user.");
    const auto cell = [&](size_t column) { return row->IsNull(column) ? Json() : Json(row->Text(column)); };
    Json links = Json::array();
    for (const Row& link : db.Query("SELECT provider, id FROM links WHERE user = ? ORDER BY provider", {user}))
        links.push_back({{"type", link.Text(0)}, {"id", link.Text(1)}});
    return {{"id", user}, {"name", cell(0)}, {"picture", cell(1)}, {"links", links}};
}

/// Issues an identity token. Earlier ones stay good until they expire, since a client's requests overlap.
Response StateOf(Database& db, const std::string& user, const Json& refreshToken = nullptr) {
    const std::string token = NewToken();
    db.Execute("DELETE FROM identity_tokens WHERE expires < ?", {Now()});
    db.Execute("INSERT INTO identity_tokens VALUES (?, ?, ?)",
               {TokenHash(token), user, Now() + IdentityTokenSeconds + GraceSeconds});
    return Response::Json({{"idToken", token},
                           {"idTokenTtl", IdentityTokenSeconds},
                           {"refreshToken", refreshToken},
                           {"user", DescribeUser(db, user)}});
}

/// Each install has a refresh token of its own, which never changes.
Response SignIn(Database& db, const std::string& user) {
    const std::string refreshToken = NewToken();
    db.Execute("INSERT INTO refresh_tokens VALUES (?, ?)", {TokenHash(refreshToken), user});
    return StateOf(db, user, refreshToken);
}

Response Register(const Request& request) {
    const std::string user = ToHex(SecureRandomBytes(12));
    request.Db.Execute("INSERT INTO users (id) VALUES (?)", {user});
    return SignIn(request.Db, user);
}

Response Refresh(const Request& request) {
    const auto token = request.Json().at("refreshToken").get<std::string>();
    const auto row = request.Db.QueryOne("SELECT user FROM refresh_tokens WHERE hash = ?", {TokenHash(token)});
    if (!row)
        throw HttpError(400, "The refresh token is not valid.");
    return StateOf(request.Db, row->Text(0), token);
}

Response WhoAmI(const Request& request) {
    return Response::Json({{"user", DescribeUser(request.Db, Authenticate(request))}});
}

Response Login(const Request& request) {
    const ProviderAccount account = ProviderAccountOf(request);
    const auto user = OwnerOf(request.Db, account);
    if (!user)
        throw HttpError(404, "No user is linked to that account.");
    AdoptNameAndPicture(request.Db, *user, account);
    return SignIn(request.Db, *user);
}

Response Connect(const Request& request) {
    const std::string user = Authenticate(request);
    const ProviderAccount account = ProviderAccountOf(request);
    if (const auto owner = OwnerOf(request.Db, account); owner && owner != user)
        throw HttpError(409, "That account is linked to another user.");
    if (request.Db.Execute("INSERT OR IGNORE INTO links VALUES (?, ?, ?)", {account.Provider, account.Id, user}) == 0)
        throw HttpError(412, "The user is already linked to that provider.");
    AdoptNameAndPicture(request.Db, user, account);
    return StateOf(request.Db, user);
}

Response Disconnect(const Request& request) {
    const std::string user = Authenticate(request);
    if (request.Db.Execute("DELETE FROM links WHERE user = ? AND provider = ?", {user, request.Param("provider")}) == 0)
        throw HttpError(400, "The user is not linked to that provider.");
    return StateOf(request.Db, user);
}

const RouteFamily accounts("api", R"(
    CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, name TEXT, picture TEXT);
    CREATE TABLE IF NOT EXISTS refresh_tokens (hash TEXT PRIMARY KEY, user TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS identity_tokens (hash TEXT PRIMARY KEY, user TEXT NOT NULL, expires INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS identity_tokens_by_expiry ON identity_tokens (expires);
    CREATE TABLE IF NOT EXISTS links (provider TEXT, id TEXT, user TEXT NOT NULL,
                                      PRIMARY KEY (provider, id), UNIQUE (user, provider));
)",
                           {
                               {"POST", "/v2.0/auth/register", &Register},
                               {"POST", "/v2.0/auth/refresh", &Refresh},
                               {"POST", "/v2.0/auth/whoami", &WhoAmI, OnlyReads},
                               {"POST", "/v2.0/auth/{provider}/login", &Login},
                               {"POST", "/v2.0/auth/{provider}/connect", &Connect},
                               {"POST", "/v2.0/auth/{provider}/disconnect", &Disconnect},
                           });

// The bare id and its tokens outlast an erasure, so that the device can still learn that it is done.
const PersonalData accountData("account", &DescribeUser, [](Database& db, const std::string& user) {
    db.Execute("UPDATE users SET name = NULL, picture = NULL WHERE id = ?", {user});
    ForgetProviderAccounts(db, user);
    db.Execute("DELETE FROM links WHERE user = ?", {user});
});

} // namespace

std::string Authenticate(const Request& request) {
    const auto row = request.Db.QueryOne("SELECT user FROM identity_tokens WHERE hash = ? AND expires >= ?",
                                         {TokenHash(request.BearerToken()), Now()});
    if (!row)
        throw HttpError(401, "The identity token is not valid.");
    return row->Text(0);
}

std::string NewToken() {
    return ToBase64Url(SecureRandomBytes(32));
}

std::string TokenHash(std::string_view token) {
    return ToHex(Sha256(token));
}

PersonalData::PersonalData(std::string name, Exporter exporter, Eraser eraser)
    : _name(std::move(name)), _export(exporter), _erase(eraser) {
    AllPersonalData().push_back(this);
}

nlohmann::json PersonalData::ExportAll(Database& db, const std::string& user) {
    Json all = Json::object();
    for (const PersonalData* data : AllPersonalData())
        all[data->_name] = data->_export(db, user);
    return all;
}

void PersonalData::EraseAll(Database& db, const std::string& user) {
    for (const PersonalData* data : AllPersonalData())
        data->_erase(db, user);
}

} // namespace VORN::Server
