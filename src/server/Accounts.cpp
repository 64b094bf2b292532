// The account service: users, their tokens, and their links to accounts at the sign-in providers.

#include "server/Accounts.h"

#include "core/DateTime.h"
#include "core/Digest.h"
#include "core/EngineLog.h"
#include "core/Text.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <ostream>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VORN::Server {
namespace {

using Json = nlohmann::json;

// Clients are told 3600 seconds, while the stored expiry lies 3660 seconds ahead, the grace
// included.
constexpr int64_t IdentityTokenSeconds = 3600;
/// Clients go on using a token for a moment after its expiry.
constexpr int64_t GraceSeconds = 60;
/// How many answers to refreshes with one token stay good at once: the game sends up to four requests together.
constexpr int64_t MostOverlappingRefreshes = 4;
/// Identity tokens of one session that stay good together, the newest: an install uses the last it was given, and
/// its requests under way the few before. So refreshing again and again fills no disk.
constexpr int64_t MostIdentityTokensPerSession = 8;
/// Sessions of one account, one an install that signed in; a login beyond them ends the one refreshed least lately.
constexpr int64_t MostSessionsPerUser = 32;

// A local static, built on first use: `PersonalData` objects at namespace scope register
// themselves during static initialization, whose order across source files is not fixed.
std::vector<const PersonalData*>& AllPersonalData() {
    static std::vector<const PersonalData*> all;
    return all;
}

int64_t Now() {
    return DateTime::UtcNow().ToUnixSeconds();
}

// Turns the route's provider and the body's credential into a provider account. Play sends its
// credential as `authcode`, Facebook as `token`. A credential longer than 2048 bytes is never
// redeemed, and gets the same 400 as one that the provider does not accept.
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

// Name and picture change together: an account without a name leaves both as they were, even if it
// has a picture.
void AdoptNameAndPicture(Database& db, const std::string& user, const ProviderAccount& account) {
    if (!account.Name.empty())
        db.Execute("UPDATE users SET name = ?, picture = ? WHERE id = ?", {account.Name, account.Picture, user});
}

Json DescribeUser(Database& db, const std::string& user) {
    const auto row = db.QueryOne("SELECT name, picture FROM users WHERE id = ?", {user});
    if (!row)
        throw HttpError(404, "There is no such user.");
    // A column that is NULL becomes a JSON null, so that a client can tell a name never set from
    // an empty one.
    const auto cell = [&](size_t column) { return row->IsNull(column) ? Json() : Json(row->Text(column)); };
    Json links = Json::array();
    for (const Row& link : db.Query("SELECT provider, id FROM links WHERE user = ? ORDER BY provider", {user}))
        links.push_back({{"type", link.Text(0)}, {"id", link.Text(1)}});
    return {{"id", user}, {"name", cell(0)}, {"picture", cell(1)}, {"links", links}};
}

/// Issues an identity token for a session. Earlier ones stay good until they expire, since a client's requests overlap.
Response StateOf(Database& db, const std::string& user, const std::string& session,
                 const Json& refreshToken = nullptr) {
    const std::string token = NewToken();
    // Clears the expired tokens of all users, so each issue of a token also does the housekeeping.
    db.Execute("DELETE FROM session_identity_tokens WHERE expires < ?", {Now()});
    db.Execute("INSERT INTO session_identity_tokens VALUES (?, ?, ?, ?)",
               {TokenHash(token), user, session, Now() + IdentityTokenSeconds + GraceSeconds});
    // The new row has the highest rowid, so it is always among those kept. When a session's ninth
    // token is issued, its first goes, even if it has not expired.
    db.Execute("DELETE FROM session_identity_tokens WHERE user = ? AND session = ? AND rowid NOT IN "
               "(SELECT rowid FROM session_identity_tokens WHERE user = ? AND session = ? ORDER BY rowid DESC LIMIT ?)",
               {user, session, user, session, MostIdentityTokensPerSession});
    return Response::Json({{"idToken", token},
                           {"idTokenTtl", IdentityTokenSeconds},
                           {"refreshToken", refreshToken},
                           {"user", DescribeUser(db, user)}});
}

/// A register or a login starts a session: an install's own chain of refresh tokens, and the identity tokens that
/// they give.
Response SignIn(Database& db, const std::string& user) {
    const std::string session = ToHex(SecureRandomBytes(12));
    const std::string refreshToken = NewToken();
    // The parent is NULL because no earlier token gave this one, so its first use has nothing to
    // retire.
    db.Execute("INSERT INTO session_refresh_tokens VALUES (?, ?, ?, NULL)", {TokenHash(refreshToken), user, session});
    // A session's highest rowid belongs to its newest refresh token, so this order ranks sessions
    // by their last sign-in or refresh. In SQLite, LIMIT -1 means no limit, and is there because
    // OFFSET needs a LIMIT. With 33 sessions the offset skips the newest 32 and gives the one left
    // over; the session just begun ranks first and is never ended.
    for (const Row& stale : db.Query("SELECT session FROM session_refresh_tokens WHERE user = ? GROUP BY session "
                                     "ORDER BY MAX(rowid) DESC LIMIT -1 OFFSET ?",
                                     {user, MostSessionsPerUser})) {
        db.Execute("DELETE FROM session_refresh_tokens WHERE user = ? AND session = ?", {user, stale.Text(0)});
        db.Execute("DELETE FROM session_identity_tokens WHERE user = ? AND session = ?", {user, stale.Text(0)});
    }
    return StateOf(db, user, session, refreshToken);
}

/// The registrations of the last ten minutes, by address.
class Registrations {
public:
    static constexpr size_t PerAddress = 100;
    static constexpr std::chrono::minutes Window{10};

