// The export and the erasure of a user's data. A user has one job, which is carried out when its status is next asked.

#include "core/DateTime.h"
#include "core/Format.h"
#include "server/Accounts.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

namespace VORN::Server {
namespace {

using Json = nlohmann::json;

namespace fs = std::filesystem;

enum JobKind : int64_t { Assemble, Delete };
constexpr int JobNotFoundErrorKind = 5;
/// How long an export's link answers after the status answer that gave it, unless the next one replaces it first.
constexpr int64_t ExportLinkSeconds = 24 * 3600;

int64_t Now() {
    return DateTime::UtcNow().ToUnixSeconds();
}

/// An export is written once, to a file of the server's folder named by its link's hash, and each reader is sent
/// that file: readers of one export share it, and none holds the document in memory.
fs::path ExportFile(const fs::path& folder, const std::string& keyHash) {
    return folder / "exports" / (keyHash + ".json");
}

/// Deletes the file of the user's last link, which goes with its job or with the next link.
void ForgetExport(const Request& request, const std::string& user) {
    std::error_code error;
    if (const auto job =
            request.Db.QueryOne("SELECT key_hash FROM data_jobs WHERE user = ? AND key_hash IS NOT NULL", {user}))
        fs::remove(ExportFile(request.Folder, job->Text(0)), error);
}

/// Deletes the files of links that have lapsed unread again, by the files' own age.
void SweepExports(const fs::path& folder) {
    std::error_code error;
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::seconds(ExportLinkSeconds);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "exports", error))
        if (entry.last_write_time(error) < oldest)
            fs::remove(entry.path(), error);
}

/// Only one export is written at a time, so that readers of one link that come together write it once.
std::mutex writing;

Response Queue(const Request& request, int64_t kind) {
    const std::string user = Authenticate(request);
    request.Json(); // Refuses a malformed body.
    // A finished job of either kind makes way for the next, so that what was made after an erasure can be erased too.
    ForgetExport(request, user);
    request.Db.Execute("DELETE FROM data_export_links WHERE user = ?", {user});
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
        ForgetExport(request, user);
        SweepExports(request.Folder);
        db.Execute("UPDATE data_jobs SET key_hash = ? WHERE user = ?", {TokenHash(key), user});
        db.Execute("INSERT OR REPLACE INTO data_export_links VALUES (?, ?, ?)",
                   {user, TokenHash(key), Now() + ExportLinkSeconds});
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
    const std::string hash = TokenHash(request.Param("key"));
    const auto job = request.Db.QueryOne("SELECT j.user, l.expires FROM data_jobs j JOIN data_export_links l "
                                         "ON l.user = j.user AND l.key_hash = j.key_hash WHERE j.key_hash = ?",
                                         {hash});
    const fs::path file = ExportFile(request.Folder, hash);
    const bool lapsed = job && job->Integer(1) <= Now();
    if (lapsed) {
        std::error_code error;
        fs::remove(file, error); // It goes with its link.
    }
    if (!job || lapsed)
        throw HttpError(404, "There is no such export.");
    const std::scoped_lock lock(writing);
    std::error_code error;
    if (!fs::exists(file, error)) {
        fs::create_directories(file.parent_path());
        fs::path part = file;
        part += ".part";
        {
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            PersonalData::WriteAll(request.Db, job->Text(0), out);
            if (!out.flush())
                throw IOException("The export could not be written.");
        }
        fs::rename(part, file);
    }
    return {.File = file};
}

const RouteFamily
    dataProtection("api", R"(
    CREATE TABLE IF NOT EXISTS data_jobs (user TEXT PRIMARY KEY, kind INTEGER, created TEXT, ended TEXT, key_hash TEXT);
    CREATE TABLE IF NOT EXISTS data_export_links (user TEXT PRIMARY KEY, key_hash TEXT NOT NULL,
                                                  expires INTEGER NOT NULL);
)",
                   {
                       {"POST", "/v1.0/gdpr/assemble", [](const Request& request) { return Queue(request, Assemble); },
                        Writes, FromSignedIn},
                       {"POST", "/v1.0/gdpr/delete", [](const Request& request) { return Queue(request, Delete); },
                        Writes, FromSignedIn},
                       {"GET", "/v1.0/gdpr/status", &GetStatus},
                       {"GET", "/v1.0/gdpr/export/{key}", &GetExport, OnlyReads},
                   });

} // namespace
} // namespace VORN::Server
