// The mail service: what the operator sends to a player or to all, and what each player has read and claimed.

#include "server/Mail.h"

#include "core/DateTime.h"
#include "core/Digest.h"
#include "core/Text.h"
#include "server/Accounts.h"
#include "server/RewardText.h"
#include "server/ServerFolder.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace VORN::Server {
namespace {

using Json = nlohmann::json;

// The numbers are stored in `read_strategy` and sent as `mailReadStrategy`, so reordering these
// would change what mails already stored mean.
enum ReadStrategy : int64_t { DeleteAfterRead, KeepUntilExpired, KeepAfterRead };

// An id made by `SendMail` is "mail_" and 16 hex digits, 21 characters, so a real one stays far
// below this. A longer one gets its 404 without a query.
constexpr size_t LongestId = 64;

// SQL compares this with `expires` as text, so both must be UTC in the same format; `SendMail`
// converts the expiry for that reason.
std::string Now() {
    return DateTime::UtcNow().ToIso8601();
}

/// The mail of that id that reaches the user and has not expired; 404 for any other, so that another account's
/// mail cannot even be told from a missing one.
Row MailFor(const Request& request, const std::string& user) {
    // `at` and `get` throw when the id is missing or is not a string, so the query never runs
    // without one.
    const Json& body = request.Json();
    const std::string id = body.at("id").get<std::string>();
    if (id.size() > LongestId)
        throw HttpError(404, "There is no such mail.");
    // A NULL recipient means everyone and a NULL expiry means never. A mail whose expiry equals
    // the present time is already gone. `ClaimMail` takes the attachments from column 1, so the
    // order of the two columns matters.
    const auto row =
        request.Db.QueryOne("SELECT id, attachments FROM mail WHERE id = ? AND (recipient = ? OR recipient IS NULL) "
                            "AND (expires IS NULL OR expires > ?)",
                            {id, user, Now()});
    if (!row)
        throw HttpError(404, "There is no such mail.");
    return *row;
}

// Reads columns by position, so the queries of `GetMail` and `ListMail` must both begin with the
// same 13 columns in this order. Column 13 is each caller's own: the read flag in one, the
// recipient in the other.
Json Describe(const Row& row) {
    Json mail = {{"id", row.Text(0)},
                 {"sent", row.Text(1)},
                 {"header", row.Text(3)},
                 {"body", row.Text(4)},
                 {"link", row.Text(5)},
                 {"linkLabel", row.Text(6)},
                 {"attachments", Json::parse(row.Text(7))},
                 {"inboxIcon", row.Text(11)},
                 {"mailReadStrategy", row.Integer(12)}};
    // A mail that never expires has no "expires" key at all, rather than a null one.
    if (!row.IsNull(2))
        mail["expires"] = row.Text(2);
    // Without a picture `SendMail` stores width and height as 0; the address decides whether the
    // three are sent.
    if (!row.Text(8).empty())
        mail["bodyImage"] = {{"url", row.Text(8)}, {"key", ""}, {"width", row.Integer(9)}, {"height", row.Integer(10)}};
    return mail;
}

Response GetMail(const Request& request) {
    const std::string user = Authenticate(request);
    Json list = Json::array();
    // The test on `s.user` belongs in the ON clause: in WHERE it would drop each mail that the
    // user has not touched yet, as such a mail has no state row. Sorting by rowid gives the order
    // in which mails were stored.
    for (const Row& row : request.Db.Query(
             "SELECT m.id, m.sent, m.expires, m.header, m.body, m.link, m.link_label, m.attachments, m.image_url, "
             "m.image_width, m.image_height, m.icon, m.read_strategy, s.read FROM mail m "
             "LEFT JOIN mail_state s ON s.mail = m.id AND s.user = ? "
             "WHERE (m.recipient = ? OR m.recipient IS NULL) AND (m.expires IS NULL OR m.expires > ?) ORDER BY m.rowid",
             {user, user, Now()})) {
        // Column 13 is NULL when there is no state row, and the mail counts as unread because that
        // reads as 0.
        const bool read = row.Integer(13) != 0;
        const int64_t strategy = row.Integer(12);
        // Read mails are hidden here, not deleted, since a mail to all has one row for everyone.
        // For example, a read mail with `KeepUntilExpired` stays listed if it expires tomorrow, as
        // the query drops it then, but without an expiry it goes at once. `KeepAfterRead` is never
        // hidden by this test.
        if (read && (strategy == DeleteAfterRead || (strategy == KeepUntilExpired && row.IsNull(2))))
            continue;
        Json mail = Describe(row);
        mail["IsRead"] = read;
        list.push_back(std::move(mail));
    }
    return Response::Json({{"mail", list}});
}

// Reading does not use up the attachments: a new row starts with claimed 0, and an existing row
// keeps its claimed flag. Even a mail that `GetMail` no longer lists can still be claimed, as
// `MailFor` does not look at the read flag.
Response ReadMail(const Request& request) {
    const std::string user = Authenticate(request);
    const Row mail = MailFor(request, user);
    request.Db.Execute("INSERT INTO mail_state (mail, user, read, claimed) VALUES (?, ?, 1, 0) "
                       "ON CONFLICT (mail, user) DO UPDATE SET read = 1",
                       {mail.Text(0), user});
    return Response::Json(Json::object());
}

// A single statement both tests and sets the claimed flag, so the attachments are paid out once.
// The first claim inserts a row or changes one with claimed 0, and counts 1 row; a second finds
// claimed 1, changes 0 rows and gets an empty list instead of an error.
Response ClaimMail(const Request& request) {
    const std::string user = Authenticate(request);
    const Row mail = MailFor(request, user);
    const bool claimed = request.Db.Execute("INSERT INTO mail_state (mail, user, read, claimed) VALUES (?, ?, 1, 1) "
                                            "ON CONFLICT (mail, user) DO UPDATE SET read = 1, claimed = 1 "
                                            "WHERE claimed = 0",
                                            {mail.Text(0), user}) > 0;
    return Response::Json({{"attachments", claimed ? Json::parse(mail.Text(1)) : Json::array()}});
}

// Only mails addressed to the user alone are listed with their header. A mail to all shows up just
// as an id in "states", once the user has read or claimed it.
Json MailOf(Database& db, const std::string& user) {
    Json states = Json::array();
    for (const Row& row : db.Query("SELECT mail, read, claimed FROM mail_state WHERE user = ?", {user}))
        states.push_back({{"id", row.Text(0)}, {"read", row.Integer(1) != 0}, {"claimed", row.Integer(2) != 0}});
    Json own = Json::array();
    for (const Row& row : db.Query("SELECT id, header FROM mail WHERE recipient = ?", {user}))
        own.push_back({{"id", row.Text(0)}, {"header", row.Text(1)}});
    return {{"received", own}, {"states", states}};
}

// The key (mail, user) is what the ON CONFLICT clauses above rely on. IF NOT EXISTS leaves an
// existing table as it is, so a column added here does not reach a database that already has the
// table.
const RouteFamily mail("api", R"(
    CREATE TABLE IF NOT EXISTS mail (id TEXT PRIMARY KEY, recipient TEXT, sent TEXT NOT NULL, expires TEXT,
        header TEXT, body TEXT, link TEXT, link_label TEXT, attachments TEXT NOT NULL, image_url TEXT,
        image_width INTEGER, image_height INTEGER, icon TEXT, read_strategy INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS mail_state (mail TEXT, user TEXT, read INTEGER NOT NULL, claimed INTEGER NOT NULL,
        PRIMARY KEY (mail, user));
)",
                       {
                           {"GET", "/v1.0/mail", &GetMail, OnlyReads},
                           {"POST", "/v1.0/mail/read", &ReadMail, Writes, FromSignedIn},
                           {"POST", "/v1.0/mail/claim", &ClaimMail, Writes, FromSignedIn},
                       });

// Which mail paid the user is not erased, as the account outlasts an erasure and would be paid again: a claimed mail
// keeps only its bare id beside the user. A mail to the user alone goes, and with it what the user did with it, as
// nothing can pay it again.
const PersonalData mailData("mail", &MailOf, [](Database& db, const std::string& user) {
    // This must run before the next statement, because its subquery finds the user's own mails in
    // the rows which that one deletes. Of a claimed mail to all, a mail to all that was only read,
    // and a claimed mail to this user, only the first keeps its state row.
    db.Execute("DELETE FROM mail_state WHERE user = ? AND (claimed = 0 OR mail IN "
               "(SELECT id FROM mail WHERE recipient = ?))",
               {user, user});
    db.Execute("DELETE FROM mail WHERE recipient = ?", {user});
});

// The operator's side.

bool IsWebAddress(std::string_view address) {
    const size_t scheme = address.starts_with("https://") ? 8 : address.starts_with("http://") ? 7 : 0;
    if (scheme == 0 || address.size() == scheme || address.size() > 2048)
        return false;
    const std::string_view host = address.substr(scheme, address.find_first_of("/?#", scheme) - scheme);
    return !host.empty() && std::ranges::none_of(address, [](char c) { return c <= ' ' || c == 0x7F; });
}

// The whole text must be the number: "12px" stops early, and "", "+5", " 5" and values beyond 64
// bits fail too. A minus sign is accepted, so callers check the range themselves.
std::optional<int64_t> WholeNumber(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// Callers of `SendMail` then have a single type to catch for a mail that is refused. No
// attachments give an empty array, which suits the NOT NULL column.
Json Attachments(const std::vector<std::string>& attachments) {
    try {
        return ParseRewards(attachments);
    } catch (const BadReward& error) {
        throw MailRefused(error.what());
    }
}

} // namespace

// The checks on the mail's own content all come before the database is opened, so a refused mail
// does not touch the data folder.
std::string SendMail(const std::filesystem::path& dataFolder, const OutgoingMail& mail) {
    if (mail.Header.empty())
        throw MailRefused("a mail needs a header");
    if (!mail.Link.empty() && !IsWebAddress(mail.Link))
        throw MailRefused("the link is not a web address: " + mail.Link);
    if (mail.Link.empty() != mail.LinkLabel.empty())
        throw MailRefused("a link and its label go together");
    const Json attachments = Attachments(mail.Attachments);
    SqlValue expires = nullptr;
    if (!mail.Expires.empty()) {
        const auto time = DateTime::TryParse(mail.Expires);
        if (!time || mail.Expires.find_first_of("Z+") == std::string::npos)
            throw MailRefused("the expiry is an ISO 8601 time with its zone, not " + mail.Expires);
        if (*time <= DateTime::UtcNow())
            throw MailRefused("the expiry has passed: " + mail.Expires);
        // In UTC the text sorts by time beside `Now()`: 02:00 at +02:00 is stored as midnight.
        // Kept in its own zone, it would be compared as if it were two hours later.
        expires = time->ToUniversalTime().ToIso8601();
    }
    int64_t strategy = DeleteAfterRead;
    if (mail.Keep == "after-read")
        strategy = KeepAfterRead;
    else if (mail.Keep == "until-expired")
        strategy = KeepUntilExpired;
    else if (!mail.Keep.empty())
        throw MailRefused("--keep is after-read or until-expired, not " + mail.Keep);
    int64_t width = 0;
    int64_t height = 0;
    if (!mail.ImageUrl.empty()) {
        if (!IsWebAddress(mail.ImageUrl))
            throw MailRefused("the picture's address is not a web address: " + mail.ImageUrl);
        // "640x480" gives 640 and 480. Without an 'x' the first part is the whole text and `h`
        // stays empty, so the size is refused; "640x480x2" fails as "480x2" is no whole number.
        const size_t x = mail.ImageSize.find('x');
        const auto w = WholeNumber(std::string_view(mail.ImageSize).substr(0, x));
        const auto h =
            x == std::string::npos ? std::nullopt : WholeNumber(std::string_view(mail.ImageSize).substr(x + 1));
        if (!w || !h || *w < 1 || *h < 1)
            throw MailRefused("--image-size is WxH in pixels, not " + mail.ImageSize);
        width = *w;
        height = *h;
    } else if (!mail.ImageSize.empty()) {
        throw MailRefused("--image-size goes with --image-url");
    }

    Database database(ServerFolder(dataFolder).DatabaseFile());
    // The folder may be one that no server has used yet, so the tables are made before the first
    // query.
    RouteFamily::CreateTables(database);
    std::string id;
    // The look-up of the user and the insert share a transaction, so the account cannot vanish
    // between them. An unknown user throws before anything is written.
    database.Transact([&] {
        SqlValue recipient = nullptr;
        if (mail.To != "all") {
            if (!database.QueryOne("SELECT id FROM users WHERE id = ?", {mail.To}))
                throw UnknownUser("there is no user " + mail.To);
            recipient = mail.To;
        }
        id = "mail_" + ToHex(SecureRandomBytes(8));
        // The statement names no columns, so these 14 values must follow the order in CREATE
        // TABLE; a column added there needs its value here.
        database.Execute("INSERT INTO mail VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {id, recipient, Now(), expires, mail.Header, mail.Body, mail.Link, mail.LinkLabel,
                          attachments.dump(), mail.ImageUrl.empty() ? SqlValue() : SqlValue(mail.ImageUrl), width,
                          height, mail.Icon, strategy});
    });
    return id;
}