    // Gives 0 and counts the registration, or gives the seconds to wait and counts nothing.
    // Refused tries therefore do not lengthen the wait.
    int64_t Start(const std::string& address) {
        const std::scoped_lock lock(_mutex);
        const auto now = Clock::now();
        if (_made.size() > MostKept)
            std::erase_if(_made, [&](const auto& entry) { return entry.second.Times.back() + Window <= now; });
        Made& made = _made[address];
        // Times are added at the back under the lock, from a clock that never runs backwards, so
        // the outdated ones are all at the front.
        while (!made.Times.empty() && made.Times.front() + Window <= now)
            made.Times.pop_front();
        if (made.Times.size() < PerAddress) {
            made.Times.push_back(now);
            made.Logged = false;
            return 0;
        }
        // Logs only the first refusal of a run; the next registration that is let through resets
        // the flag.
        if (!std::exchange(made.Logged, true))
            EngineLog::Warning(fmt::format(
                "server: {} registrations in ten minutes from {}; more are refused for a while", PerAddress, address));
        // A place comes free when the oldest registration leaves the window. If that one was made
        // 570.2 seconds ago, 29.8 remain, which round up to 30, so a client that waits as told
        // does not come back too early. The result must not be 0, which would mean permission.
        return std::max<int64_t>(1, std::chrono::ceil<std::chrono::seconds>(made.Times.front() + Window - now).count());
    }

