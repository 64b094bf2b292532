// Challenges: the groups of ten in which players of one challenge and country compete, and the scores they post.
// A place that no player has taken shows a rival whose score grows from the group's start to its end.

#include "core/DateTime.h"
#include "server/Accounts.h"
#include "server/TopRun.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace VORN::Server {
namespace {

using Json = nlohmann::json;

constexpr int64_t GroupSize = 10;
constexpr double GroupHours = 24;
constexpr size_t LongestGroupId = 100;
/// The game's are a word such as "daily" or "city".
constexpr size_t LongestMatchmakingId = 100;
constexpr size_t MostScoresPosted = 50;
/// What one account may hold, far above what the game's challenges give a player over years, so that no account fills
/// the disk: the groups it is in that still run (a day each), and its scores, one a challenge and country.
constexpr int64_t MostRunningGroups = 100;
constexpr int64_t MostScoresKept = 1000;
constexpr int64_t LowestRivalFactor = 500;
constexpr int64_t HighestRivalFactor = 8000;

/// A challenge's group id is the challenge's id and the player's country, "<id>_<country>": one segment, no control
/// characters. Anything else is refused.
bool IsGroupId(std::string_view id) {
    const size_t separator = id.rfind('_');
    return !id.empty() && id.size() <= LongestGroupId && separator != std::string_view::npos && separator > 0 &&
           separator + 1 < id.size() && std::ranges::none_of(id, [](char c) {
               return c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
           });
}

/// Top Run posts its scores under the bare country, with no separator.
bool IsTopRunEntry(std::string_view id) {
    return id.find('_') == std::string_view::npos;
}

std::string RequireGroupId(const std::string& id) {
    if (!IsGroupId(id))
        throw HttpError(400, "A challenge is named by its id and a country, such as dailyChallenge_cz.");
    return id;
}

std::string Now() {
    return DateTime::UtcNow().ToIso8601();
}

DateTime TimeOf(const std::string& text) {
    return DateTime::TryParse(text).value_or(DateTime());
}

/// The same for a group and a place on every server.
uint32_t SeedOf(int64_t group, int64_t place) {
    uint32_t hash = 2166136261u;
    for (const int64_t part : {group, place})
        for (int shift = 0; shift < 64; shift += 8) {
            hash ^= static_cast<uint8_t>(part >> shift);
            hash *= 16777619u;
        }
    return hash;
}

std::string RivalName(uint32_t seed) {
    static constexpr std::array<std::string_view, 16> First = {"Ka", "Mo", "Ri", "Zu", "Le", "Ta", "No", "Vi",
                                                               "Sa", "Po", "Du", "Ne", "Jo", "Fi", "Ba", "Ly"};
    static constexpr std::array<std::string_view, 16> Second = {"ran", "lix", "dor", "mi",  "bek", "sha", "to",  "vin",
                                                                "ra",  "len", "ko",  "zel", "ny",  "mar", "tus", "pa"};
    std::string name(First[seed % First.size()]);
    name += Second[(seed / 16) % Second.size()];
    name += Second[(seed / 256) % Second.size()];
    return name;
}

struct Group {
    int64_t Id = 0;
    std::string Challenge;
    std::string Start;
    std::string End;
    int64_t StartValue = 1;
};

std::optional<Group> GroupOf(const std::optional<Row>& row) {
    if (!row)
        return std::nullopt;
    return Group{row->Integer(0), row->Text(1), row->Text(2), row->Text(3), row->Integer(4)};
}

/// The rival's score at `now`: its final score reached in a straight line from the group's start to its end.
int64_t RivalScore(const Group& group, int64_t place, DateTime now) {
    const uint32_t seed = SeedOf(group.Id, place);
    const int64_t factor =
        LowestRivalFactor + static_cast<int64_t>(seed % (HighestRivalFactor - LowestRivalFactor + 1));
    // A start value so large that the product would not fit gives the largest score there is.
    constexpr int64_t Largest = std::numeric_limits<int64_t>::max();
    const int64_t startValue = std::max<int64_t>(1, group.StartValue);
    const int64_t final = startValue > Largest / factor ? Largest : startValue * factor;
    const DateTime start = TimeOf(group.Start);
    const double length = (TimeOf(group.End) - start).TotalSeconds();
    const double part = length <= 0 ? 1 : std::clamp((now - start).TotalSeconds() / length, 0.0, 1.0);
    // A double of the largest scores rounds up to 2^63, which no int64_t holds.
    const double score = static_cast<double>(final) * part;
    return score >= 0x1p63 ? final : static_cast<int64_t>(score);
}

Json PlayerJson(std::string uid, std::string name, std::string picture, int64_t score, int64_t matchmaking) {
    return {{"uid", std::move(uid)},
            {"name", std::move(name)},
            {"picture", std::move(picture)},
            {"metadata", Json::array({{{"key", "score"}, {"value", std::to_string(score)}}})},
            {"matchmakingValue", matchmaking}};
}

Json GroupJson(Database& db, const Group& group) {
    const DateTime now = DateTime::UtcNow();
    Json players = Json::array();
    std::vector<bool> taken(GroupSize, false);
    for (const Row& row : db.Query("SELECT m.place, m.user, u.name, u.picture, s.score, s.matchmaking "
                                   "FROM challenge_members m LEFT JOIN users u ON u.id = m.user "
                                   "LEFT JOIN challenge_scores s ON s.user = m.user AND s.challenge = ? "
                                   "WHERE m.grp = ? ORDER BY m.place",
                                   {group.Challenge, group.Id})) {
        const int64_t place = row.Integer(0);
        if (place >= 0 && place < GroupSize)
            taken[place] = true;
        players.push_back(PlayerJson(row.Text(1), row.Text(2), row.Text(3), row.Integer(4), row.Integer(5)));
    }
    for (int64_t place = 0; place < GroupSize; ++place)
        if (!taken[place])
            players.push_back(PlayerJson("rival_" + std::to_string(group.Id) + "_" + std::to_string(place),
                                         RivalName(SeedOf(group.Id, place)), "", RivalScore(group, place, now),
                                         group.StartValue));
    return {{"start", group.Start}, {"end", group.End}, {"players", std::move(players)}};
}

Response GroupAnswer(Database& db, const Group& group) {
    return Response::Json({{"ts", Now()}, {"error", ""}, {"group", GroupJson(db, group)}});
}

/// The caller's latest group of the challenge, expired or not.
std::optional<Group> LatestGroupOf(Database& db, const std::string& user, const std::string& challenge) {
    return GroupOf(db.QueryOne("SELECT g.id, g.challenge, g.start, g.end, g.start_value FROM challenge_groups g "
                               "JOIN challenge_members m ON m.grp = g.id WHERE m.user = ? AND g.challenge = ? "
                               "ORDER BY g.id DESC",
                               {user, challenge}));
}

Response GetGroup(const Request& request) {
    const std::string user = Authenticate(request);
    const std::string challenge = RequireGroupId(request.Param("id"));
    const std::optional<Group> group = LatestGroupOf(request.Db, user, challenge);
    if (!group) // as ordinary as having one
        return Refusal(404, "The player has no group in this challenge.");
    return GroupAnswer(request.Db, *group);
}

/// The caller's unexpired group, else a place in the newest unexpired group of the same challenge and matchmaking
/// that has one free, else a new group.
Response CreateGroup(const Request& request) {
    const std::string user = Authenticate(request);
    const Json& body = request.Json();
    const std::string challenge = RequireGroupId(body.at("challengeID").get<std::string>());
    const std::string matchmaking = body.value("matchmakingId", std::string());
    if (matchmaking.size() > LongestMatchmakingId)
        throw HttpError(400, "A matchmaking id has at most 100 bytes.");
    const int64_t startValue = WholeNumber(body.at("matchmakingStartValue"));
    Database& db = request.Db;
    const DateTime now = DateTime::UtcNow();
    if (const std::optional<Group> mine = LatestGroupOf(db, user, challenge); mine && now < TimeOf(mine->End))
        return GroupAnswer(db, *mine);
    // Ends are stored as the same ISO 8601 text throughout, so they compare as text.
    if (db.QueryOne("SELECT COUNT(*) FROM challenge_members m JOIN challenge_groups g ON g.id = m.grp "
                    "WHERE m.user = ? AND g.end > ?",
                    {user, now.ToIso8601()})
            ->Integer(0) >= MostRunningGroups)
        throw HttpError(429, "The player is in too many running groups.");
    for (const Row& row : db.Query("SELECT g.id, g.challenge, g.start, g.end, g.start_value FROM challenge_groups g "
                                   "WHERE g.challenge = ? AND g.matchmaking = ? AND "
                                   "(SELECT COUNT(*) FROM challenge_members m WHERE m.grp = g.id) < ? "
                                   "ORDER BY g.id DESC",
                                   {challenge, matchmaking, GroupSize})) {
        const Group group = *GroupOf(row);
        if (now >= TimeOf(group.End))
            continue;
        // The lowest place that no player holds; its rival gives way.
        int64_t place = 0;
        for (const Row& taken :
             db.Query("SELECT place FROM challenge_members WHERE grp = ? ORDER BY place", {group.Id}))
            if (taken.Integer(0) == place)
                ++place;
        db.Execute("INSERT INTO challenge_members VALUES (?, ?, ?)", {group.Id, place, user});
        return GroupAnswer(db, group);
    }
    db.Execute("INSERT INTO challenge_groups (challenge, matchmaking, start, end, start_value) VALUES (?, ?, ?, ?, ?)",
               {challenge, matchmaking, now.ToIso8601(), now.AddHours(GroupHours).ToIso8601(),
                std::max<int64_t>(1, startValue)});
    const std::optional<Group> created = GroupOf(db.QueryOne(
        "SELECT id, challenge, start, end, start_value FROM challenge_groups WHERE rowid = last_insert_rowid()"));
    db.Execute("INSERT INTO challenge_members VALUES (?, 0, ?)", {created->Id, user});
    return GroupAnswer(db, *created);
}

int64_t ScoreOf(const Json& entry) {
    for (const Json& data : entry.value("metadata", Json::array()))
        if (data.at("key").get<std::string>() == "score") {
            const std::string text = data.at("value").get<std::string>();
            int64_t score = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
            if (error != std::errc() || end != text.data() + text.size() || text.empty())
                throw HttpError(400, "A score is a whole number.");
            return score;
        }
    throw HttpError(400, "A score is a whole number.");
}

/// Each entry holds a score of one challenge, which replaces the caller's score there; a challenge's scores may come
/// before its group. Entries under a bare country are Top Run's and are left to it. A request that cannot be kept
/// whole changes nothing, so that the game sends all of it again.
Response PostScores(const Request& request) {
    const std::string user = Authenticate(request);
    const Json& scores = request.Json().at("scores");
    if (!scores.is_array() || scores.size() > MostScoresPosted)
        throw HttpError(400, "Post at most 50 scores.");
    for (const Json& entry : scores) {
        const std::string id = entry.at("tournamentId").get<std::string>();
        if (IsTopRunEntry(id)) {
            // The weekly tournament's: a bare country, whose best counts in the player's running group of it.
            const int64_t value = WholeNumber(entry.value("matchmakingValue", Json(0)));
            if (value < 0)
                throw HttpError(400, "A tournament's score is a whole number, 0 or more.");
            if (!SubmitTopRunScore(request.Db, user, id, value, entry.value("metadata", Json::array())))
                throw HttpError(409, "The player has no running tournament group of that country.");
            continue;
        }
        const int64_t score = ScoreOf(entry);
        const int64_t matchmaking = WholeNumber(entry.value("matchmakingValue", Json(0)));
        request.Db.Execute("INSERT OR REPLACE INTO challenge_scores VALUES (?, ?, ?, ?, ?)",
                           {user, RequireGroupId(id), score, matchmaking, Now()});
    }
    if (request.Db.QueryOne("SELECT COUNT(*) FROM challenge_scores WHERE user = ?", {user})->Integer(0) >
        MostScoresKept)
        throw HttpError(429, "The player holds too many challenge scores.");
    return Response::Json({{"ts", Now()}, {"error", ""}});
}

const RouteFamily challenges("api", R"(
    CREATE TABLE IF NOT EXISTS challenge_groups (id INTEGER PRIMARY KEY AUTOINCREMENT, challenge TEXT NOT NULL,
        matchmaking TEXT NOT NULL, start TEXT NOT NULL, end TEXT NOT NULL, start_value INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS challenge_members (grp INTEGER, place INTEGER, user TEXT, PRIMARY KEY (grp, place));
    CREATE INDEX IF NOT EXISTS challenge_members_by_user ON challenge_members (user);
    CREATE TABLE IF NOT EXISTS challenge_scores (user TEXT, challenge TEXT, score INTEGER, matchmaking INTEGER,
        posted TEXT, PRIMARY KEY (user, challenge));
)",
                             {
                                 {"GET", "/v2.0/challenge/{id}/group", &GetGroup, OnlyReads},
                                 {"POST", "/v1.0/challenge/group", &CreateGroup, MostlyReads, FromSignedIn},
                                 {"POST", "/v1.0/challenge/score", &PostScores, Writes, FromSignedIn},
                             });

Json ChallengesOf(Database& db, const std::string& user) {
    Json scores = Json::array();
    for (const Row& row :
         db.Query("SELECT challenge, score, posted FROM challenge_scores WHERE user = ? ORDER BY challenge", {user}))
        scores.push_back({{"challenge", row.Text(0)}, {"score", row.Integer(1)}, {"posted", row.Text(2)}});
    Json groups = Json::array();
    for (const Row& row : db.Query("SELECT g.challenge, g.start, g.end FROM challenge_groups g "
                                   "JOIN challenge_members m ON m.grp = g.id WHERE m.user = ? ORDER BY g.id",
                                   {user}))
        groups.push_back({{"challenge", row.Text(0)}, {"start", row.Text(1)}, {"end", row.Text(2)}});
    return {{"scores", std::move(scores)}, {"groups", std::move(groups)}};
}

// A group goes with the last player in it: its rivals are made up afresh from its id, so an empty group holds nothing
// that anyone could see, and keeping it would let one account that erases again and again fill the disk.
const PersonalData challengeData("challenges", &ChallengesOf, [](Database& db, const std::string& user) {
    db.Execute("DELETE FROM challenge_scores WHERE user = ?", {user});
    db.Execute("DELETE FROM challenge_groups WHERE id IN (SELECT grp FROM challenge_members WHERE user = ?) AND "
               "NOT EXISTS (SELECT 1 FROM challenge_members o WHERE o.grp = challenge_groups.id AND o.user <> ?)",
               {user, user});
    db.Execute("DELETE FROM challenge_members WHERE user = ?", {user});
});

} // namespace
} // namespace VORN::Server
