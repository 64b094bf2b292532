// What the game stores for a user: the cloud copy of the profile, and the figures that friends see.

#include "core/DateTime.h"
#include "core/Digest.h"
#include "core/Text.h"
#include "server/Accounts.h"

#include <nlohmann/json.hpp>

namespace VORN::Server {
namespace {

using Json = nlohmann::json;

constexpr int64_t MetricCount = 2;

/// Null without one.
Json ProfileOf(Database& db, const std::string& user) {
    const auto row = db.QueryOne("SELECT document, version, updated FROM profiles WHERE user = ?", {user});
    if (!row)
        return nullptr;
    const std::string document = row->Text(0);
    return {{"profile", document},
            {"version", row->Integer(1)},
            {"updated", row->Text(2)},
            {"hash", ToHex(Sha1(document))}};
}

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
    const Json profile = ProfileOf(request.Db, Authenticate(request));
    if (profile.is_null())
        throw HttpError(404, "The user has no cloud profile.");
    return Response::Json(profile);
}

Response StoreProfile(const Request& request) {
    const std::string user = Authenticate(request);
    const Json body = request.Json();
    request.Db.Execute(
        "INSERT OR REPLACE INTO profiles VALUES (?, ?, ?, ?)",
        {user, body.at("profile").get<std::string>(), IntegerOf(body, "version"), DateTime::UtcNow().ToIso8601()});
    return Response::Json(Json::object());
}

Response PostMetrics(const Request& request) {
    const std::string user = Authenticate(request);
    const Json body = request.Json();
    for (const Json& metric : body.at("metrics")) {
        const int64_t id = IntegerOf(metric, "id");
        if (id < 0 || id >= MetricCount)
            throw HttpError(400, "There is no such metric.");
        request.Db.Execute("INSERT OR REPLACE INTO metrics VALUES (?, ?, ?)", {user, id, IntegerOf(metric, "value")});
    }
    return Response::Json({{"ts", DateTime::UtcNow().ToIso8601()}});
}

const RouteFamily playerData("api", R"(
    CREATE TABLE IF NOT EXISTS profiles (user TEXT PRIMARY KEY, document TEXT, version INTEGER, updated TEXT);
    CREATE TABLE IF NOT EXISTS metrics (user TEXT, id INTEGER, value INTEGER, PRIMARY KEY (user, id));
)",
                             {
                                 {"GET", "/v1.0/profile", &GetProfile, OnlyReads},
                                 {"POST", "/v1.0/profile", &StoreProfile},
                                 {"POST", "/v1.0/metrics", &PostMetrics},
                             });

const PersonalData profileData("profile", &ProfileOf, [](Database& db, const std::string& user) {
    db.Execute("DELETE FROM profiles WHERE user = ?", {user});
});
const PersonalData metricsData("metrics", &MetricsOf, [](Database& db, const std::string& user) {
    db.Execute("DELETE FROM metrics WHERE user = ?", {user});
});

} // namespace
} // namespace VORN::Server
