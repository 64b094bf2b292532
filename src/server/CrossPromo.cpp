// The promotion service: counts each showing of a promotion of our other games, and publishes their media.

#include "server/CrossPromo.h"

#include "core/Exception.h"
#include "server/Routes.h"
#include "server/ServerFolder.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace VORN::Server {
namespace {

namespace fs = std::filesystem;

constexpr size_t MaxIdLength = 128;
/// A promotion's id is this and the name of its game's folder of media, as "xp_kitewake".
constexpr std::string_view IdPrefix = "xp_";

/// Letters, digits, '-' and '_', so that the id names a folder and nothing else.
bool IsWellFormedId(std::string_view id) {
    return !id.empty() && id.size() <= MaxIdLength && std::ranges::all_of(id, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

/// A showing; the client ignores the answer. Only a promotion whose media the server holds is counted, so that no
/// client can add a row for any id it makes up.
Response CountView(const Request& request) {
    const std::string& id = request.Param("id");
    if (!IsWellFormedId(id))
        throw HttpError(400, "The promotion id is malformed.");
    std::error_code error;
    if (!id.starts_with(IdPrefix) || id.size() == IdPrefix.size() ||
        !fs::is_directory(request.Folder / "cdn" / "promo" / id.substr(IdPrefix.size()), error))
        return Refusal(404, "There is no such promotion.");
    request.Db.Execute("INSERT INTO promo_views (id, count) VALUES (?, 1) "
                       "ON CONFLICT (id) DO UPDATE SET count = count + 1",
                       {id});
    return {.Status = 204, .ContentType = ""};
}

const RouteFamily promo("promo", "CREATE TABLE IF NOT EXISTS promo_views (id TEXT PRIMARY KEY, count INTEGER NOT NULL)",
                        {{"GET", "/v1.0/views/{id}", &CountView}});

} // namespace

int PublishMedia(const fs::path& dataFolder, const fs::path& folder) {
    if (!fs::is_directory(folder))
        throw IOException(folder.string() + " is no folder.");
    const fs::path target = ServerFolder(dataFolder).Path() / "cdn" / "promo";
    int copied = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path destination = target / fs::relative(entry.path(), folder);
        const std::optional<std::string> bytes = ReadFile(entry.path());
        if (!bytes || ReadFile(destination) == bytes)
            continue;
        fs::create_directories(destination.parent_path());
        std::ofstream(destination, std::ios::binary | std::ios::trunc)
            .write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
        ++copied;
    }
    return copied;
}

} // namespace VORN::Server
