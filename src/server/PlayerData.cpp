// What the game stores for a user: the cloud copy of the profile, and the figures that friends see.

#include "core/DateTime.h"
#include "core/Digest.h"
#include "core/Text.h"
#include "server/Accounts.h"

#include <nlohmann/json.hpp>

namespace VORN::Server {
namespace {

using Json = nlohmann::json;

// Metric ids run from 0 to one below this. It also sizes the array in `PostMetrics`, so the range
// check there guards the indexing.
constexpr int64_t MetricCount = 2;
/// Well above the largest profile that a player builds up (some 28 KB), so that no account fills the disk.
constexpr size_t MostProfileBytes = size_t{256} << 10;

/// Null without one.
Json ProfileOf(Database& db, const std::string& user) {
    const auto row = db.QueryOne("SELECT document, version, updated FROM profiles WHERE user = ?", {user});
    if (!row)
        return nullptr;
    const std::string document = row->Text(0);
    // The document goes out as a string, not as nested JSON, so the receiver can hash the very
    // text that the SHA-1 was taken of.
    return {{"profile", document},
            {"version", row->Integer(1)},
            {"updated", row->Text(2)},
            {"hash", ToHex(Sha1(document))}};
}

// Keyed by the id as text, for example {"0": {"id": 0, "value": 5}}; a user without metrics gets
// an empty object.
Json MetricsOf(Database& db, const std::string& user) {
    Json metrics = Json::object();
    for (const Row& row : db.Query("SELECT id, value FROM metrics WHERE user = ?", {user}))
        metrics[std::to_string(row.Integer(0))] = {{"id", row.Integer(0)}, {"value", row.Integer(1)}};
    return metrics;
}

int64_t IntegerOf(const Json& record, const char* key) {
    return WholeNumber(record.at(key));
}

Response GetProfile(const Request& request) {
    // `ProfileOf` also serves the export of personal data, where null is a valid answer; only this
    // route turns it into a 404.
    const Json profile = ProfileOf(request.Db, Authenticate(request));
    if (profile.is_null())
        throw HttpError(404, "The user has no cloud profile.");
    return Response::Json(profile);
}

Response StoreProfile(const Request& request) {
    const std::string user = Authenticate(request);
    const Json& body = request.Json();
    // A reference avoids copying a text of up to 256 KB, and `get_ref` throws if the value is not
    // a string.
    const auto& profile = body.at("profile").get_ref<const std::string&>();
    if (profile.size() > MostProfileBytes)
        throw HttpError(413, "The profile is too large.");
    // The whole row is replaced. The version is stored as sent and not compared with the earlier
    // one, so the last upload wins.
    request.Db.Execute("INSERT OR REPLACE INTO profiles VALUES (?, ?, ?, ?)",
                       {user, profile, IntegerOf(body, "version"), DateTime::UtcNow().ToIso8601()});
    return Response::Json(Json::object());
}

Response PostMetrics(const Request& request) {
    const std::string user = Authenticate(request);
    // The last value of each metric is the one kept, so a long list costs one write a metric, not one an entry.
    std::optional<int64_t> values[MetricCount];
    for (const Json& metric : request.Json().at("metrics")) {
        const int64_t id = IntegerOf(metric, "id");
        if (id < 0 || id >= MetricCount)
            throw HttpError(400, "There is no such metric.");
        values[id] = IntegerOf(metric, "value");
    }
    // Writing starts only after the whole list has been checked, so one bad id stores nothing.
    // Values 5 and then 9 for metric 0 end as a single write of 9, and a metric that was not sent
    // keeps its stored value.
    for (int64_t id = 0; id < MetricCount; ++id)
        if (values[id])
            request.Db.Execute("INSERT OR REPLACE INTO metrics VALUES (?, ?, ?)", {user, id, *values[id]});
    return Response::Json({{"ts", DateTime::UtcNow().ToIso8601()}});
}

// INSERT OR REPLACE needs these primary keys: without them each upload would add a row instead of
// replacing the old one.
const RouteFamily playerData("api", R"(
    CREATE TABLE IF NOT EXISTS profiles (user TEXT PRIMARY KEY, document TEXT, version INTEGER, updated TEXT);
    CREATE TABLE IF NOT EXISTS metrics (user TEXT, id INTEGER, value INTEGER, PRIMARY KEY (user, id));
)",
                             {
                                 {"GET", "/v1.0/profile", &GetProfile, OnlyReads},
                                 {"POST", "/v1.0/profile", &StoreProfile, Writes, FromSignedIn},
                                 {"POST", "/v1.0/metrics", &PostMetrics, Writes, FromSignedIn},
                             });

const PersonalData profileData("profile", &ProfileOf, [](Database& db, const std::string& user) {
    db.Execute("DELETE FROM profiles WHERE user = ?", {user});
});
const PersonalData metricsData("metrics", &MetricsOf, [](Database& db, const std::string& user) {
    db.Execute("DELETE FROM metrics WHERE user = ?", {user});
});

} // namespace
} // namespace VORN::Server
