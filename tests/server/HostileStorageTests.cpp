// What one account, or a reader of the content host, can make the shared server keep on disk or in memory, tried on
// `tarnox-server` in a process of its own.

#include "core/Text.h"
#include "platform/Files.h"
#include "server/Database.h"
#include "server/ServerProcess.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <iostream>
#include <thread>

namespace VORN::Server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

std::string Get(const std::string& host, const std::string& path, const std::string& token = "") {
    return fmt::format("GET {} HTTP/1.1\r\nHost: {}.tarnox.example\r\n{}\r\n", path, host,
                       token.empty() ? "" : "Authorization: Bearer " + token + "\r\n");
}

/// A player on a connection of its own, which it opens again when the server ends it.
class Player {
public:
    explicit Player(const ServerProcess& server) : _server(server) {
        const auto registered = Ask(RawClient::Post("api", "/v2.0/auth/register", "{}"));
        if (registered && registered->Status == 200) {
            const Json session = Json::parse(registered->Body);
            Token = session["idToken"];
            Id = session["user"]["id"];
        }
    }

    /// The answer's status, 0 for none.
    int Post(const std::string& path, const Json& body) {
        const auto answer = Ask(RawClient::Post("api", path, body.dump(), Token));
        return answer ? answer->Status : 0;
    }
    int GetStatus(const std::string& path) {
        const auto answer = Ask(Get("api", path, Token));
        return answer ? answer->Status : 0;
    }
    /// Asks for an erasure and then for its status, which carries it out.
    bool Erase() { return Post("/v1.0/gdpr/delete", Json::object()) == 200 && GetStatus("/v1.0/gdpr/status") == 200; }

    std::string Token;
    std::string Id;

private:
    /// On a kept connection that the server closed while it idled, the request goes again on a new one.
    std::optional<RawAnswer> Ask(const std::string& request) {
        for (int tries = 0; tries < 2; ++tries) {
            const bool kept = _client && _client->IsOpen();
            if (!kept)
                _client.emplace(_server);
            auto answer = _client->Send(request) ? _client->Receive(10s) : std::nullopt;
            if (!answer || answer->Headers.find("Connection: close") != std::string::npos)
                _client.reset();
            if (answer || !kept)
                return answer;
        }
        return std::nullopt;
    }

    const ServerProcess& _server;
    std::optional<RawClient> _client;
};

class HostileStorage : public testing::Test {
protected:
    /// The count that `sql` gives, with `user` as its parameter.
    int64_t Count(Database::Sql sql, const std::string& user = "") const {
        Database database(Folder.Path() / "server" / "state.db", Database::Access::Reads);
        int64_t count = 0;
        database.Transact([&] { count = database.QueryOne(sql, {user})->Integer(0); });
        return count;
    }

    Platform::TemporaryFolder Folder;
    ServerProcess Server{Folder.Path()};
};

