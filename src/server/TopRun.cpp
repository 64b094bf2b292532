// The weekly tournament: groups of twenty of one country and one ISO week, Monday 00:00 UTC to Monday. A group is
// made of rivals that the server invents, seeded from its country, year, week and number, whose seats players take.

#include "server/TopRun.h"

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "server/Accounts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace VORN::Server {
namespace {

using Json = nlohmann::json;

constexpr int SeatsInGroup = 20;
/// After the end the group is being settled, and a GET is told to come back.
constexpr TimeSpan SettlingTime = TimeSpan::FromSeconds(60);

/// Of both weeks alike. So bronze needs 1,000, silver 10,000, gold 40,000, and diamond is the week's best.
const Json Brackets = {
    {"matchmaking", {{"bracketMaxUsers", {{"diamond", 1}, {"gold", 3}, {"silver", 6}}}}},
    {"bounds", {{"unranked", 1000}, {"bronze", 10000}, {"silver", 40000}, {"gold", 100000}, {"diamond", 0}}},
};

/// The ISO week that holds a time: its year, its number and its Monday.
struct IsoWeek {
    explicit IsoWeek(DateTime utc) {
        const int daysSinceMonday = (static_cast<int>(utc.DayOfWeek()) + 6) % 7;
        Start = utc.Date().AddDays(-daysSinceMonday).WithKind(DateTimeKind::Utc);
        Year = Start.AddDays(3).Year();
        Number = utc.IsoWeek();
    }

    int Year;
    int Number;
    DateTime Start;
};

/// A small, stable generator: the same seed gives the same rivals on every machine.
class Seeded {
public:
    explicit Seeded(std::string_view seed) {
        for (const char c : seed)
            _state = (_state ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }

    uint64_t Next() {
        uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    /// In [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) / static_cast<double>(1ULL << 53); }
    /// In [low, high].
    int Between(int low, int high) { return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low + 1)); }

private:
    uint64_t _state = 0xCBF29CE484222325ULL;
};

struct Group {
    int64_t Id = 0;
    std::string Country;
    int Year = 0;
    int Week = 0;
    int Number = 0;
    DateTime Start;
    DateTime End() const { return Start.AddDays(7); }
};

/// A rival's week: a name, a multiplier, last week's score, and the runs that reach its best.
struct Rival {
    Rival(const Group& group, int seat) {
        const std::string seed = group.Country + "/" + std::to_string(group.Year) + "/" + std::to_string(group.Week) +
                                 "/" + std::to_string(group.Number) + "/" + std::to_string(seat);
        Seeded random(seed);
        constexpr std::array Openings = {"Bri", "Cal", "Dun", "Eko",  "Fen", "Gus", "Hal",  "Ivo",
                                         "Jun", "Kes", "Lor", "Mab",  "Nox", "Oda", "Pim",  "Quin",
                                         "Ras", "Sel", "Tov", "Ulla", "Vex", "Wen", "Yarr", "Zeb"};
        constexpr std::array Endings = {"a",   "ber", "do", "elle", "fix", "go", "ick", "ly",   "mo",
                                        "nix", "o",   "pa", "ro",   "sy",  "to", "vi",  "wick", "zo"};
        Uid = "rival-" + std::to_string(random.Next() % 1'000'000'000'000ULL);
        Name = std::string(Openings[random.Next() % Openings.size()]) + Endings[random.Next() % Endings.size()];
        if (random.Unit() < 0.4)
            Name += std::to_string(random.Between(1, 99));
        Multiplier = random.Between(1, 30);
        // From a few hundred to about 180,000, most of them low, as a week's bests are.
        const auto scoreOfWeek = [&] { return static_cast<int64_t>(300 * std::pow(600.0, random.Unit())); };
        Past = random.Unit() < 0.15 ? 0 : scoreOfWeek();
        const int64_t best = scoreOfWeek();
        // The runs come in order and climb to the best, the last of them.
        const int runs = random.Between(3, 12);
        std::vector<double> times;
        for (int run = 0; run < runs; ++run)
            times.push_back(random.Unit());
        std::ranges::sort(times);
        for (int run = 0; run < runs; ++run) {
            const double climb = std::pow(static_cast<double>(run + 1) / runs, 0.5) * (0.85 + 0.15 * random.Unit());
            const int64_t score = run == runs - 1 ? best : static_cast<int64_t>(static_cast<double>(best) * climb);
            Runs.emplace_back(group.Start + TimeSpan::FromDays(7 * times[run]), score);
        }
    }

    /// The best of the runs made by then.
    int64_t BestBy(DateTime time) const {
        int64_t best = 0;
        for (const auto& [at, score] : Runs)
            if (at <= time)
                best = std::max(best, score);
        return best;
    }