std::vector<std::string> ListMail(const std::filesystem::path& dataFolder, const std::optional<std::string>& to) {
    Database database(ServerFolder(dataFolder).DatabaseFile());
    RouteFamily::CreateTables(database);
    std::vector<std::string> lines;
    // One transaction lets the mails and the states of their players come from the same moment,
    // even while a server writes to the database.
    database.Transact([&] {
        // Expired mails are listed too, as the operator's list does not filter by time.
        for (const Row& row : database.Query(
                 "SELECT id, sent, expires, header, body, link, link_label, attachments, image_url, image_width, "
                 "image_height, icon, read_strategy, recipient FROM mail ORDER BY rowid")) {
            // A mail to all has a NULL recipient and passes for any `to`, since it reaches that
            // user as well.
            if (to && !row.IsNull(13) && row.Text(13) != *to)
                continue;
            Json mail = Describe(row);
            mail["to"] = row.IsNull(13) ? Json("all") : Json(row.Text(13));
            Json players = Json::object();
            for (const Row& state : database.Query(
                     "SELECT user, read, claimed FROM mail_state WHERE mail = ? ORDER BY user", {row.Text(0)}))
                if (!to || state.Text(0) == *to)
                    players[state.Text(0)] = {{"read", state.Integer(1) != 0}, {"claimed", state.Integer(2) != 0}};
            mail["players"] = players;
            lines.push_back(mail.dump());
        }
    });
    return lines;
}

} // namespace VORN::Server
