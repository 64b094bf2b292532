// The shared server, in a process of its own, against clients that are slow, send too much, send many requests at
// once or guess passwords: none of them may keep the other players from their answers.

#include "core/DateTime.h"
#include "platform/Files.h"
#include "server/Database.h"
#include "server/LocalServer.h"
#include "server/ServerProcess.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <iostream>
#include <set>
#include <thread>

namespace VORN::Server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

const std::string Ping = "GET /ping HTTP/1.1\r\nHost: api.tarnox.example\r\n\r\n";

std::string SignIn(const std::string& name, const std::string& password) {
    return RawClient::Post("signin", "/v1.0/facebook", Json{{"name", name}, {"password", password}}.dump());
}

/// A GET of `path`, by a token's holder unless it is empty.
std::string Get(const std::string& path, const std::string& token = "") {
    return fmt::format("GET {} HTTP/1.1\r\nHost: api.tarnox.example\r\n{}\r\n", path,
                       token.empty() ? "" : "Authorization: Bearer " + token + "\r\n");
}

class HostileClientTest : public testing::Test {
protected:
    /// A new anonymous player's token.
    std::string Register() {
        const auto answer = Ask(Server, RawClient::Post("api", "/v2.0/auth/register", "{}"));
        return answer && answer->Status == 200 ? Json::parse(answer->Body).value("idToken", "") : "";
    }
    /// As many new players' tokens.
    std::vector<std::string> Register(int count) {
        std::vector<std::string> tokens;
        for (int index = 0; index < count; ++index)
            tokens.push_back(Register());
        return tokens;
    }

    /// Every player's save times together, in order; the honest players' side of the load tests.
    static std::vector<double> AllSaves(const std::vector<std::vector<double>>& milliseconds) {
        std::vector<double> all;
        for (const auto& times : milliseconds)
            all.insert(all.end(), times.begin(), times.end());
        std::ranges::sort(all);
        return all;
    }

    /// One honest player a token, from another address, saving its profile again and again until `stop`; each save's
    /// milliseconds go to its list of `milliseconds`, which must have a list a token.
    std::vector<std::jthread> SaveUntilStopped(const std::vector<std::string>& tokens, const std::atomic<bool>& stop,
                                               std::vector<std::vector<double>>& milliseconds) {
        std::vector<std::jthread> players;
        for (size_t index = 0; index < tokens.size(); ++index)
            players.emplace_back([&, index] {
                std::optional<RawClient> client;
                for (int round = 1; !stop && round < 100'000; ++round) {
                    if (!client)
                        client.emplace(Server, "127.0.0.2");
                    const Clock::time_point start = Clock::now();
                    const std::string body =
                        Json{{"profile", fmt::format("round {}", round)}, {"version", round}}.dump();
                    const auto saved = client->Send(RawClient::Post("api", "/v1.0/profile", body, tokens[index]))
                                           ? client->Receive(10s)
                                           : std::nullopt;
                    if (!saved || saved->Status != 200) {
                        ++FailedSaves;
                        break;
                    }
                    milliseconds[index].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                    // The last answer of a connection says so, as each connection takes so many requests.
                    if (saved->Headers.find("Connection: close") != std::string::npos)
                        client.reset();
                }
            });
        return players;
    }

    /// The bytes that the server's database holds, by its pages, the log of commits included.
    int64_t DatabaseBytes() const {
        Database database(Folder.Path() / "server" / "state.db", Database::Access::Reads);
        int64_t bytes = 0;
        database.Transact([&] {
            bytes =
                database.QueryOne("PRAGMA page_count")->Integer(0) * database.QueryOne("PRAGMA page_size")->Integer(0);
        });
        return bytes;
    }

    Platform::TemporaryFolder Folder;
    ServerProcess Server{Folder.Path()};
    std::atomic<int> FailedSaves = 0; ///< Saves of `SaveUntilStopped` that were not answered 200.
};

