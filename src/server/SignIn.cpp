// The sign-in providers' side: their accounts, the access tokens that they issue and the one-time codes by which a
// game proves to the account service who signed in.

#include "core/DateTime.h"
#include "core/Digest.h"
#include "core/EngineLog.h"
#include "core/Text.h"
#include "server/Accounts.h"
#include "server/Connections.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <semaphore>
#include <thread>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

namespace VORN::Server {
namespace {

using Json = nlohmann::json;

constexpr size_t LongestName = 32;
constexpr size_t ShortestPassword = 8;
constexpr size_t LongestPassword = 256;
constexpr int PasswordRounds = 100'000;
/// How long a one-time code may wait for its first use.
constexpr int64_t CodeSeconds = 600;
constexpr int64_t MostCodesPerAccount = 4;

int64_t Now() {
    return DateTime::UtcNow().ToUnixSeconds();
}

void CheckProvider(const std::string& provider) {
    if (provider != "facebook" && provider != "play")
        throw HttpError(400, "The provider is not supported.");
}

/// One to 32 characters of valid UTF-8, none of them a control character.
bool IsGoodName(std::string_view name) {
    size_t count = 0;
    for (size_t position = 0; position < name.size(); ++count) {
        const size_t start = position;
        const char32_t codePoint = NextCodePoint(name, position);
        if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0) || codePoint == 0xFFFD || position == start)
            return false;
    }
    return count >= 1 && count <= LongestName;
}

/// A hash keeps a core busy for about a tenth of a second. A quarter of the cores at most do it at once, so that
/// sign-ins, even many at once, leave the others to the other players' requests.
const unsigned HashingSlots = std::max(1u, std::thread::hardware_concurrency() / 4);
std::counting_semaphore<> hashing(HashingSlots);

/// How long a sign-in waits for its turn to hash, beside the workers, before it is told to come back: long enough that
/// a storm of sign-ins keeps its clients waiting rather than asking again and again, short enough that the game is
/// answered within its deadline.
constexpr std::chrono::seconds LongestHashWait{5};
/// What a sign-in that was turned away is told to wait, in seconds.
constexpr int64_t BusyRetrySeconds = 5;

/// None when the sign-in was turned away: too many wait already, or its turn did not come in time. The wait and the
/// hash hold no worker, so that a storm of sign-ins holds up no other request.
std::optional<std::string> PasswordHash(std::string_view password, std::string_view salt) {
    std::optional<std::string> hashed;
    Connections::AsideFromWorkers([&] {
        if (!hashing.try_acquire_for(LongestHashWait))
            return;
        const struct Release {
            ~Release() { hashing.release(); }
        } release;
        unsigned char hash[32];
        if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                              reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                              PasswordRounds, EVP_sha256(), sizeof hash, hash) != 1)
            throw Exception("The password could not be hashed.");
        hashed = ToHex({reinterpret_cast<const char*>(hash), sizeof hash});
    });
    return hashed;
}