    std::string Uid;
    std::string Name;
    int Multiplier;
    int64_t Past;
    std::vector<std::pair<DateTime, int64_t>> Runs;
};

Group GroupOf(const Row& row) {
    return {row.Integer(0),
            row.Text(1),
            static_cast<int>(row.Integer(2)),
            static_cast<int>(row.Integer(3)),
            static_cast<int>(row.Integer(4)),
            DateTime::TryParse(row.Text(5)).value_or(DateTime())};
}

/// The one the user joined last.
std::optional<Group> LatestGroupOf(Database& db, const std::string& user) {
    const auto row = db.QueryOne("SELECT g.id, g.country, g.year, g.week, g.number, g.start FROM top_run_seats s "
                                 "JOIN top_run_groups g ON g.id = s.group_id WHERE s.user = ? "
                                 "ORDER BY g.start DESC, g.id DESC LIMIT 1",
                                 {user});
    return row ? std::optional(GroupOf(*row)) : std::nullopt;
}

/// The user's final score in the group before this one; 0 for none.
int64_t PastScoreOf(Database& db, const std::string& user, const Group& group) {
    const auto row = db.QueryOne("SELECT s.score FROM top_run_seats s JOIN top_run_groups g ON g.id = s.group_id "
                                 "WHERE s.user = ? AND g.start < ? ORDER BY g.start DESC LIMIT 1",
                                 {user, group.Start.ToIso8601()});
    return row ? row->Integer(0) : 0;
}

Json Metadata(const std::string& stored) {
    Json metadata = Json::parse(stored, nullptr, false);
    return metadata.is_array() ? metadata : Json::array();
}

Json Describe(Database& db, const Group& group, DateTime now) {
    std::map<int64_t, Json> taken;
    for (const Row& row : db.Query("SELECT s.seat, s.user, s.score, s.metadata, u.name, u.picture FROM top_run_seats s "
                                   "LEFT JOIN users u ON u.id = s.user WHERE s.group_id = ?",
                                   {group.Id}))
        taken[row.Integer(0)] = {
            {"uid", row.Text(1)},
            {"name", row.Text(4)},
            {"picture", row.Text(5)},
            {"metadata", Metadata(row.Text(3))},
            {"scores", {{"current", row.Integer(2)}, {"past", PastScoreOf(db, row.Text(1), group)}}}};
    // Rivals draw their names apart from each other, so two of them, or a rival and a player, may draw the same one;
    // a board must never show one name twice, so a name already on it takes the first free number.
    std::set<std::string> names;
    for (const auto& [seat, player] : taken)
        names.insert(player["name"].get<std::string>());
    Json players = Json::array();
    for (int seat = 0; seat < SeatsInGroup; ++seat) {
        if (const auto player = taken.find(seat); player != taken.end()) {
            players.push_back(player->second);
            continue;
        }
        const Rival rival(group, seat);
        std::string name = rival.Name;
        for (int number = 2; !names.insert(name).second; ++number)
            name = rival.Name + std::to_string(number);
        players.push_back({{"uid", rival.Uid},
                           {"name", name},
                           {"picture", ""},
                           {"metadata", {{{"key", "multiplier"}, {"value", std::to_string(rival.Multiplier)}}}},
                           {"scores", {{"current", rival.BestBy(now)}, {"past", rival.Past}}}});
    }
    return {{"week", group.Week},
            {"pastWeek", group.Week > 1 ? group.Week - 1 : 52},
            {"start", group.Start.ToIso8601()},
            {"end", group.End().ToIso8601()},
            {"tournamentId", group.Country},
            {"currentTournamentId", group.Country},
            {"brackets", {{"past", Brackets}, {"current", Brackets}}},
            {"rewards", Json::object()},
            {"players", std::move(players)}};
}

Response Answer(Database& db, const Group& group, DateTime now) {
    return Response::Json({{"group", Describe(db, group, now)}, {"ts", now.ToIso8601()}});
}

Response GetGroup(const Request& request) {
    const std::string user = Authenticate(request);
    const DateTime now = DateTime::UtcNow();
    const auto group = LatestGroupOf(request.Db, user);
    if (!group) // as ordinary as having one
        return Refusal(404, "The user has no group yet.");
    if (now >= group->End() && now < group->End() + SettlingTime)
        throw HttpError(412, "The week is being settled.");
    // A finished group stays the answer until the player asks for the next, so that its reward is offered.
    return Answer(request.Db, *group, now);
}

Response CreateGroup(const Request& request) {
    const std::string user = Authenticate(request);
    const Json& body = request.Json();
    const auto country = body.at("tournamentId").get<std::string>();
    if (!IsCountryCode(country))
        throw HttpError(400, "A tournament is a country's two lower-case letters.");
    const DateTime now = DateTime::UtcNow();
    if (const auto latest = LatestGroupOf(request.Db, user); latest && now < latest->End())
        throw HttpError(409, "The user's group of this week is still running.");

    const IsoWeek week(now);
    const auto open = request.Db.QueryOne(
        "SELECT g.id, g.country, g.year, g.week, g.number, g.start FROM top_run_groups g "
        "WHERE g.country = ? AND g.year = ? AND g.week = ? "
        "AND (SELECT COUNT(*) FROM top_run_seats s WHERE s.group_id = g.id) < ? ORDER BY g.number DESC LIMIT 1",
        {country, int64_t{week.Year}, int64_t{week.Number}, int64_t{SeatsInGroup}});
    Group group;
    int64_t seat = 0;
    if (open) {
        group = GroupOf(*open);
        const auto seats =
            request.Db.Query("SELECT seat FROM top_run_seats WHERE group_id = ? ORDER BY seat", {group.Id});
        for (const Row& row : seats)
            if (row.Integer(0) == seat)
                ++seat;
    } else {
        const auto last =
            request.Db.QueryOne("SELECT MAX(number) FROM top_run_groups WHERE country = ? AND year = ? AND week = ?",
                                {country, int64_t{week.Year}, int64_t{week.Number}});
        group = {0, country, week.Year, week.Number, static_cast<int>(last ? last->Integer(0) : 0) + 1, week.Start};
        request.Db.Execute(
            "INSERT INTO top_run_groups (country, year, week, number, start) VALUES (?, ?, ?, ?, ?)",
            {country, int64_t{group.Year}, int64_t{group.Week}, int64_t{group.Number}, group.Start.ToIso8601()});
        group.Id = request.Db
                       .QueryOne("SELECT id FROM top_run_groups WHERE country = ? AND year = ? AND week = ? "
                                 "AND number = ?",
                                 {country, int64_t{group.Year}, int64_t{group.Week}, int64_t{group.Number}})
                       ->Integer(0);
    }
    request.Db.Execute("INSERT INTO top_run_seats (group_id, seat, user) VALUES (?, ?, ?)", {group.Id, seat, user});
    return Answer(request.Db, group, now);
}

const RouteFamily topRun("api", R"(
    CREATE TABLE IF NOT EXISTS top_run_groups (id INTEGER PRIMARY KEY AUTOINCREMENT, country TEXT NOT NULL,
        year INTEGER NOT NULL, week INTEGER NOT NULL, number INTEGER NOT NULL, start TEXT NOT NULL,
        UNIQUE (country, year, week, number));
    CREATE TABLE IF NOT EXISTS top_run_seats (group_id INTEGER NOT NULL, seat INTEGER NOT NULL, user TEXT NOT NULL,
        score INTEGER NOT NULL DEFAULT 0, metadata TEXT NOT NULL DEFAULT '[]',
        PRIMARY KEY (group_id, seat), UNIQUE (group_id, user));
    CREATE INDEX IF NOT EXISTS top_run_seats_by_user ON top_run_seats (user);
)",
                         {
                             {"GET", "/v3.0/tournament/group", &GetGroup, OnlyReads},
                             {"POST", "/v3.0/tournament/group", &CreateGroup, Writes, FromSignedIn},
                         });

