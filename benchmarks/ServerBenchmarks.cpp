// The local server under the load of many games at once: each signs in, stores and reads its cloud profile, reads and
// claims its mail, redeems a promo code and posts challenge and Top Run scores, as fast as the server answers.

#include "core/DateTime.h"
#include "platform/Files.h"
#include "server/LocalServer.h"
#include "server/Mail.h"
#include "server/Promo.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace VORN {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// Each client has a thread, a connection and a Tally of its own.
constexpr int Clients = 64;
constexpr const char* ChallengeId = "dailyChallenge_us";

/// 60 unless `TARNOX_BENCH_SERVER_SECONDS` says otherwise.
double LoadSeconds() {
    // Text that is no number reads as 0 and so becomes 1 second, the least allowed.
    const char* text = std::getenv("TARNOX_BENCH_SERVER_SECONDS");
    return text ? std::max(1.0, std::atof(text)) : 60.0;
}

/// What one game saw.
struct Tally {
    // One entry for each request sent, failed ones included.
    std::vector<double> Milliseconds;
    int Failed = 0;
    // Reads of the profile that returned something other than the last one stored.
    int LostWrites = 0;
    int PaidTwice = 0;
    std::string FirstFailure;
};

/// One game: one connection, kept open as the game keeps its own, to the server's hosts on loopback.
class Game {
public:
    /// Trusts only the certificate in `certificateFile`, the server's own.
    Game(const Server::LocalServer& server, const std::string& certificateFile, Tally& tally)
        : _tally(tally), _client("api.tarnox.example", server.Port()) {
        // The host name is mapped to loopback, so the certificate can be checked against that name
        // without a lookup.
        _client.set_ca_cert_path(certificateFile.c_str());
        _client.enable_server_certificate_verification(true);
        _client.set_hostname_addr_map({{"api.tarnox.example", "127.0.0.1"}});
        _client.set_keep_alive(true);
        _client.set_tcp_nodelay(true);
        _client.set_decompress(false);
        _client.set_connection_timeout(30);
        _client.set_read_timeout(30);
        _client.set_write_timeout(30);
    }

    /// Null after a failure, which the tally counts.
    Json Call(const char* method, const std::string& path, const Json& body = nullptr) {
        // The request is put together before the clock starts and the answer is parsed after it
        // stops, so the time is that of the exchange alone.
        httplib::Request request;
        request.method = method;
        request.path = path;
        request.set_header("Content-Type", "application/json");
        if (!_token.empty())
            request.set_header("Authorization", "Bearer " + _token);
        if (std::string_view(method) != "GET")
            request.body = body.is_null() ? std::string() : body.dump();
        const Clock::time_point start = Clock::now();
        const httplib::Result result = _client.send(request);
        _tally.Milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!result || result->status < 200 || result->status >= 300) {
            // The old value is tested, so only the first failure leaves its text.
            if (_tally.Failed++ == 0)
                _tally.FirstFailure =
                    fmt::format("{} {}: {} {} {}", method, path, httplib::to_string(result.error()),
                                result ? result->status : 0, result ? result->body.substr(0, 200) : std::string());
            return nullptr;
        }
        // An empty body becomes an empty object, which keeps success apart from the null of a
        // failure. With exceptions off, a body that is no JSON gives a discarded value, which is
        // neither null nor an object, so callers that test is_object pass over it.
        return result->body.empty() ? Json::object() : Json::parse(result->body, nullptr, false);
    }

    /// Once, as a new install does.
    void Start(const std::string& mail) {
        // Without an account the game returns early but still reaches the barrier in
        // ServerUnderLoad, which would otherwise hold up all the others.
        const Json account = Call("POST", "/v2.0/auth/register", Json::object());
        if (account.is_null())
            return;
        // Must be set before the calls below, which send it as their authorization.
        _token = account.value("idToken", "");
        _refreshToken = account.value("refreshToken", "");
        Call("POST", "/v1.0/promocode/redeem", {{"code", "LOAD"}, {"platform", 0}});
        Call("POST", "/v3.0/tournament/group", {{"tournamentId", "us"}, {"gamedataHash", ""}});
        _mail = mail;
    }

    /// One round of what a game asks between and after its runs.
    void Play(int round) {
        // If the refresh fails, the round goes on with the token it had.
        if (const Json signedIn = Call("POST", "/v2.0/auth/refresh", {{"refreshToken", _refreshToken}});
            signedIn.is_object() && signedIn.contains("idToken"))
            _token = signedIn["idToken"];
        const std::string profile = fmt::format(R"({{"round":{},"coins":{}}})", round, round * 25);
        // _stored moves on only once the server has accepted the profile. Round 3 stores 75 coins
        // as version 3.
        if (!Call("POST", "/v1.0/profile", {{"profile", profile}, {"version", round}}).is_null())
            _stored = profile;
        // A read that fails is already counted by Call and is not taken for a lost write.
        if (const Json cloud = Call("GET", "/v1.0/profile"); cloud.is_object() && cloud.value("profile", "") != _stored)
            ++_tally.LostWrites;
        Call("GET", "/v1.0/mail");
        // The same mail is claimed every round on purpose of the count: only an answer with
        // attachments is a payment, and there should be one at most.
        if (const Json claim = Call("POST", "/v1.0/mail/claim", {{"id", _mail}}); claim.is_object())
            _claims += claim.value("attachments", Json::array()).empty() ? 0 : 1;
        Call("POST", "/v1.0/challenge/group", {{"challengeID", ChallengeId}, {"matchmakingStartValue", 100}});
        const std::string score = std::to_string(100 + round);
        // Round 3 posts 103 twice: as text in the challenge's metadata, and as the matchmaking
        // value for "us".
        Call("POST", "/v1.0/challenge/score",
             {{"scores",
               {{{"tournamentId", ChallengeId},
                 {"matchmakingValue", 0},
                 {"metadata", {{{"key", "score"}, {"value", score}}}}},
                {{"tournamentId", "us"}, {"matchmakingValue", 100 + round}}}}});
        Call("GET", "/v3.0/tournament/group");
    }

    /// After the load: what the server kept is what was last stored, and the gift came once.
    void Finish() {
        if (const Json cloud = Call("GET", "/v1.0/profile"); cloud.is_object() && cloud.value("profile", "") != _stored)
            ++_tally.LostWrites;
        // Adds at most 1 for a game, however many extra payments it had.
        _tally.PaidTwice += _claims > 1 ? 1 : 0;
    }