    // Removes the newest time, whichever request added it, since only the number within the window
    // matters. Call it only after a `Start` that gave 0, because a refusal added nothing.
    void Withdraw(const std::string& address) {
        const std::scoped_lock lock(_mutex);
        if (const auto found = _made.find(address); found != _made.end() && !found->second.Times.empty())
            found->second.Times.pop_back();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr size_t MostKept = 10'000;

    struct Made {
        std::deque<Clock::time_point> Times; ///< Oldest first, within the window.
        bool Logged = false;
    };

    std::mutex _mutex;
    std::unordered_map<std::string, Made> _made;
};

Registrations registrations;

// The limit is checked before anything is written, so a refused registration leaves no user
// behind. Name and picture stay NULL until a provider account supplies them.
Response Register(const Request& request) {
    if (const int64_t wait = StartRegistration(request.Address); wait > 0)
        return TooManyTries("There were too many registrations.", wait);
    const std::string user = ToHex(SecureRandomBytes(12));
    request.Db.Execute("INSERT INTO users (id) VALUES (?)", {user});
    return SignIn(request.Db, user);
}

/// Each refresh gives the next refresh token of the session. One that was used stays good only until the install shows
/// that it holds the next one, by using it, so that neither overlapping refreshes nor a lost answer lock an install
/// out; from then on it answers as an unknown one, and so do the others that it gave.
Response Refresh(const Request& request) {
    Database& db = request.Db;
    const std::string hash = TokenHash(request.Json().at("refreshToken").get<std::string>());
    const auto row = db.QueryOne("SELECT user, session, parent FROM session_refresh_tokens WHERE hash = ?", {hash});
    if (!row)
        throw HttpError(400, "The refresh token is not valid.");
    // A parent here means that this token is used for the first time. Say A gave B and C, and B
    // comes in: the install has shown that it holds B, so A and C are deleted and B loses its
    // parent. Until then A can be used again, which is what helps an install that never received
    // the answer with B.
    if (!row->IsNull(2)) {
        const std::string parent = row->Text(2);
        db.Execute("DELETE FROM session_refresh_tokens WHERE hash = ? OR (parent = ? AND hash != ?)",
                   {parent, parent, hash});
        // With its parent cleared, a repeated use of this token skips the retirement and simply
        // gives another successor.
        db.Execute("UPDATE session_refresh_tokens SET parent = NULL WHERE hash = ?", {hash});
    }
    // As many as the game's requests that may overlap; an older one, which no install can still be waiting for, ends.
    db.Execute("DELETE FROM session_refresh_tokens WHERE parent = ? AND rowid NOT IN "
               "(SELECT rowid FROM session_refresh_tokens WHERE parent = ? ORDER BY rowid DESC LIMIT ?)",
               {hash, hash, MostOverlappingRefreshes - 1});
    // At most three successors are left at this point, so the new one makes four. If a token gave
    // B, C, D and E, a fifth refresh with it has just ended B.
    const std::string next = NewToken();
    db.Execute("INSERT INTO session_refresh_tokens VALUES (?, ?, ?, ?)",
               {TokenHash(next), row->Text(0), row->Text(1), hash});
    return StateOf(db, row->Text(0), row->Text(1), next);
}

struct SignedIn {
    std::string User;
    std::string Session;
};

// The stored expiry already includes the grace, so it is compared with the present time as it
// stands. A token is still good in the very second of its expiry.
std::optional<Row> SessionOf(const Request& request) {
    return request.Db.QueryOne("SELECT user, session FROM session_identity_tokens WHERE hash = ? AND expires >= ?",
                               {TokenHash(request.BearerToken()), Now()});
}

SignedIn SignedInBy(const Request& request) {
    const auto row = SessionOf(request);
    if (!row)
        throw HttpError(401, "The identity token is not valid.");
    return {row->Text(0), row->Text(1)};
}

Response WhoAmI(const Request& request) {
    return Response::Json({{"user", DescribeUser(request.Db, Authenticate(request))}});
}

// Needs no bearer token, as the provider's credential shows who it is. It makes no user: an
// account that was never connected gets a 404. Each login starts a new session and leaves the
// user's others running, up to the limit in `SignIn`.
Response Login(const Request& request) {
    const ProviderAccount account = ProviderAccountOf(request);
    const auto user = OwnerOf(request.Db, account);
    if (!user)
        throw HttpError(404, "No user is linked to that account.");
    AdoptNameAndPicture(request.Db, *user, account);
    return SignIn(request.Db, *user);
}

Response Connect(const Request& request) {
    // The bearer token is checked before the credential is redeemed, so that a request without a
    // good one does not use up a Play code, which works only once.
    const auto [user, session] = SignedInBy(request);
    const ProviderAccount account = ProviderAccountOf(request);
    if (const auto owner = OwnerOf(request.Db, account); owner && owner != user)
        throw HttpError(409, "That account is linked to another user.");
    // The insert is ignored in two cases, and both answer 412: this very account is already linked
    // to the user, or the user has another account at the same provider, which the UNIQUE
    // constraint rules out.
    if (request.Db.Execute("INSERT OR IGNORE INTO links VALUES (?, ?, ?)", {account.Provider, account.Id, user}) == 0)
        throw HttpError(412, "The user is already linked to that provider.");
    AdoptNameAndPicture(request.Db, user, account);
    // The answer's `refreshToken` is null here: the session goes on with the refresh token that
    // the install already holds.
    return StateOf(request.Db, user, session);
}

Response Disconnect(const Request& request) {
    const auto [user, session] = SignedInBy(request);
    // The provider's name needs no check of its own, since an unknown one matches no link and gets
    // the 400. The name and picture taken from the account stay with the user.
    if (request.Db.Execute("DELETE FROM links WHERE user = ? AND provider = ?", {user, request.Param("provider")}) == 0)
        throw HttpError(400, "The user is not linked to that provider.");
    return StateOf(request.Db, user, session);
}

// The script can run again on a database that already has these tables. Old rows are copied and
// then deleted, so a second run finds none to move. An old refresh token's hash doubles as its
// session id, which keeps those sessions apart. In `links`, the primary key gives an account one
// user at most, and the UNIQUE constraint gives a user one account at each provider; `Connect`
// relies on both.
const RouteFamily accounts("api", R"(
    CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, name TEXT, picture TEXT);
    CREATE TABLE IF NOT EXISTS session_refresh_tokens (hash TEXT PRIMARY KEY, user TEXT NOT NULL, session TEXT NOT NULL,
                                                       parent TEXT);
    CREATE INDEX IF NOT EXISTS session_refresh_tokens_by_parent ON session_refresh_tokens (parent);
    CREATE INDEX IF NOT EXISTS session_refresh_tokens_by_user ON session_refresh_tokens (user);
    CREATE TABLE IF NOT EXISTS session_identity_tokens (hash TEXT PRIMARY KEY, user TEXT NOT NULL, session TEXT,
                                                        expires INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS session_identity_tokens_by_expiry ON session_identity_tokens (expires);
    CREATE INDEX IF NOT EXISTS session_identity_tokens_by_user ON session_identity_tokens (user);
    CREATE TABLE IF NOT EXISTS links (provider TEXT, id TEXT, user TEXT NOT NULL,
                                      PRIMARY KEY (provider, id), UNIQUE (user, provider));

    -- A folder of an earlier server kept one refresh token for each install, and identity tokens without a session:
    -- each such refresh token starts a session of its own.
    CREATE TABLE IF NOT EXISTS refresh_tokens (hash TEXT PRIMARY KEY, user TEXT NOT NULL);
    INSERT OR IGNORE INTO session_refresh_tokens SELECT hash, user, hash, NULL FROM refresh_tokens;
    DELETE FROM refresh_tokens;
    CREATE TABLE IF NOT EXISTS identity_tokens (hash TEXT PRIMARY KEY, user TEXT NOT NULL, expires INTEGER NOT NULL);
    INSERT OR IGNORE INTO session_identity_tokens SELECT hash, user, NULL, expires FROM identity_tokens;
    DELETE FROM identity_tokens;
)",
                           {
                               {"POST", "/v2.0/auth/register", &Register},
                               {"POST", "/v2.0/auth/refresh", &Refresh, Writes, FromAnyone},
                               {"POST", "/v2.0/auth/whoami", &WhoAmI, OnlyReads},
                               {"POST", "/v2.0/auth/{provider}/login", &Login, Writes, FromAnyone},
                               {"POST", "/v2.0/auth/{provider}/connect", &Connect, Writes, FromSignedIn},
                               {"POST", "/v2.0/auth/{provider}/disconnect", &Disconnect},
                           });

// The bare id outlasts an erasure, and so does the session that asked for it (see `EndOtherSessions`).
const PersonalData accountData("account", &DescribeUser, [](Database& db, const std::string& user) {
    // The row is emptied, not deleted, so `DescribeUser` still finds the user and does not answer
    // 404.
    db.Execute("UPDATE users SET name = NULL, picture = NULL WHERE id = ?", {user});
    // Comes before the links are deleted, since it deals with the accounts that are linked to the
    // user.
    ForgetProviderAccounts(db, user);
    db.Execute("DELETE FROM links WHERE user = ?", {user});
});

} // namespace