TEST_F(HostileClientTest, SlowClientsHoldNoWorkerEvenAtThePlayersOwnAddressAndEachRequestHasADeadline) {
    // Each sends a header line every three seconds, so that no single read waits long: half of them from the address
    // that every game on the machine comes from, the rest from three others.
    constexpr int Slow = 600;
    const Clock::time_point end = Clock::now() + 15s;
    std::atomic<int> started = 0;
    std::atomic<int> cut = 0;
    std::vector<std::jthread> slow;
    for (int index = 0; index < Slow; ++index)
        slow.emplace_back([&, index] {
            RawClient client(Server, index % 2 == 0 ? "127.0.0.1" : fmt::format("127.0.0.{}", 2 + index % 3), 12s);
            if (!client.IsOpen() || !client.Send("GET /ping HTTP/1.1\r\nHost: api.tarnox.example\r\n"))
                return;
            ++started;
            const Clock::time_point givenUp = std::min(end, Clock::now() + 11s);
            while (Clock::now() < givenUp) {
                if (client.IsEnded(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::min<Clock::duration>(3s, givenUp - Clock::now())))) {
                    ++cut;
                    return;
                }
                client.Send("X-Slow: yes\r\n");
            }
        });
    while (started < Slow && Clock::now() < end - 12s)
        std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(500ms);

    for (const std::string from : {"127.0.0.1", "127.0.0.5", "127.0.0.1"}) {
        const Clock::time_point asked = Clock::now();
        const auto answer = Ask(Server, Ping, from, 2s);
        ASSERT_TRUE(answer.has_value()) << "no answer at " << from << " within 2 s beside " << started
                                        << " slow clients";
        EXPECT_EQ(answer->Status, 200);
        EXPECT_LT(Clock::now() - asked, 1s) << from;
    }

    // Each is cut at its deadline, ten seconds after its start.
    slow.clear();
    EXPECT_EQ(cut, started);
    EXPECT_GE(started, Slow - 10);
    EXPECT_EQ(Ask(Server, Ping)->Status, 200);
}

TEST(LocalServer, HeadsStillArrivingHoldNoWorkerOfAGamesOwnServer) {
    const Platform::TemporaryFolder folder;
    // Two workers, of which one address holds one.
    const LocalServer server(folder.Path(), 0, 2);
    const auto connect = [&] { return RawClient(server.Port(), server.Certificate(), "127.0.0.1", 5s); };
    RawClient idle = connect();
    ASSERT_TRUE(idle.Send(Ping) && idle.Receive());
    std::deque<RawClient> slow;
    for (int index = 0; index < 4; ++index)
        ASSERT_TRUE(
            slow.emplace_back(server.Port(), server.Certificate(), "127.0.0.1", 5s).Send("GET /ping HTTP/1.1\r\n"));

    const Clock::time_point asked = Clock::now();
    RawClient waiting = connect();
    ASSERT_TRUE(waiting.Send(Ping));
    ASSERT_TRUE(waiting.Receive(2s).has_value());
    EXPECT_LT(Clock::now() - asked, 1s);
    ASSERT_TRUE(idle.Send(Ping));
    EXPECT_TRUE(idle.Receive(1s).has_value());
}

TEST(LocalServer, AClientThatAsksBeforeItSendsItsBodyIsToldOnceToGoOn) {
    const Platform::TemporaryFolder folder;
    const LocalServer server(folder.Path());
    RawClient client(server.Port(), server.Certificate(), "127.0.0.1", 5s);
    ASSERT_TRUE(client.Send("POST /v2.0/auth/register HTTP/1.1\r\nHost: api.tarnox.example\r\n"
                            "Expect: 100-continue\r\nContent-Length: 2\r\n\r\n"));
    const auto goOn = client.Receive(1s);
    ASSERT_TRUE(goOn.has_value());
    EXPECT_EQ(goOn->Status, 100);
    ASSERT_TRUE(client.Send("{}"));
    const auto answer = client.Receive(2s);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->Status, 200);
    ASSERT_TRUE(client.Send(Ping));
    EXPECT_EQ(client.Receive(2s)->Body, "{}");
}