const PersonalData topRunData(
    "topRun",
    [](Database& db, const std::string& user) {
        Json list = Json::array();
        for (const Row& row : db.Query("SELECT g.country, g.year, g.week, s.score, s.metadata FROM top_run_seats s "
                                       "JOIN top_run_groups g ON g.id = s.group_id WHERE s.user = ? ORDER BY g.start",
                                       {user}))
            list.push_back({{"country", row.Text(0)},
                            {"year", row.Integer(1)},
                            {"week", row.Integer(2)},
                            {"score", row.Integer(3)},
                            {"metadata", Metadata(row.Text(4))}});
        return list;
    },
    // A group that only the user held goes with the seat, as its rivals come from its country, week and number alone.
    [](Database& db, const std::string& user) {
        db.Execute("DELETE FROM top_run_groups WHERE id IN (SELECT group_id FROM top_run_seats WHERE user = ?) AND "
                   "NOT EXISTS (SELECT 1 FROM top_run_seats o WHERE o.group_id = top_run_groups.id AND o.user <> ?)",
                   {user, user});
        db.Execute("DELETE FROM top_run_seats WHERE user = ?", {user});
    });

} // namespace

bool IsCountryCode(std::string_view id) {
    return id.size() == 2 && std::ranges::all_of(id, [](char c) { return c >= 'a' && c <= 'z'; });
}

bool SubmitTopRunScore(Database& db, const std::string& user, const std::string& tournamentId, int64_t value,
                       const nlohmann::json& metadata) {
    if (!IsCountryCode(tournamentId))
        throw HttpError(400, "A tournament is a country's two lower-case letters.");
    const std::string stored = metadata.is_array() ? metadata.dump() : std::string("[]");
    if (stored.size() > LongestTopRunMetadata)
        throw HttpError(400, "A tournament's metadata is too long.");
    const auto group = LatestGroupOf(db, user);
    const DateTime now = DateTime::UtcNow();
    if (!group || group->Country != tournamentId || now >= group->End())
        return false;
    db.Execute("UPDATE top_run_seats SET score = ?, metadata = ? WHERE group_id = ? AND user = ? AND score < ?",
               {value, stored, group->Id, user, value});
    return true;
}

} // namespace VORN::Server