int64_t StartRegistration(const std::string& address) {
    return registrations.Start(address);
}

void WithdrawRegistration(const std::string& address) {
    registrations.Withdraw(address);
}

Response TooManyTries(std::string message, int64_t wait) {
    Response refused = Refusal(429, std::move(message));
    refused.Headers["Retry-After"] = std::to_string(wait);
    return refused;
}

std::string Authenticate(const Request& request) {
    return SignedInBy(request).User;
}

// Runs the same query as `SignedInBy`, but reports an unknown or expired token as false and not as
// a 401.
bool IsSignedIn(const Request& request) {
    return SessionOf(request).has_value();
}

void EndOtherSessions(const Request& request, const std::string& user) {
    const SignedIn signedIn = SignedInBy(request);
    request.Db.Execute("DELETE FROM session_refresh_tokens WHERE user = ? AND session != ?", {user, signedIn.Session});
    // Identity tokens taken over from the old table have a NULL session. In SQL a comparison with
    // NULL is never true, so without the first test those tokens would outlive this call.
    request.Db.Execute("DELETE FROM session_identity_tokens WHERE user = ? AND (session IS NULL OR session != ?)",
                       {user, signedIn.Session});
}

std::string NewToken() {
    return ToBase64Url(SecureRandomBytes(32));
}