TEST_F(HostileClientTest, ABodyIsBoundedWhateverItsMethodAndADeleteWithoutLengthHasNone) {
    RawClient client(Server);
    ASSERT_TRUE(client.Send("DELETE /v1.0/profile HTTP/1.1\r\nHost: api.tarnox.example\r\n\r\n"));
    const std::string chunk(1 << 20, 'x');
    double mostMb = 0;
    int sentMb = 0;
    for (; sentMb < 400 && client.Send(chunk); ++sentMb)
        if (sentMb % 16 == 0)
            mostMb = std::max(mostMb, Server.MemoryMb());
    mostMb = std::max(mostMb, Server.MemoryMb());
    EXPECT_LT(mostMb, 100) << sentMb << " MB sent";
    EXPECT_LT(sentMb, 400) << "the server read it all";
    // A DELETE without a length is answered at once, as one without a body.
    const auto answer =
        Ask(Server, "DELETE /v1.0/profile HTTP/1.1\r\nHost: api.tarnox.example\r\n\r\n", "127.0.0.1", 2s);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->Status, 404);

    // A body of any method is held to its limit, the connection ending after the refusal, and one that takes a body
    // needs its length.
    const std::string tooMuch((2 << 20) + 1, 'x');
    for (const std::string method : {"GET", "HEAD", "OPTIONS", "DELETE", "POST", "PUT"}) {
        RawClient client(Server);
        ASSERT_TRUE(client.Send(fmt::format(
            "{} /ping HTTP/1.1\r\nHost: api.tarnox.example\r\nContent-Length: {}\r\n\r\n", method, tooMuch.size())));
        client.Send(tooMuch); // The server may end the connection before it has read all of it.
        const auto tooLong = client.Receive(5s, method == "HEAD");
        ASSERT_TRUE(tooLong.has_value()) << method;
        EXPECT_EQ(tooLong->Status, 413) << method;
        EXPECT_TRUE(client.IsEnded(3s)) << method;
    }
    EXPECT_EQ(Ask(Server, "POST /v2.0/auth/register HTTP/1.1\r\nHost: api.tarnox.example\r\n\r\n{}")->Status, 411);
    EXPECT_EQ(
        Ask(Server, "POST /v2.0/auth/register HTTP/1.1\r\nHost: api.tarnox.example\r\nContent-Length: 2x\r\n\r\n{}")
            ->Status,
        400);
    EXPECT_EQ(Ask(Server, Ping)->Status, 200);
}

