// The export and the erasure of a user's data. A user has one job, which is carried out when its status is next asked.

#include "core/DateTime.h"
#include "core/Format.h"
#include "server/Accounts.h"

#include <nlohmann/json.hpp>

namespace VORN::Server {
namespace {

using Json = nlohmann::json;

enum JobKind : int64_t { Assemble, Delete };
constexpr int JobNotFoundErrorKind = 5;

Response Queue(const Request& request, int64_t kind) {
    const std::string user = Authenticate(request);
    request.Json(); // Refuses a malformed body.
    // A finished job of either kind makes way for the next, so that what was made after an erasure can be erased too.
    request.Db.Execute("DELETE FROM data_jobs WHERE user = ? AND ended IS NOT NULL", {user});
    const std::string now = DateTime::UtcNow().ToIso8601();
    if (request.Db.Execute("INSERT OR IGNORE INTO data_jobs (user, kind, created) VALUES (?, ?, ?)",
                           {user, kind, now}) == 0)
        throw HttpError(409, "The user already has a job.");
    return Response::Json(
        {{"job", {{"kind", kind}, {"state", 0}, {"url", nullptr}, {"CreatedAt", now}, {"EndedAt", nullptr}}}});
}

Response GetStatus(const Request& request) {
    Database& db = request.Db;
    const std::string user = Authenticate(request);
    const bool wasQueued = db.Execute("UPDATE data_jobs SET ended = ? WHERE user = ? AND ended IS NULL",
                                      {DateTime::UtcNow().ToIso8601(), user}) > 0;
    const auto job = db.QueryOne("SELECT kind, created, ended FROM data_jobs WHERE user = ?", {user});
    if (!job)
        throw HttpError(404, "The user has no job.", JobNotFoundErrorKind);

    Json url;
    if (job->Integer(0) == Assemble) {
        // A browser brings no bearer token, so the address is the secret. Each answer replaces the last one's.
        const std::string key = NewToken();
        db.Execute("UPDATE data_jobs SET key_hash = ? WHERE user = ?", {TokenHash(key), user});
        url = Format("https://api.{0}/v1.0/gdpr/export/{1}", Domain, key);
    } else if (wasQueued) {
        PersonalData::EraseAll(db, user);
        EndOtherSessions(request, user);
    }
    return Response::Json({{"job",
                            {{"kind", job->Integer(0)},
                             {"state", 1},
                             {"url", url},
                             {"CreatedAt", job->Text(1)},
                             {"EndedAt", job->Text(2)}}}});
}

Response GetExport(const Request& request) {
    const auto job =
        request.Db.QueryOne("SELECT user FROM data_jobs WHERE key_hash = ?", {TokenHash(request.Param("key"))});
    if (!job)
        throw HttpError(404, "There is no such export.");
    return Response::Json(PersonalData::ExportAll(request.Db, job->Text(0)));
}

const RouteFamily
    dataProtection("api", R"(
    CREATE TABLE IF NOT EXISTS data_jobs (user TEXT PRIMARY KEY, kind INTEGER, created TEXT, ended TEXT, key_hash TEXT);
)",
                   {
                       {"POST", "/v1.0/gdpr/assemble", [](const Request& request) { return Queue(request, Assemble); }},
                       {"POST", "/v1.0/gdpr/delete", [](const Request& request) { return Queue(request, Delete); }},
                       {"GET", "/v1.0/gdpr/status", &GetStatus},
                       {"GET", "/v1.0/gdpr/export/{key}", &GetExport, OnlyReads},
                   });

} // namespace
} // namespace VORN::Server