// The same token must always give the same hash, because rows are found by it; a salt for each
// token would prevent that. Changing the hash or its encoding would make every stored token
// unknown.
std::string TokenHash(std::string_view token) {
    return ToHex(Sha256(token));
}

// The registry keeps the bare pointer and never drops it, so an instance must stay in place until
// the process ends. Adding takes no lock, which suits objects made during static initialization.
PersonalData::PersonalData(std::string name, Exporter exporter, Eraser eraser)
    : _name(std::move(name)), _export(exporter), _erase(eraser) {
    AllPersonalData().push_back(this);
}

// Names must be unique: here a second family of the same name would replace the first, while
// `WriteAll` would write both.
nlohmann::json PersonalData::ExportAll(Database& db, const std::string& user) {
    Json all = Json::object();
    for (const PersonalData* data : AllPersonalData())
        all[data->_name] = data->_export(db, user);
    return all;
}

void PersonalData::WriteAll(Database& db, const std::string& user, std::ostream& out) {
    // In the order of an object's members, as `ExportAll`'s document is written.
    std::vector<const PersonalData*> all = AllPersonalData();
    // Sorts a copy of the list, so the registry keeps its own order.
    std::ranges::sort(all, {}, &PersonalData::_name);
    out << '{';
    // Each part goes out before the next is exported. Text that is not valid UTF-8 gets
    // replacement characters, because the default handling throws, and that would break off a
    // document already partly written.
    for (size_t index = 0; index < all.size(); ++index)
        out << (index == 0 ? "" : ",") << Json(all[index]->_name).dump() << ':'
            << all[index]->_export(db, user).dump(-1, ' ', false, Json::error_handler_t::replace);
    out << '}';
}

// Runs in the order of registration, which is not fixed between source files, so no eraser may
// count on another family's having run before it.
void PersonalData::EraseAll(Database& db, const std::string& user) {
    for (const PersonalData* data : AllPersonalData())
        data->_erase(db, user);
}

} // namespace VORN::Server