TEST_F(HostileStorage, AnErasureTakesWithItWhatOnlyTheUserHeldAndKeepsWhatOthersShare) {
    Player hoarder(Server);
    Player other(Server);
    ASSERT_FALSE(hoarder.Token.empty());
    ASSERT_FALSE(other.Token.empty());
    const auto join = [](Player& player, const std::string& challenge) {
        return player.Post("/v1.0/challenge/group",
                           {{"challengeID", challenge}, {"matchmakingId", "m"}, {"matchmakingStartValue", 1}});
    };
    // A challenge group and a tournament group that the other player shares.
    ASSERT_EQ(join(hoarder, "shared_cz"), 200);
    ASSERT_EQ(join(other, "shared_cz"), 200);
    ASSERT_EQ(other.Post("/v3.0/tournament/group", {{"tournamentId", "cz"}}), 200);
    // A mail to the hoarder alone and one to all, both claimed: only the claim of the one to all can pay again.
    const std::string own = Trim(Server.Command({"mail", "send", "--to", hoarder.Id, "--header", "Yours"}));
    const std::string all = Trim(Server.Command({"mail", "send", "--to", "all", "--header", "Everyone's"}));
    for (const std::string& mail : {own, all})
        ASSERT_EQ(hoarder.Post("/v1.0/mail/claim", {{"id", mail}}), 200);

    // Five rounds of as many groups of new ids as one player may run, beside the shared one, and a tournament group,
    // each erased.
    const Clock::time_point start = Clock::now();
    for (int round = 0; round < 5; ++round) {
        for (int index = 0; index < 99; ++index)
            ASSERT_EQ(join(hoarder, fmt::format("hoard{}x{}_cz", round, index)), 200) << round << " " << index;
        ASSERT_EQ(hoarder.Post("/v3.0/tournament/group", {{"tournamentId", round == 0 ? "cz" : "zz"}}), 200) << round;
        ASSERT_TRUE(hoarder.Erase()) << round;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    struct Held {
        const char* What;
        Database::Sql Sql;
        int64_t Expected;
    };
    const Held held[] = {
        {"challenge groups", "SELECT COUNT(*) FROM challenge_groups WHERE ? IS NOT NULL", 1},
        {"challenge groups without a player",
         "SELECT COUNT(*) FROM challenge_groups g WHERE ? IS NOT NULL AND "
         "NOT EXISTS (SELECT 1 FROM challenge_members m WHERE m.grp = g.id)",
         0},
        {"tournament groups", "SELECT COUNT(*) FROM top_run_groups WHERE ? IS NOT NULL", 1},
        {"the hoarder's places and seats",
         "SELECT (SELECT COUNT(*) FROM challenge_members WHERE user = ?1) + "
         "(SELECT COUNT(*) FROM top_run_seats WHERE user = ?1)",
         0},
        {"the hoarder's mail states, the claim of the mail to all", "SELECT COUNT(*) FROM mail_state WHERE user = ?",
         1},
    };
    for (const Held& kept : held)
        EXPECT_EQ(Count(kept.Sql, hoarder.Id), kept.Expected) << kept.What;
    std::cout << "five rounds of 99 groups and an erasure in " << seconds << " s leave "
              << Count("SELECT COUNT(*) FROM challenge_groups WHERE ? IS NOT NULL", "x") << " challenge groups\n";

    // What the other player shares stays theirs.
    EXPECT_EQ(other.GetStatus("/v2.0/challenge/shared_cz/group"), 200);
    EXPECT_EQ(other.GetStatus("/v3.0/tournament/group"), 200);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM challenge_members WHERE user = ?", other.Id), 1);
}

TEST_F(HostileStorage, SlowReadersOfALargeBundleEachHoldOnlyAPieceOfIt) {
    // A 50 MB bundle, whose bytes tell where they lie.
    constexpr size_t Size = size_t{50} << 20;
    const std::filesystem::path folder = Folder.Path() / "server" / "cdn" / "tarnox" / "b1" / "bundle" / "t";
    std::filesystem::create_directories(folder);
    {
        std::string bytes(Size, '\0');
        for (size_t index = 0; index < Size; ++index)
            bytes[index] = static_cast<char>((index * 7 + index / 4096) & 0xff);
        std::ofstream(folder / "big.bundle", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(Size));
    }
    const std::string request = Get("cdn", "/v1.0/tarnox/b1/bundle/t/big.bundle");

    const double before = Server.MemoryMb();
    MemoryWatch watch(Server);
    {
        // Twenty readers that take 4 KB a tenth of a second, from addresses of their own.
        std::vector<std::jthread> readers;
        std::atomic<size_t> read = 0;
        for (int index = 0; index < 20; ++index)
            readers.emplace_back([&, index] {
                RawClient client(Server, fmt::format("127.0.5.{}", index + 1));
                if (!client.Send(request))
                    return;
                for (const Clock::time_point end = Clock::now() + 4s; Clock::now() < end;) {
                    read += client.ReadSome(4 << 10, 2s);
                    std::this_thread::sleep_for(100ms);
                }
            });
        readers.clear();
        EXPECT_GT(read, size_t{20} * (40 << 10)) << "each read some";
    }
    std::this_thread::sleep_for(500ms);
    const double after = Server.MemoryMb();
    const double most = watch.Stop();

    // The whole file, to a reader that takes it at once; and nothing for a folder or a file that is not there.
    RawClient client(Server);
    ASSERT_TRUE(client.Send(request));
    const auto whole = client.Receive(30s);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->Status, 200);
    ASSERT_EQ(whole->Body.size(), Size);
    bool same = true;
    for (size_t index = 0; index < Size && same; ++index)
        same = whole->Body[index] == static_cast<char>((index * 7 + index / 4096) & 0xff);
    EXPECT_TRUE(same) << "the bytes as they lie in the file";
    for (const std::string missing : {"/v1.0/tarnox/b1/bundle/t", "/v1.0/tarnox/b1/bundle/t/none.bundle"}) {
        const auto answer = Ask(Server, Get("cdn", missing));
        ASSERT_TRUE(answer.has_value()) << missing;
        EXPECT_EQ(answer->Status, 404) << missing;
    }

    EXPECT_LT(most - before, 150) << "MB with twenty slow readers of a 50 MB bundle";
    EXPECT_LT(after - before, 150) << "MB after they closed";
    std::cout << "server memory " << before << " MB, " << most << " MB with twenty slow readers of a 50 MB bundle, "
              << after << " MB after they closed\n";
}

} // namespace
} // namespace VORN::Server
