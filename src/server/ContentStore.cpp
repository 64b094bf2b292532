/*
 * Answers read requests for published game content from two places: client manifests and game-data
 * files come from database tables, and larger assets from plain files on disk. `Publish` fills
 * those tables from a release folder in one transaction, and the handlers only read them. A
 * game-data set is stored under its manifest's hash, and a reference is a movable name for such a
 * key, so a new release adds rows beside the older sets and then repoints the name.
 */
#include "server/ContentStore.h"

#include "core/Digest.h"
#include "core/Text.h"
#include "server/Routes.h"
#include "server/ServerFolder.h"

#include <nlohmann/json.hpp>

namespace VORN::Server {
namespace {

namespace fs = std::filesystem;

// A set's files never change, since its key is the hash of its manifest, which holds the hashes of the others.
constexpr Database::Sql Schema = R"(
    CREATE TABLE IF NOT EXISTS client_manifests (
        game TEXT, version TEXT, platform TEXT, variant TEXT, secret TEXT NOT NULL, body TEXT NOT NULL,
        PRIMARY KEY (game, version, platform, variant));
    CREATE TABLE IF NOT EXISTS gamedata_files (
        game TEXT, key TEXT, filename TEXT, body TEXT NOT NULL, PRIMARY KEY (game, key, filename));
    CREATE TABLE IF NOT EXISTS gamedata_references (
        game TEXT, reference TEXT, key TEXT NOT NULL, PRIMARY KEY (game, reference));
)";

// A miss is an ordinary answer: the game asks for its variant's manifest before the default one.
Response NothingPublished() {
    return Refusal(404, "Nothing is published here.");
}

// Serves both manifest routes. Only the longer one carries a variant, so the shorter one looks up
// "default", which is also what `Release::Variant` holds unless it is set.
Response GetClientManifest(const Request& request) {
    const std::string variant = request.Params.contains("variant") ? request.Param("variant") : "default";
    const std::optional<Row> manifest = request.Db.QueryOne(
        "SELECT secret, body FROM client_manifests WHERE game = ? AND version = ? AND platform = ? AND variant = ?",
        {request.Param("game"), request.Param("version"), request.Param("platform"), variant});
    if (!manifest)
        return NothingPublished();
    // Comparing hashes keeps the time taken from following how many leading characters of the
    // secret match.
    if (Sha256(manifest->Text(0)) != Sha256(request.Param("secret")))
        throw HttpError(403, "The secret is wrong.");
    return {.Body = manifest->Text(1)};
}

// Tries the path as a stored file first, then whole as a reference. With "ab12/manifest.json" the
// key is "ab12" and the filename "manifest.json"; "master" has no slash and goes straight to the
// references, whose answer is the key as plain text.
Response GetGamedata(const Request& request) {
    const std::string& game = request.Param("game");
    const std::string& path = request.Param("path");
    // Splits at the first slash only, so a filename may hold further slashes.
    const size_t slash = path.find('/');
    if (slash != path.npos) {
        if (const auto file =
                request.Db.QueryOne("SELECT body FROM gamedata_files WHERE game = ? AND key = ? AND filename = ?",
                                    {game, path.substr(0, slash), path.substr(slash + 1)}))
            return {.Body = file->Text(0)};
    }
    const std::optional<Row> reference =
        request.Db.QueryOne("SELECT key FROM gamedata_references WHERE game = ? AND reference = ?", {game, path});
    if (!reference)
        return NothingPublished();
    return {.Body = reference->Text(0), .ContentType = "text/plain"};
}

/// Catalogs and bundles are plain files under the server's folder "cdn", each sent as it is read, a piece at a time, so
/// that a reader of a large bundle costs the server only a piece of memory however slowly it reads.
Response GetAssetFile(const Request& request) {
    const std::vector<std::string> segments = Split(request.Param("path"), '/');
    fs::path file = request.Folder / "cdn";
    for (const std::string& segment : segments) {
        // Runs before the segment joins the path, so ".." cannot climb out of "cdn". A NUL would
        // end the name early for the operating system, which would then open another file than the
        // one checked.
        if (segment.empty() || segment == ".." || segment.find('\0') != segment.npos)
            throw HttpError(400, "The path is malformed.");
        file /= segment;
    }
    std::error_code error;
    // With `error` passed, a failed lookup gives false instead of throwing, so it ends in the same
    // 404 as a folder does.
    if (!fs::is_regular_file(file, error))
        throw HttpError(404, "Nothing is published here.");
    return {.ContentType = "application/octet-stream", .File = std::move(file)};
}

const RouteFamily content(
    "content", Schema,
    {{"GET", "/v1.0/{game}/{version}/{platform}/{secret}/manifest.json", &GetClientManifest, OnlyReads},
     {"GET", "/v1.0/{game}/{version}/{platform}/{secret}/{variant}/manifest.json", &GetClientManifest, OnlyReads},
     {"GET", "/v1.0/{game}/{path...}", &GetGamedata, OnlyReads}});
const RouteFamily assets("cdn", "", {{"GET", "/v1.0/{path...}", &GetAssetFile, OnlyReads}});

std::string Read(const fs::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes)
        throw IOException(file.string() + " cannot be read.");
    return std::move(*bytes);
}

/// Gives the file's bytes.
std::string StoreFile(Database& database, const std::string& game, const std::string& key, const fs::path& folder,
                      const std::string& filename, const std::string& hash) {
    std::string bytes = Read(folder / filename);
    // Checked before the insert, so a mismatch throws out of the transaction in `Publish`.
    if (ToHex(Sha1(bytes)) != hash)
        throw FormatException((folder / filename).string() + " does not have the hash " + hash + ".");
    // Publishing the same set again keeps the rows it already has.
    database.Execute("INSERT OR IGNORE INTO gamedata_files VALUES (?, ?, ?, ?)", {game, key, filename, bytes});
    return bytes;
}

} // namespace

std::string Publish(const fs::path& dataFolder, const Release& release) {
    // The text is kept as read and stored unparsed, so clients receive the file's exact bytes.
    const std::string clientText = Read(release.Folder / "client" / "manifest.json");
    const auto client = nlohmann::json::parse(clientText);
    const auto field = [&](const char* name) { return client.at(name).get<std::string>(); };
    const std::string game = field("game");
    const std::string key = field("gamedata");
    const fs::path set = release.Folder / "gamedata";

    Database database(ServerFolder(dataFolder).DatabaseFile());
    database.Transact([&] {
        database.ExecuteScript(Schema);
        // The set's key doubles as the expected hash of its manifest, so the objects listed there
        // are read only once the manifest has matched.
        const auto manifest = nlohmann::json::parse(StoreFile(database, game, key, set, "manifest.json", key));
        for (const auto& object : manifest.at("objects"))
            StoreFile(database, game, key, set, object.at("filename"), object.at("key"));
        database.Execute("INSERT OR REPLACE INTO gamedata_references VALUES (?, ?, ?)", {game, release.Reference, key});
        // Replaces the row of the same game, version, platform and variant, secret included;
        // manifests of other versions stay.
        database.Execute("INSERT OR REPLACE INTO client_manifests VALUES (?, ?, ?, ?, ?, ?)",
                         {game, field("version"), field("platform"), release.Variant, field("secret"), clientText});
    });
    return key;
}

} // namespace VORN::Server