TEST_F(HostileClientTest, NothingThatFollowsARefusedRequestIsRun) {
    // Each case's save is its own player's.
    const std::vector<std::string> tokens = Register(4);
    const auto hidden = [&](size_t index) {
        return RawClient::Post("api", "/v1.0/profile", R"({"profile":"smuggled","version":1})", tokens[index]);
    };
    const std::string head =
        "POST /v1.0/profile HTTP/1.1\r\nHost: api.tarnox.example\r\nContent-Length: 3000000\r\n\r\n";
    struct Case {
        std::string Name;
        std::string Bytes; ///< With the hidden save where the server would go on reading.
        int Status;
        bool Ends; ///< Whether the connection ends after the answer.
    };
    const std::vector<Case> cases = {
        // Where the bytes that the server reads for one request run out.
        {"too long a body", head + std::string((2 << 20) + (64 << 10) - head.size(), 'x') + hidden(0), 413, true},
        {"too long a header line",
         "GET /ping HTTP/1.1\r\nHost: api.tarnox.example\r\nX-Long: " + std::string(9000, 'x') + "\r\n\r\n" + hidden(1),
         400, true},
        {"no length for a POST", "POST /v2.0/auth/register HTTP/1.1\r\nHost: api.tarnox.example\r\n\r\n" + hidden(2),
         411, true},
        {"a GET's body",
         fmt::format("GET /ping HTTP/1.1\r\nHost: api.tarnox.example\r\nContent-Length: {}\r\n\r\n{}", hidden(3).size(),
                     hidden(3)),
         200, false},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& test = cases[index];
        RawClient client(Server);
        // The server may end the connection before it has read all of it.
        for (size_t sent = 0; sent < test.Bytes.size() && client.Send(test.Bytes.substr(sent, 16'000));)
            sent += 16'000;
        const auto answer = client.Receive(5s);
        ASSERT_TRUE(answer.has_value()) << test.Name;
        EXPECT_EQ(answer->Status, test.Status) << test.Name;
        if (test.Ends) {
            EXPECT_TRUE(client.IsEnded(2s)) << test.Name;
        } else {
            ASSERT_TRUE(client.Send(Ping)) << test.Name;
            const auto next = client.Receive(5s);
            ASSERT_TRUE(next.has_value()) << test.Name;
            EXPECT_EQ(next->Body, "{}") << test.Name << ": the ping is the answer after the GET's";
        }
        const std::string read =
            fmt::format("GET /v1.0/profile HTTP/1.1\r\nHost: api.tarnox.example\r\nAuthorization: Bearer {}\r\n\r\n",
                        tokens[index]);
        EXPECT_EQ(Ask(Server, read)->Status, 404) << test.Name << ": the hidden save was stored";
    }
}

TEST_F(HostileClientTest, ABodyOfManyContainersIsReadQuicklyAndHoldsUpNoOneElse) {
    constexpr int Players = 4;
    const std::vector<std::string> tokens = Register(Players);
    std::string many = R"({"refreshToken":[)";
    while (many.size() < (2 << 20) - 8)
        many += "{},";
    many += "{}]}";
    // As many values as a body may hold, most of its bytes in texts, which take longest to read.
    std::string metrics = R"({"metrics":[)";
    for (int index = 0; index < 1'000; ++index)
        metrics += fmt::format(R"({{"id":{},"value":{}}},)", index % 2, index % 10);
    metrics.back() = ']';
    metrics += R"(,"padding":[)";
    for (int index = 0; index < 2'000; ++index)
        metrics += fmt::format(R"("{}",)", std::string(1'000, 'a' + index % 26));
    metrics.back() = ']';
    metrics += '}';
    ASSERT_LE(metrics.size(), size_t{2} << 20);

    std::atomic<bool> stop = false;
    std::vector<std::vector<double>> milliseconds(Players);
    std::vector<std::jthread> players = SaveUntilStopped(tokens, stop, milliseconds);
    std::this_thread::sleep_for(200ms);
    for (int round = 0; round < 3; ++round) {
        Clock::time_point asked = Clock::now();
        const auto refused = Ask(Server, RawClient::Post("api", "/v2.0/auth/refresh", many), "127.0.0.1", 5s);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->Status, 413);
        EXPECT_LT(Clock::now() - asked, 1s);
        asked = Clock::now();
        const auto posted = Ask(Server, RawClient::Post("api", "/v1.0/metrics", metrics, tokens[0]), "127.0.0.1", 5s);
        ASSERT_TRUE(posted.has_value());
        EXPECT_EQ(posted->Status, 200);
        EXPECT_LT(Clock::now() - asked, 1s);
    }
    stop = true;
    players.clear();

    const std::vector<double> all = AllSaves(milliseconds);
    ASSERT_GT(all.size(), 100u);
    EXPECT_LT(all[all.size() * 99 / 100], 50) << all.size() << " saves";
}

TEST_F(HostileClientTest, RegistrationsAreLimitedByAddressAndProfilesBySize) {
    ASSERT_EQ(Ask(Server, SignIn("known", "the right one"), "127.0.0.9")->Status, 200);
    RawClient client(Server, "127.0.0.7");
    const std::string registration = RawClient::Post("api", "/v2.0/auth/register", "{}");
    std::string token;
    for (int index = 0; index < 100; ++index) {
        ASSERT_TRUE(client.Send(registration));
        const auto answer = client.Receive(5s);
        ASSERT_TRUE(answer.has_value()) << index;
        ASSERT_EQ(answer->Status, 200) << index;
        token = Json::parse(answer->Body).value("idToken", "");
    }
    for (const std::string& refusedOne : {registration, SignIn("newcomer", "the right one")}) {
        const auto refused = Ask(Server, refusedOne, "127.0.0.7");
        ASSERT_TRUE(refused.has_value());
        ASSERT_EQ(refused->Status, 429);
        const auto wait = refused->Headers.find("Retry-After: ");
        ASSERT_NE(wait, std::string::npos);
        EXPECT_THAT(std::stoi(refused->Headers.substr(wait + 13)), testing::AllOf(testing::Ge(1), testing::Le(600)));
    }
    // An account that is there signs in, and another address registers.
    EXPECT_EQ(Ask(Server, SignIn("known", "the right one"), "127.0.0.7")->Status, 200);
    EXPECT_EQ(Ask(Server, registration, "127.0.0.8")->Status, 200);

    for (const auto& [size, status] : std::vector<std::pair<size_t, int>>{{256 << 10, 200}, {(256 << 10) + 1, 413}}) {
        const std::string body = Json{{"profile", std::string(size, 'p')}, {"version", 1}}.dump();
        const auto saved = Ask(Server, RawClient::Post("api", "/v1.0/profile", body, token));
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->Status, status) << size;
    }
    const auto stored = Ask(Server, fmt::format("GET /v1.0/profile HTTP/1.1\r\nHost: api.tarnox.example\r\n"
                                                "Authorization: Bearer {}\r\n\r\n",
                                                token));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(Json::parse(stored->Body).value("profile", "").size(), size_t{256} << 10);
}

TEST_F(HostileClientTest, RequestsThatComeInOneRecordAreEachAnsweredInTurn) {
    RawClient client(Server);
    const std::string signUp = RawClient::Post("api", "/v2.0/auth/register", "{}");
    ASSERT_TRUE(client.Send(signUp + Ping + signUp));
    std::vector<int> statuses;
    std::set<std::string> tokens;
    for (int index = 0; index < 3; ++index)
        if (const auto answer = client.Receive(5s)) {
            statuses.push_back(answer->Status);
            if (answer->Body != "{}")
                tokens.insert(Json::parse(answer->Body).value("idToken", ""));
        }
    EXPECT_THAT(statuses, testing::ElementsAre(200, 200, 200));
    EXPECT_EQ(tokens.size(), 2u);
}

TEST_F(HostileClientTest, FailedSignInsAreLimitedByAccountAndByAddress) {
    ASSERT_EQ(Ask(Server, SignIn("victim", "the right one"))->Status, 200);
    ASSERT_EQ(Ask(Server, SignIn("neighbour", "the right one"))->Status, 200);
    for (int guess = 0; guess < 10; ++guess)
        ASSERT_EQ(Ask(Server, SignIn("victim", fmt::format("guess {:04}", guess)))->Status, 401) << guess;
    for (const std::string password : {"guess 0010", "the right one"}) {
        const auto refused = Ask(Server, SignIn("victim", password));
        ASSERT_EQ(refused->Status, 429) << password;
        const auto wait = refused->Headers.find("Retry-After: ");
        ASSERT_NE(wait, std::string::npos);
        EXPECT_THAT(std::stoi(refused->Headers.substr(wait + 13)), testing::AllOf(testing::Ge(1), testing::Le(60)));
    }
    // Another player of the same address is not held to the first one's limit.
    EXPECT_EQ(Ask(Server, SignIn("neighbour", "the right one"))->Status, 200);

    // One address that tries many accounts is held too, and another address is not.
    for (int index = 0; index < 4; ++index)
        ASSERT_EQ(Ask(Server, SignIn(fmt::format("player {}", index), "the right one"))->Status, 200);
    std::atomic<int> failed = 0;
    std::atomic<int> refused = 0;
    {
        std::vector<std::jthread> guessers;
        for (int index = 0; index < 4; ++index)
            guessers.emplace_back([&, index] {
                for (int guess = 0; guess < 10; ++guess) {
                    const auto answer =
                        Ask(Server, SignIn(fmt::format("player {}", index), fmt::format("guess {:04}", guess)),
                            "127.0.0.3");
                    failed += answer && answer->Status == 401 ? 1 : 0;
                    refused += answer && answer->Status == 429 ? 1 : 0;
                }
            });
    }
    EXPECT_EQ(failed, 30);
    EXPECT_EQ(refused, 10);
    EXPECT_EQ(Ask(Server, SignIn("newcomer", "the right one"), "127.0.0.3")->Status, 429);
    EXPECT_EQ(Ask(Server, SignIn("newcomer", "the right one"), "127.0.0.4")->Status, 200);
}

TEST_F(HostileClientTest, GuessersHoldUpNeitherOtherPlayersSavesNorTheOperator) {
    constexpr int Guessers = 32;
    constexpr int Players = 4;
    for (int index = 0; index < Guessers; ++index)
        ASSERT_EQ(Ask(Server, SignIn(fmt::format("player {}", index), "the right one"))->Status, 200);
    const std::vector<std::string> tokens = Register(Players);

    std::atomic<bool> stop = false;
    std::atomic<int> guesses = 0;
    std::vector<std::jthread> guessers;
    // Each from an address of its own, as many machines would guess.
    for (int index = 0; index < Guessers; ++index)
        guessers.emplace_back([&, index] {
            const std::string guess = SignIn(fmt::format("player {}", index), fmt::format("guess {:04}", index));
            for (int connection = 0; !stop && connection < 100; ++connection) {
                RawClient client(Server, fmt::format("127.0.1.{}", index + 1));
                for (int round = 0; !stop && round < 100'000 && client.Send(guess) && client.Receive(10s); ++round)
                    ++guesses;
            }
        });
    std::vector<std::vector<double>> milliseconds(Players);
    std::vector<std::jthread> players = SaveUntilStopped(tokens, stop, milliseconds);

    std::this_thread::sleep_for(500ms);
    // An operator's command meanwhile waits for its turn to write.
    EXPECT_NO_THROW(Server.Command({"mail", "send", "--to", "all", "--header", "A gift"}));
    std::this_thread::sleep_for(6s);
    stop = true;
    guessers.clear();
    players.clear();

    const std::vector<double> all = AllSaves(milliseconds);
    ASSERT_GT(all.size(), 100u);
    EXPECT_LT(all[all.size() * 99 / 100], 50) << all.size() << " saves beside " << guesses << " guesses";
    EXPECT_GT(guesses, Guessers * 10) << "each guesser is refused quickly once it has had its tries";
}

TEST_F(HostileClientTest, TheLogOfCommitsStaysNearItsSizeUnderLoad) {
    constexpr int Clients = 16;
    const std::filesystem::path log = Folder.Path() / "server" / "state.db-wal";
    const std::vector<std::string> tokens = Register(Clients);
    std::atomic<bool> stop = false;
    std::atomic<int> saves = 0;
    std::vector<std::jthread> clients;
    for (int index = 0; index < Clients; ++index)
        clients.emplace_back([&, index] {
            RawClient client(Server);
            // A save of 200 KB, then a read of it, so that the readers always overlap the writes.
            for (int round = 1; !stop && round < 100'000; ++round) {
                const std::string body = Json{
                    {"profile", std::string(200'000, static_cast<char>('a' + round % 26))},
                    {"version", round}}.dump();
                if (!client.Send(RawClient::Post("api", "/v1.0/profile", body, tokens[index])) ||
                    !client.Receive(10s) ||
                    !client.Send(fmt::format("GET /v1.0/profile HTTP/1.1\r\nHost: api.tarnox.example\r\n"
                                             "Authorization: Bearer {}\r\n\r\n",
                                             tokens[index])) ||
                    !client.Receive(10s))
                    return;
                ++saves;
            }
        });
    // Until 200 MB or more went through it; on a busy machine that takes longer.
    uintmax_t most = 0;
    for (const Clock::time_point end = Clock::now() + 60s; saves <= 1000 && Clock::now() < end;
         std::this_thread::sleep_for(20ms)) {
        std::error_code error;
        most = std::max(most, std::filesystem::file_size(log, error) * !error);
    }
    stop = true;
    clients.clear();
    EXPECT_GT(saves, 1000);
    // It is meant to start afresh at 16 MB.
    EXPECT_LT(most, uintmax_t{32} << 20) << saves << " saves";
}

TEST_F(HostileClientTest, AStormOfSignInsHoldsUpNoOtherPlayersSave) {
    // Each address within its own limits, with more sign-ins in flight together than the server has workers.
    constexpr int Addresses = 64;
    constexpr int InFlight = 5;
    constexpr int Players = 4;
    const std::vector<std::string> tokens = Register(Players);
    std::atomic<bool> stop = false;
    std::atomic<int> answered = 0;
    std::atomic<int> turnedAway = 0;
    std::atomic<int> waitsWithoutRetryAfter = 0;
    std::vector<std::jthread> storm;
    for (int address = 0; address < Addresses; ++address)
        for (int slot = 0; slot < InFlight; ++slot)
            storm.emplace_back([&, address, slot] {
                RawClient client(Server, fmt::format("127.0.3.{}", address + 1), 10s);
                const std::string name = fmt::format("storm {} {}", address, slot);
                // A new name, then wrong passwords for it, each sent as soon as the last is answered.
                for (int round = 0; !stop && round < 100'000; ++round) {
                    const auto answer = client.Send(SignIn(name, fmt::format("password {:04}", round)))
                                            ? client.Receive(20s)
                                            : std::nullopt;
                    if (!answer)
                        return;
                    ++answered;
                    if (answer->Status == 503) {
                        ++turnedAway;
                        waitsWithoutRetryAfter += answer->Headers.find("Retry-After: ") == std::string::npos;
                    }
                }
            });
    std::this_thread::sleep_for(1s);
    std::vector<std::vector<double>> milliseconds(Players);
    std::vector<std::jthread> players = SaveUntilStopped(tokens, stop, milliseconds);
    std::this_thread::sleep_for(8s);
    stop = true;
    players.clear();
    storm.clear();

    const std::vector<double> all = AllSaves(milliseconds);
    EXPECT_EQ(FailedSaves, 0);
    ASSERT_GT(all.size(), 200u) << "saves beside " << answered << " sign-ins";
    EXPECT_LT(all[all.size() * 99 / 100], 50) << all.size() << " saves beside " << answered << " sign-ins";
    EXPECT_EQ(waitsWithoutRetryAfter, 0) << "a sign-in turned away is told when to come back";
    std::cout << "saves p99 " << all[all.size() * 99 / 100] << " ms of " << all.size() << " beside " << answered
              << " sign-ins, " << turnedAway << " turned away\n";
}

TEST_F(HostileClientTest, NeitherOneAccountNorAClientWithoutOneCanFillTheDisk) {
    // An account linked to Facebook, whose access token logs it in again and again.
    const auto facebook = Ask(Server, SignIn("hoarder", "the right one"));
    ASSERT_EQ(facebook->Status, 200);
    const std::string accessToken = Json::parse(facebook->Body)["accessToken"];
    const auto registered = Ask(Server, RawClient::Post("api", "/v2.0/auth/register", "{}"));
    const Json session = Json::parse(registered->Body);
    const std::string token = session["idToken"];
    const std::string user = session["user"]["id"];
    ASSERT_EQ(
        Ask(Server, RawClient::Post("api", "/v2.0/auth/facebook/connect", Json{{"token", accessToken}}.dump(), token))
            ->Status,
        200);

    struct Attack {
        std::string Name;
        std::function<std::string(int)> Request; ///< The n-th.
        Database::Sql Held;                      ///< What it leaves in the database, counted, for the user `?`.
        int64_t MostHeld;
    };
    const auto group = [&](int n, size_t length) {
        return RawClient::Post("api", "/v1.0/challenge/group",
                               Json{{"challengeID", fmt::format("hoard{}_cz", n)},
                                    {"matchmakingId", std::string(length, 'm')},
                                    {"matchmakingStartValue", 1}}
                                   .dump(),
                               token);
    };
    const std::vector<Attack> attacks = {
        {"long matchmaking ids", [&](int n) { return group(n, 100'000); },
         "SELECT COUNT(*) FROM challenge_groups g JOIN challenge_members m ON m.grp = g.id "
         "WHERE m.user = ? AND length(g.matchmaking) > 100",
         0},
        {"groups of new challenges", [&](int n) { return group(n, 100); },
         "SELECT COUNT(*) FROM challenge_members WHERE user = ?", 100},
        {"scores under new group ids",
         [&](int n) {
             Json scores = Json::array();
             for (int index = 0; index < 50; ++index)
                 scores.push_back({{"tournamentId", fmt::format("hoard{}_{}_cz", n, index)},
                                   {"matchmakingValue", 1},
                                   {"metadata", Json::array({{{"key", "score"}, {"value", "1"}}})}});
             return RawClient::Post("api", "/v1.0/challenge/score", Json{{"scores", scores}}.dump(), token);
         },
         "SELECT COUNT(*) FROM challenge_scores WHERE user = ?", 1000},
        {"views of made-up promotions, without an account",
         [](int n) {
             return fmt::format("GET /v1.0/views/xp_made_up_{} HTTP/1.1\r\nHost: promo.tarnox.example\r\n\r\n", n);
         },
         "SELECT COUNT(*) FROM promo_views WHERE ? IS NOT NULL", 0},
        {"refreshes of one session",
         [&](int) {
             return RawClient::Post("api", "/v2.0/auth/refresh",
                                    Json{{"refreshToken", session["refreshToken"]}}.dump());
         },
         "SELECT COUNT(*) FROM session_identity_tokens WHERE user = ?", 8},
        {"logins of one account",
         [&](int) { return RawClient::Post("api", "/v2.0/auth/facebook/login", Json{{"token", accessToken}}.dump()); },
         "SELECT COUNT(DISTINCT session) FROM session_refresh_tokens WHERE user = ?", 32},
    };
    const int64_t before = DatabaseBytes();
    for (const Attack& attack : attacks) {
        // From 8 connections for two seconds, each request sent as soon as the last is answered.
        const int64_t start = DatabaseBytes();
        std::atomic<int> next = 0;
        std::atomic<int> sent = 0;
        {
            std::vector<std::jthread> clients;
            const Clock::time_point end = Clock::now() + 2s;
            for (int index = 0; index < 8; ++index)
                clients.emplace_back([&] {
                    RawClient client(Server, "127.0.0.6");
                    while (Clock::now() < end && client.Send(attack.Request(next++)) && client.Receive(10s))
                        ++sent;
                });
        }
        Database database(Folder.Path() / "server" / "state.db", Database::Access::Reads);
        int64_t held = 0;
        database.Transact([&] { held = database.QueryOne(attack.Held, {user})->Integer(0); });
        EXPECT_LE(held, attack.MostHeld) << attack.Name << ", of " << sent << " requests";
        std::cout << attack.Name << ": " << sent << " requests, " << held << " held, "
                  << (DatabaseBytes() - start) / 1024 << " KB\n";
    }
    const int64_t grown = DatabaseBytes() - before;
    EXPECT_LT(grown, int64_t{2} << 20) << "in 12 seconds";
    std::cout << "the database grew by " << grown / 1024 << " KB in 12 seconds\n";
}

/// An export's link, once asked for; empty when none was given.
std::string ExportLink(const std::function<std::optional<RawAnswer>(const std::string&)>& ask,
                       const std::string& token) {
    const auto queued = ask(RawClient::Post("api", "/v1.0/gdpr/assemble", "{}", token));
    const auto status = ask(Get("/v1.0/gdpr/status", token));
    if (!queued || queued->Status != 200 || !status || status->Status != 200)
        return "";
    const std::string url = Json::parse(status->Body)["job"]["url"];
    return url.substr(url.find("/v1.0/"));
}

TEST_F(HostileClientTest, SlowReadersOfAnExportShareOneCopyOfItOnDisk) {
    const auto registered = Ask(Server, RawClient::Post("api", "/v2.0/auth/register", "{}"));
    const Json session = Json::parse(registered->Body);
    const std::string token = session["idToken"];
    // Far more than one account can post now: some 9 MB of scores, as an older server may have kept.
    constexpr int64_t Rows = 100'000;
    {
        Database database(Folder.Path() / "server" / "state.db");
        database.Transact([&] {
            database.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                             "INSERT INTO challenge_scores SELECT ?, 'hoarded_challenge_' || i || '_cz', i, 1, "
                             "'2026-12-31T00:00:00.0000000Z' FROM n",
                             {Rows, std::string(session["user"]["id"])});
        });
    }
    const std::string link = ExportLink([&](const std::string& request) { return Ask(Server, request); }, token);
    ASSERT_FALSE(link.empty());

    const double before = Server.MemoryMb();
    MemoryWatch watch(Server);
    {
        // Ten readers that take 64 KB a tenth of a second, from addresses of their own.
        std::vector<std::jthread> readers;
        std::atomic<size_t> read = 0;
        for (int index = 0; index < 10; ++index)
            readers.emplace_back([&, index] {
                RawClient client(Server, fmt::format("127.0.4.{}", index + 1));
                if (!client.Send(Get(link)))
                    return;
                for (const Clock::time_point end = Clock::now() + 5s; Clock::now() < end;) {
                    read += client.ReadSome(64 << 10, 2s);
                    std::this_thread::sleep_for(100ms);
                }
            });
        readers.clear();
        EXPECT_GT(read, size_t{2} << 20) << "each read some";
    }
    std::this_thread::sleep_for(500ms);
    const double after = Server.MemoryMb();
    const double most = watch.Stop();

    // The whole document, to a reader that takes it at once.
    RawClient client(Server);
    ASSERT_TRUE(client.Send(Get(link)));
    const auto whole = client.Receive(30s);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->Status, 200);
    const Json exported = Json::parse(whole->Body, nullptr, false);
    ASSERT_TRUE(exported.is_object());
    EXPECT_EQ(exported["challenges"]["scores"].size(), size_t{Rows});
    EXPECT_EQ(exported["profile"], nullptr);

    EXPECT_LT(most - before, 150) << "MB with ten slow readers of a " << whole->Body.size() / (1 << 20) << " MB export";
    EXPECT_LT(after - before, 150) << "MB after they closed";
    std::cout << "server memory " << before << " MB, " << most << " MB with ten slow readers of a "
              << whole->Body.size() / (1 << 20) << " MB export, " << after << " MB after they closed\n";
}

TEST(LocalServer, AnExportLinkAnswersForADayUntilTheNextOneReplacesIt) {
    const Platform::TemporaryFolder folder;
    DateTime now = DateTime::UtcNow();
    DateTime::SetClock([&] { return now; });
    {
        const LocalServer server(folder.Path());
        const auto ask = [&](const std::string& request) -> std::optional<RawAnswer> {
            RawClient client(server.Port(), server.Certificate(), "127.0.0.1", 5s);
            return client.Send(request) ? client.Receive(5s) : std::nullopt;
        };
        const auto registered = ask(RawClient::Post("api", "/v2.0/auth/register", "{}"));
        ASSERT_TRUE(registered.has_value());
        const std::string token = Json::parse(registered->Body)["idToken"];
        const auto status = [&](const std::string& link) { return ask(Get(link))->Status; };
        const std::filesystem::path exports = folder.Path() / "server" / "exports";
        const auto files = [&] {
            std::error_code error;
            return std::distance(std::filesystem::directory_iterator(exports, error),
                                 std::filesystem::directory_iterator());
        };

        const std::string first = ExportLink(ask, token);
        EXPECT_EQ(status(first), 200);
        EXPECT_EQ(files(), 1) << "written once, to be read again";
        const std::string second = ExportLink(ask, token);
        EXPECT_EQ(status(first), 404) << "replaced";
        EXPECT_EQ(files(), 0) << "with its file";
        now = now.AddHours(23);
        EXPECT_EQ(status(second), 200);
        now = now.AddHours(2);
        EXPECT_EQ(status(second), 404) << "a day after it was given";
        EXPECT_EQ(files(), 0) << "with its file";
    }
    DateTime::SetClock({});
}

} // namespace
} // namespace VORN::Server
