// Friends: the other users of this server who have linked an account at a provider that the caller has linked too,
// and the figures of their play.

#include "server/Accounts.h"

#include <nlohmann/json.hpp>

#include <set>

namespace VORN::Server {
namespace {

using Json = nlohmann::json;

constexpr size_t MostUidsAsked = 150;

std::vector<Row> FriendsOf(Database& db, const std::string& user) {
    return db.Query("SELECT DISTINCT u.id, u.name, u.picture FROM links mine "
                    "JOIN links theirs ON theirs.provider = mine.provider AND theirs.user <> mine.user "
                    "JOIN users u ON u.id = theirs.user WHERE mine.user = ? ORDER BY u.id",
                    {user});
}

Response GetFriends(const Request& request) {
    const std::string user = Authenticate(request);
    Json friends = Json::array();
    for (const Row& row : FriendsOf(request.Db, user))
        friends.push_back(
            {{"uid", row.Text(0)}, {"name", row.Text(1)}, {"picture", row.Text(2)}, {"metadata", Json::array()}});
    const size_t total = friends.size();
    return Response::Json({{"friends", std::move(friends)}, {"total", total}});
}

Response GetFriendMetrics(const Request& request) {
    const std::string user = Authenticate(request);
    const Json& uids = request.Json().at("uids");
    if (!uids.is_array() || uids.size() > MostUidsAsked)
        throw HttpError(400, "Ask for at most 150 user ids.");
    std::set<std::string> friends;
    for (const Row& row : FriendsOf(request.Db, user))
        friends.insert(row.Text(0));
    Json metrics = Json::array();
    std::set<std::string> answered;
    for (const Json& uid : uids) {
        const std::string id = uid.get<std::string>();
        if (!friends.contains(id) || !answered.insert(id).second)
            continue;
        Json entries = Json::object();
        for (const Row& row : request.Db.Query("SELECT id, value FROM metrics WHERE user = ?", {id}))
            entries[std::to_string(row.Integer(0))] = {{"id", row.Integer(0)}, {"value", row.Integer(1)}};
        metrics.push_back({{"uid", id}, {"entries", std::move(entries)}});
    }
    return Response::Json({{"metrics", std::move(metrics)}});
}

const RouteFamily friends("api", "",
                          {
                              {"GET", "/v2.0/friends", &GetFriends, OnlyReads},
                              {"POST", "/v1.0/metrics/friends", &GetFriendMetrics, OnlyReads, FromSignedIn},
                          });

} // namespace
} // namespace VORN::Server