private:
    Tally& _tally;
    httplib::SSLClient _client;
    std::string _token;
    std::string _refreshToken;
    std::string _mail;
    // Empty until a first store succeeds, which matches the default that value() gives for a
    // missing profile.
    std::string _stored;
    int _claims = 0;
};

void ServerUnderLoad(benchmark::State& state) {
    for (auto _ : state) {
        // Declared before the server, so the folder is removed only after the server is gone.
        const Platform::TemporaryFolder folder;
        // The code and the mail are in the folder before the server starts on it and before any
        // game asks for them.
        Server::AddPromoCode(folder.Path(), {.Code = "LOAD", .Rewards = {"Currency:Coins:100"}});
        const std::string mail =
            Server::SendMail(folder.Path(), {.To = "all",
                                             .Header = "A gift",
                                             .Attachments = {"Currency:Coins:500"},
                                             .Expires = DateTime::UtcNow().AddHours(24).ToIso8601(),
                                             .Keep = "until-expired"});
        const Server::LocalServer server(folder.Path(), 0, Server::LocalServer::SharedConnections);
        const std::string certificateFile = (folder.Path() / "trusted.pem").string();
        Platform::WriteFile(certificateFile, server.Certificate());

        // The log of commits, watched through the load: a checkpoint that never starts it afresh lets it grow.
        std::atomic<bool> loaded = false;
        // Only the watcher writes this, so reading it and storing the larger value need not be one
        // atomic step.
        std::atomic<uintmax_t> mostLog = 0;
        std::jthread watcher([&] {
            const std::filesystem::path log = folder.Path() / "server" / "state.db-wal";
            while (!loaded) {
                std::error_code error;
                // With an error_code, a log that does not exist yet is skipped instead of
                // throwing.
                if (const uintmax_t size = std::filesystem::file_size(log, error); !error)
                    mostLog = std::max(mostLog.load(), size);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });

        // Sized once and never grown, because each game keeps a reference to its element.
        std::vector<Tally> tallies(Clients);
        // The extra place is this thread's: no game plays a round until all have been through
        // Start.
        std::barrier started(Clients + 1);
        const auto seconds = std::chrono::duration<double>(LoadSeconds());
        Clock::time_point begin;
        // A game may pass the barrier before the end is set below. Starting at the latest time
        // there is keeps it playing until then, and the atomic lets it read while this thread
        // writes.
        std::atomic<Clock::time_point> end{Clock::time_point::max()};
        std::vector<std::jthread> games;
        for (Tally& tally : tallies)
            games.emplace_back([&] {
                Game game(server, certificateFile, tally);
                game.Start(mail);
                started.arrive_and_wait();
                // The time is checked between rounds only, so a round that has begun is finished.
                for (int round = 1; Clock::now() < end.load(); ++round)
                    game.Play(round);
                game.Finish();
            });
        started.arrive_and_wait();
        begin = Clock::now();
        end = begin + std::chrono::duration_cast<Clock::duration>(seconds);
        // Destroying the jthreads joins them. After this no game writes to its tally, and the
        // elapsed time includes the last rounds and Finish.
        games.clear();
        const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
        // Must come before the join, as the watcher loops until it sees this.
        loaded = true;
        watcher.join();

        std::vector<double> all;
        Tally sum;
        for (const Tally& tally : tallies) {
            all.insert(all.end(), tally.Milliseconds.begin(), tally.Milliseconds.end());
            sum.Failed += tally.Failed;
            sum.LostWrites += tally.LostWrites;
            sum.PaidTwice += tally.PaidTwice;
            // The first in the order of the clients, not in time.
            if (sum.FirstFailure.empty())
                sum.FirstFailure = tally.FirstFailure;
        }
        std::ranges::sort(all);
        state.counters["server_requests_per_s"] = static_cast<double>(all.size()) / elapsed;
        // With 1000 requests this is index 990 of the sorted times; the index stays below the size
        // for any count above 0.
        state.counters["server_ms_p99"] = all.empty() ? 0 : all[all.size() * 99 / 100];
        state.counters["server_ms_max"] = all.empty() ? 0 : all.back();
        state.counters["server_wal_mb_max"] = static_cast<double>(mostLog.load()) / (1 << 20);
        state.counters["server_failed_requests"] = sum.Failed;
        // Both kinds of broken promise share a counter: 2 lost writes and 1 game paid twice give
        // 3.
        state.counters["server_lost_writes"] = sum.LostWrites + sum.PaidTwice;
        if (!sum.FirstFailure.empty())
            state.SetLabel(sum.FirstFailure);
    }
}
// One iteration, since the load sets its own length.
BENCHMARK(ServerUnderLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace VORN
