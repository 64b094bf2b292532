// Promo codes: what the operator offers, and which player redeemed which code.

#include "server/Promo.h"

#include "core/DateTime.h"
#include "server/Accounts.h"
#include "server/RewardText.h"
#include "server/ServerFolder.h"

#include <cctype>

#include <nlohmann/json.hpp>

namespace VORN::Server {
namespace {

using Json = nlohmann::json;

constexpr size_t LongestCode = 64;
/// An attempt's key, as the game makes it: a random id of 16 to 64 letters, digits, '-' or '_'.
constexpr size_t ShortestKey = 16;
constexpr size_t LongestKey = 64;
/// As the game sends them.
constexpr int64_t Google = 1;
// Both numbers are also stored in `promo_codes.platform`, so changing one would cut existing codes
// off from their platform.
constexpr int64_t Ios = 2;

std::string Now() {
    return DateTime::UtcNow().ToIso8601();
}

// Adding and redeeming use the same test, so a code that can be stored can also be redeemed. Bytes
// beyond ASCII fail whether `char` is signed or not: they are either negative or above 0x7F.
bool IsCode(std::string_view code) {
    return !code.empty() && code.size() <= LongestCode &&
           std::ranges::all_of(code, [](char c) { return c > ' ' && c < 0x7F; });
}

// The cast is needed because `isalnum` is undefined for the negative values that a signed `char`
// can hold.
bool IsKey(std::string_view key) {
    return key.size() >= ShortestKey && key.size() <= LongestKey && std::ranges::all_of(key, [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}

/// A repeat of an attempt whose answer the game may not have read gets that answer again, and a request without a key
/// is a new attempt each time.
Response Redeem(const Request& request) {
    const std::string user = Authenticate(request);
    const Json& body = request.Json();
    const auto code = body.at("code").get<std::string>();
    const int64_t platform = WholeNumber(body.at("platform"));
    const std::string key = body.contains("key") ? body.at("key").get<std::string>() : "";
    // An empty key counts as none.
    if (!key.empty() && !IsKey(key))
        throw HttpError(400, "The key is not one that the game makes.");
    // The answer is the same as for an unknown code, and no query is made.
    if (!IsCode(code))
        throw HttpError(404, "There is no such code.");
    const auto row = request.Db.QueryOne("SELECT rewards, expires, platform FROM promo_codes WHERE code = ?", {code});
    if (!row)
        throw HttpError(404, "There is no such code.");
    if (!row->IsNull(2) && row->Integer(2) != platform)
        throw HttpError(403, "The code is for another platform.");
    // This comes before the expiry check so that a repeat still gets its answer: a code redeemed a
    // second before it expires, whose reply was lost, is answered again afterwards. It comes after
    // the look-up of the code, so a removed code gives 404 even to a repeat.
    if (request.Db.QueryOne("SELECT 1 FROM promo_redemptions WHERE code = ? AND user = ?", {code, user})) {
        const auto answered = request.Db.QueryOne(
            "SELECT attachments FROM promo_answers WHERE code = ? AND user = ? AND key = ?", {code, user, key});
        // Only the key that redeemed the code gets the stored answer. Another key, no key, or a
        // redemption that was made without one gets 409.
        if (key.empty() || !answered)
            throw HttpError(409, "The code has been redeemed.");
        return Response::Json({{"attachments", Json::parse(answered->Text(0))}});
    }
    // Both are UTC texts of one format, so comparing them as text compares the times. A code is
    // already expired at the very moment of its expiry.
    if (!row->IsNull(1) && row->Text(1) <= Now())
        throw HttpError(429, "The code has expired.");
    // The primary key on code and user backs up the check above: a second row for the same pair
    // would fail.
    request.Db.Execute("INSERT INTO promo_redemptions (code, user, at) VALUES (?, ?, ?)", {code, user, Now()});
    // The rewards as granted now, so that a repeat gets these even after the operator has changed the code.
    if (!key.empty())
        request.Db.Execute("INSERT INTO promo_answers (code, user, key, attachments) VALUES (?, ?, ?, ?)",
                           {code, user, key, row->Text(0)});
    return Response::Json({{"attachments", Json::parse(row->Text(0))}});
}

// The key is not part of the primary key of `promo_answers`, as a player redeems a code once and
// so has at most one answer for it.
const RouteFamily promo("api", R"(
    CREATE TABLE IF NOT EXISTS promo_codes (code TEXT PRIMARY KEY, rewards TEXT NOT NULL, expires TEXT,
        platform INTEGER);
    CREATE TABLE IF NOT EXISTS promo_redemptions (code TEXT, user TEXT, at TEXT NOT NULL, PRIMARY KEY (code, user));
    CREATE TABLE IF NOT EXISTS promo_answers (code TEXT, user TEXT, key TEXT NOT NULL, attachments TEXT NOT NULL,
        PRIMARY KEY (code, user));
)",
                        {
                            {"POST", "/v1.0/promocode/redeem", &Redeem, Writes, FromSignedIn},
                        });

// The export leaves out the attempt keys and the rewards. Once an erasure has deleted the answers,
// a repeat with the old key gets 409, because the redemption itself is still there.
const PersonalData promoData(
    "promoCodes",
    [](Database& db, const std::string& user) {
        Json list = Json::array();
        for (const Row& row :
             db.Query("SELECT code, at FROM promo_redemptions WHERE user = ? ORDER BY at, code", {user}))
            list.push_back({{"code", row.Text(0)}, {"redeemed", row.Text(1)}});
        return list;
    },
    // Which code paid the user, and when, outlasts an erasure, as the account does: else the code would pay again.
    [](Database& db, const std::string& user) { db.Execute("DELETE FROM promo_answers WHERE user = ?", {user}); });

} // namespace

// Everything is checked before the database is opened, so a refused code leaves an earlier one of
// the same name as it was.
void AddPromoCode(const std::filesystem::path& dataFolder, const PromoCode& code) {
    if (!IsCode(code.Code))
        throw PromoRefused("a code is 1 to 64 printable characters without spaces, not \"" + code.Code + "\"");
    if (code.Rewards.empty())
        throw PromoRefused("a code needs at least one --reward");
    Json rewards;
    try {
        rewards = ParseRewards(code.Rewards);
    } catch (const BadReward& error) {
        throw PromoRefused(error.what());
    }
    SqlValue expires = nullptr;
    if (!code.Expires.empty()) {
        const auto time = DateTime::TryParse(code.Expires);
        if (!time || code.Expires.find_first_of("Z+") == std::string::npos)
            throw PromoRefused("the expiry is an ISO 8601 time with its zone, not " + code.Expires);
        // Converted to UTC for the text comparison in `Redeem`. A time in the past is accepted:
        // adding a code again with one ends it, yet keeps its redemptions.
        expires = time->ToUniversalTime().ToIso8601();
    }
    // NULL lets the code be redeemed on every platform.
    SqlValue platform = nullptr;
    if (code.Platform == "google")
        platform = Google;
    else if (code.Platform == "ios")
        platform = Ios;
    else if (!code.Platform.empty())
        throw PromoRefused("--platform is google or ios, not " + code.Platform);

    Database database(ServerFolder(dataFolder).DatabaseFile());
    RouteFamily::CreateTables(database);
    database.Transact([&] {
        // An upsert keeps the row and its rowid, so a changed code holds its place in
        // `ListPromoCodes`; INSERT OR REPLACE would move it to the end. All three values are
        // overwritten, so leaving out the expiry this time clears the earlier one.
        database.Execute("INSERT INTO promo_codes (code, rewards, expires, platform) VALUES (?, ?, ?, ?) "
                         "ON CONFLICT (code) DO UPDATE SET rewards = excluded.rewards, expires = excluded.expires, "
                         "platform = excluded.platform",
                         {code.Code, rewards.dump(), expires, platform});
    });
}

std::vector<std::string> ListPromoCodes(const std::filesystem::path& dataFolder) {
    Database database(ServerFolder(dataFolder).DatabaseFile());
    RouteFamily::CreateTables(database);
    std::vector<std::string> lines;
    // One transaction, so that the codes and their redeemers belong to the same moment.
    database.Transact([&] {
        for (const Row& row :
             database.Query("SELECT code, rewards, expires, platform FROM promo_codes ORDER BY rowid")) {
            Json code = {{"code", row.Text(0)}, {"rewards", Json::parse(row.Text(1))}};
            if (!row.IsNull(2))
                code["expires"] = row.Text(2);
            // `AddPromoCode` stores only the two platform numbers or NULL, so whatever is not
            // `Ios` here is `Google`.
            if (!row.IsNull(3))
                code["platform"] = row.Integer(3) == Ios ? "ios" : "google";
            Json users = Json::array();
            for (const Row& redemption :
                 database.Query("SELECT user FROM promo_redemptions WHERE code = ? ORDER BY at, user", {row.Text(0)}))
                users.push_back(redemption.Text(0));
            code["redeemedBy"] = std::move(users);
            lines.push_back(code.dump());
        }
    });
    return lines;
}

void RemovePromoCode(const std::filesystem::path& dataFolder, const std::string& code) {
    Database database(ServerFolder(dataFolder).DatabaseFile());
    RouteFamily::CreateTables(database);
    database.Transact([&] {
        // The count of deleted rows tells whether the code existed; if not, the throw comes before
        // the other tables are touched.
        if (database.Execute("DELETE FROM promo_codes WHERE code = ?", {code}) == 0)
            throw PromoRefused("there is no code " + code);
        // If these rows stayed, a new code of the same name would be refused with 409 to everyone
        // who had redeemed the old one. With them gone, those players can redeem it again.
        database.Execute("DELETE FROM promo_redemptions WHERE code = ?", {code});
        database.Execute("DELETE FROM promo_answers WHERE code = ?", {code});
    });
}

} // namespace VORN::Server