/// Compares in a time that does not depend on where two hashes differ.
bool SameHash(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

/// Failed sign-ins of the last minute, by account and by address. Past a limit the next try is refused before its
/// password is hashed, so that guessing costs the guesser and not the other players. A try counts as failed from its
/// start, so that tries at once cannot pass the limit together. Kept in memory: a restart forgets them. Thread-safe.
class FailedSignIns {
public:
    static constexpr size_t PerAccount = 10;
    /// Higher, as the players of a shared server may all come from one address.
    static constexpr size_t PerAddress = 30;
    static constexpr std::chrono::seconds Window{60};

    /// Seconds until the account, and a try from the address, may come again; 0 when both may now, and the try is
    /// counted.
    int64_t Start(const std::string& account, const std::string& address) {
        const std::scoped_lock lock(_mutex);
        const auto now = Clock::now();
        if (_tries.size() > MostKept)
            std::erase_if(_tries, [&](const auto& entry) { return entry.second.Times.back() + Window <= now; });
        const std::string accountKey = AccountKey(account);
        const std::string addressKey = AddressKey(address);
        const int64_t wait =
            std::max(WaitFor(accountKey, PerAccount, now, "an account"), WaitFor(addressKey, PerAddress, now, address));
        if (wait == 0) {
            _tries[accountKey].Times.push_back(now);
            _tries[addressKey].Times.push_back(now);
        }
        return wait;
    }

    /// The account's tries start afresh, and this one no longer counts for the address.
    void Succeeded(const std::string& account, const std::string& address) {
        const std::scoped_lock lock(_mutex);
        _tries.erase(AccountKey(account));
        Uncount(AddressKey(address));
    }

    /// A try that was turned away before its password was looked at counts neither for the account nor for the
    /// address.
    void Withdrawn(const std::string& account, const std::string& address) {
        const std::scoped_lock lock(_mutex);
        Uncount(AccountKey(account));
        Uncount(AddressKey(address));
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr size_t MostKept = 10'000;

    struct Tries {
        std::deque<Clock::time_point> Times; ///< Oldest first, within the window; never empty.
        bool Logged = false;
    };

    void Uncount(const std::string& key) {
        if (const auto found = _tries.find(key); found != _tries.end()) {
            found->second.Times.pop_back();
            if (found->second.Times.empty())
                _tries.erase(found);
        }
    }

    static std::string AccountKey(const std::string& account) { return "account " + account; }
    static std::string AddressKey(const std::string& address) { return "address " + address; }

    /// Logs the first refusal of a run of them, naming `whose` tries they are.
    int64_t WaitFor(const std::string& key, size_t limit, Clock::time_point now, const std::string& whose) {
        const auto found = _tries.find(key);
        if (found == _tries.end())
            return 0;
        std::deque<Clock::time_point>& times = found->second.Times;
        while (!times.empty() && times.front() + Window <= now)
            times.pop_front();
        if (times.empty()) {
            _tries.erase(found);
            return 0;
        }
        if (times.size() < limit)
            return 0;
        if (!std::exchange(found->second.Logged, true))
            EngineLog::Warning(fmt::format(
                "server: {} failed sign-ins in a minute for {}; more are refused for a while", limit, whose));
        return std::max<int64_t>(1, std::chrono::ceil<std::chrono::seconds>(times.front() + Window - now).count());
    }

    std::mutex _mutex;
    std::unordered_map<std::string, Tries> _tries;
};

FailedSignIns failedSignIns;

std::string IssueToken(Database& db, const std::string& provider, const std::string& account) {
    const std::string token = NewToken();
    db.Execute("INSERT INTO signin_tokens VALUES (?, ?, ?)", {TokenHash(token), provider, account});
    return token;
}

/// Signs in, and makes the account when the name is new to that provider. The password is hashed outside any
/// transaction, as it takes as long as many writes, and what it was compared with is checked again when the token is
/// stored.
Response SignIn(const Request& request) {
    const std::string& provider = request.Param("provider");
    CheckProvider(provider);
    const Json& body = request.Json();
    const auto name = body.at("name").get<std::string>();
    const auto password = body.at("password").get<std::string>();
    if (!IsGoodName(name))
        throw HttpError(400, "A name has 1 to 32 printable characters.");
    if (password.size() < ShortestPassword || password.size() > LongestPassword)
        throw HttpError(400, "A password has 8 to 256 characters.");
    const std::string account = provider + "/" + name;
    if (const int64_t wait = failedSignIns.Start(account, request.Address); wait > 0)
        return TooManyTries("There were too many failed sign-ins.", wait);

    constexpr Database::Sql Find = "SELECT id, salt, hash FROM signin_accounts WHERE provider = ? AND name = ?";
    // Only an account made or erased meanwhile under the same name takes another turn.
    for (int turn = 0; turn < 3; ++turn) {
        std::optional<Row> known;
        request.Transact(Database::Access::Reads, [&](Database& db) { known = db.QueryOne(Find, {provider, name}); });
        if (const int64_t wait = known ? 0 : StartRegistration(request.Address); wait > 0) {
            failedSignIns.Succeeded(account, request.Address); // Not a guess: its tries stay as they were.
            return TooManyTries("There were too many registrations.", wait);
        }
        std::string id = known ? known->Text(0) : ToHex(SecureRandomBytes(8));
        const std::string salt = known ? known->Text(1) : SecureRandomBytes(16);
        const std::optional<std::string> hashed = PasswordHash(password, salt);
        if (!hashed) {
            failedSignIns.Withdrawn(account, request.Address);
            if (!known)
                WithdrawRegistration(request.Address);
            Response busy = Refusal(503, "Too many sign-ins are under way; try again shortly.");
            busy.Headers["Retry-After"] = std::to_string(BusyRetrySeconds);
            return busy;
        }
        const std::string& hash = *hashed;
        if (known && !SameHash(hash, known->Text(2)))
            throw HttpError(401, "The name or the password is wrong.");
        std::string token;
        request.Transact(Database::Access::Writes, [&](Database& db) {
            const auto now = db.QueryOne(Find, {provider, name});
            if (known ? !now || now->Text(0) != id || now->Text(2) != known->Text(2) : now.has_value())
                return;
            if (!known)
                db.Execute("INSERT INTO signin_accounts VALUES (?, ?, ?, ?, ?)", {provider, name, id, salt, hash});
            token = IssueToken(db, provider, id);
        });
        if (token.empty())
            continue;
        failedSignIns.Succeeded(account, request.Address);
        if (provider == "facebook")
            return Response::Json({{"userId", id}, {"accessToken", token}, {"name", name}});
        return Response::Json({{"playerId", id}, {"name", name}, {"token", token}});
    }
    throw HttpError(409, "The account changed during the sign-in.");
}

/// A signed-in player of Play Games asks for a code to hand to a game's server.
Response NewPlayCode(const Request& request) {
    const auto token = request.Json().at("token").get<std::string>();
    const auto row = request.Db.QueryOne("SELECT account FROM signin_tokens WHERE hash = ? AND provider = 'play'",
                                         {TokenHash(token)});
    if (!row)
        throw HttpError(401, "The sign-in token is not valid.");
    const std::string code = NewToken();
    request.Db.Execute("DELETE FROM play_codes WHERE created < ?", {Now() - CodeSeconds});
    request.Db.Execute("INSERT INTO play_codes VALUES (?, ?, ?)", {TokenHash(code), row->Text(0), Now()});
    // The newest few of an account's codes stay good, so that asking again and again fills no disk.
    request.Db.Execute("DELETE FROM play_codes WHERE account = ? AND rowid NOT IN "
                       "(SELECT rowid FROM play_codes WHERE account = ? ORDER BY rowid DESC LIMIT ?)",
                       {row->Text(0), row->Text(0), MostCodesPerAccount});
    return Response::Json({{"code", code}});
}

const RouteFamily signIn("signin", R"(
    CREATE TABLE IF NOT EXISTS signin_accounts (provider TEXT, name TEXT, id TEXT NOT NULL UNIQUE, salt BLOB NOT NULL,
                                                hash TEXT NOT NULL, PRIMARY KEY (provider, name));
    CREATE TABLE IF NOT EXISTS signin_tokens (hash TEXT PRIMARY KEY, provider TEXT NOT NULL, account TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS play_codes (hash TEXT PRIMARY KEY, account TEXT NOT NULL, created INTEGER NOT NULL);
)",
                         {
                             {"POST", "/v1.0/play/code", &NewPlayCode, Writes, FromAnyone},
                             {"POST", "/v1.0/{provider}", &SignIn, Transacts, FromAnyone},
                         });

// What a user has at the providers: the accounts linked to the user.
const PersonalData signInData(
    "signin",
    [](Database& db, const std::string& user) {
        Json accounts = Json::array();
        for (const Row& row : db.Query("SELECT a.provider, a.id, a.name FROM signin_accounts a JOIN links l "
                                       "ON l.provider = a.provider AND l.id = a.id WHERE l.user = ? ORDER BY 1",
                                       {user}))
            accounts.push_back({{"provider", row.Text(0)}, {"id", row.Text(1)}, {"name", row.Text(2)}});
        return accounts;
    },
    // The account family erases them before it drops the links.
    [](Database&, const std::string&) {});

} // namespace

void ForgetProviderAccounts(Database& db, const std::string& user) {
    db.Execute("DELETE FROM signin_tokens WHERE account IN (SELECT id FROM links WHERE user = ?)", {user});
    db.Execute("DELETE FROM play_codes WHERE account IN (SELECT id FROM links WHERE user = ?)", {user});
    db.Execute("DELETE FROM signin_accounts WHERE id IN (SELECT id FROM links WHERE user = ?)", {user});
}

std::optional<ProviderAccount> RedeemProviderCredential(Database& db, const std::string& provider,
                                                        const std::string& credential) {
    const std::string hash = TokenHash(credential);
    std::optional<Row> row;
    if (provider == "facebook") {
        row = db.QueryOne("SELECT a.id, a.name FROM signin_tokens t JOIN signin_accounts a ON a.id = t.account "
                          "WHERE t.hash = ? AND t.provider = 'facebook'",
                          {hash});
    } else if (provider == "play") {
        row = db.QueryOne("SELECT a.id, a.name FROM play_codes c JOIN signin_accounts a ON a.id = c.account "
                          "WHERE c.hash = ? AND c.created >= ?",
                          {hash, Now() - CodeSeconds});
        db.Execute("DELETE FROM play_codes WHERE hash = ?", {hash});
    }
    if (!row)
        return std::nullopt;
    return ProviderAccount{provider, row->Text(0), row->Text(1), {}};
}

} // namespace VORN::Server
