// What the server keeps and refuses, tried on `tarnox-server` in a process of its own as a client would.

#include "core/Text.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "server/ServerProcess.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>
#include <thread>

namespace VORN::Server {
namespace {

using Json = nlohmann::json;
using Platform::HttpMethod;
using testing::HasSubstr;

struct Reply {
    int Status = 0;
    Json Body; ///< Discarded when the body is not JSON.
};

struct Session {
    std::string IdToken;
    std::string RefreshToken;
};

class ServerData : public EngineTest {
protected:
    /// Every host of the services is led to the server.
    ServerData() {
        Platform::HttpNetwork::AddRoute(
            {"*.tarnox.example", "127.0.0.1:" + std::to_string(Server.Port()), Server.Certificate()});
    }
    ~ServerData() override { Platform::HttpNetwork::ClearRoutes(); }

    /// `host` is the first label, such as "api".
    Reply Call(HttpMethod method, const std::string& host, const std::string& path, const std::string& token = "",
               const std::optional<Json>& body = {}) {
        Platform::HttpRequest request{
            method, "https://" + host + ".tarnox.example" + path, {}, body ? body->dump() : ""};
        if (body)
            request.Headers.Set("Content-Type", "application/json");
        if (!token.empty())
            request.Headers.Set("Authorization", "Bearer " + token);
        const Platform::HttpResponse response = Await(_client.Send(request));
        return {response.StatusCode, Json::parse(response.Body, nullptr, false)};
    }
    Reply Post(const std::string& path, const std::string& token, const Json& body = Json::object()) {
        return Call(HttpMethod::Post, "api", path, token, body);
    }
    Reply Get(const std::string& path, const std::string& token) { return Call(HttpMethod::Get, "api", path, token); }

    static Session SessionOf(const Reply& reply) {
        EXPECT_EQ(reply.Status, 200);
        return {reply.Body.value("idToken", ""), reply.Body.value("refreshToken", "")};
    }
    Session Register() { return SessionOf(Post("/v2.0/auth/register", "")); }
    Reply Refresh(const std::string& refreshToken) {
        return Post("/v2.0/auth/refresh", "", {{"refreshToken", refreshToken}});
    }
    /// Asks for a job and then for its status, which carries it out; gives the status.
    int RunDataJob(const std::string& token, const std::string& kind) {
        const int asked = Post("/v1.0/gdpr/" + kind, token).Status;
        if (asked != 200)
            return asked;
        return Get("/v1.0/gdpr/status", token).Body["job"].value("state", -1) == 1 ? 200 : 500;
    }

    Platform::TemporaryFolder Folder;
    ServerProcess Server{Folder.Path()};

private:
    Platform::HttpClient _client;
};

/// The sum of the values of the rewards in an answer of a claim or a redemption.
int64_t Paid(const Reply& reply) {
    int64_t paid = 0;
    if (reply.Status == 200)
        for (const Json& reward : reply.Body.value("attachments", Json::array()))
            paid += reward.value("value", int64_t{0});
    return paid;
}

TEST_F(ServerData, ErasingTheDataPaysNoMailNorCodeAgainAndNoFinishedJobBlocksTheNext) {
    const std::string mail = Trim(
        Server.Command({"mail", "send", "--to", "all", "--header", "For everyone", "--attach", "Currency:Coins:1000"}));
    Server.Command({"promo", "add", "SPRING", "--reward", "Currency:Gems:50"});
    const Session player = Register();

    int64_t coins = 0;
    int64_t gems = 0;
    for (int round = 0; round < 5; ++round) {
        coins += Paid(Post("/v1.0/mail/claim", player.IdToken, {{"id", mail}}));
        gems += Paid(Post("/v1.0/promocode/redeem", player.IdToken, {{"code", "SPRING"}, {"platform", 1}}));
        // An erasure right after a finished one, and one after an export, and two exports in a row.
        EXPECT_EQ(RunDataJob(player.IdToken, "delete"), 200) << "round " << round;
        if (round % 2 == 1) {
            EXPECT_EQ(RunDataJob(player.IdToken, "assemble"), 200) << "round " << round;
            EXPECT_EQ(RunDataJob(player.IdToken, "assemble"), 200) << "round " << round;
        }
    }
    EXPECT_EQ(coins, 1000);
    EXPECT_EQ(gems, 50);
    // What is kept is the bare fact that each paid.
    EXPECT_THAT(Server.Command({"mail", "list"}), HasSubstr(R"("claimed":true)"));
    EXPECT_THAT(Server.Command({"promo", "list"}), HasSubstr(R"("redeemedBy":[")"));
    EXPECT_EQ(Get("/v1.0/mail", player.IdToken).Body["mail"], Json::array());
}

TEST_F(ServerData, ARefreshTokenIsReplacedOnUseAndAnErasureEndsEveryOtherSession) {
    const Session first = Register();
    const Reply renewed = Refresh(first.RefreshToken);
    const Session second = SessionOf(renewed);
    EXPECT_NE(second.RefreshToken, first.RefreshToken);
    EXPECT_EQ(renewed.Body["user"]["id"], Post("/v2.0/auth/whoami", first.IdToken).Body["user"]["id"]);
    // Until the next one is used, the one before still answers, as when two refreshes overlap or an answer is lost.
    const Session overlapping = SessionOf(Refresh(first.RefreshToken));
    const Session third = SessionOf(Refresh(second.RefreshToken));
    EXPECT_EQ(Refresh(first.RefreshToken).Status, 400);
    EXPECT_EQ(Refresh(overlapping.RefreshToken).Status, 400);
    EXPECT_EQ(Refresh(first.RefreshToken).Body["error"], "The refresh token is not valid.");

    // A second install signs in to the same account through Facebook.
    const Reply facebook =
        Call(HttpMethod::Post, "signin", "/v1.0/facebook", "", Json{{"name", "Ann"}, {"password", "correct horse"}});
    ASSERT_EQ(facebook.Status, 200);
    const Json credential = {{"token", facebook.Body["accessToken"]}};
    ASSERT_EQ(Post("/v2.0/auth/facebook/connect", third.IdToken, credential).Status, 200);
    const Session other = SessionOf(Post("/v2.0/auth/facebook/login", "", credential));
    EXPECT_EQ(Get("/v1.0/gdpr/status", other.IdToken).Status, 404);

    EXPECT_EQ(RunDataJob(third.IdToken, "delete"), 200);
    EXPECT_EQ(Get("/v1.0/gdpr/status", other.IdToken).Status, 401);
    EXPECT_EQ(Refresh(other.RefreshToken).Status, 400);
    EXPECT_EQ(Post("/v2.0/auth/facebook/login", "", credential).Status, 400);
    // The install that asked learns that it is done, and may go on.
    EXPECT_EQ(Get("/v1.0/gdpr/status", third.IdToken).Body["job"]["state"], 1);
    EXPECT_EQ(Refresh(third.RefreshToken).Status, 200);
}

TEST_F(ServerData, NumbersAreTakenWholeOrRefused) {
    Server.Command({"promo", "add", "SPRING", "--reward", "Currency:Gems:50"});
    const std::string token = Register().IdToken;
    constexpr auto Beyond = "9223372036854775808"; // 2^63
    constexpr auto Largest = "9223372036854775807";
    const auto with = [](std::string json, const std::string& number) {
        json.replace(json.find('#'), 1, number);
        return Json::parse(json);
    };
    struct Case {
        const char* Path;
        const char* Body;
    };
    for (const Case& refused : std::initializer_list<Case>{
             {"/v1.0/profile", R"({"profile": "save", "version": #})"},
             {"/v1.0/metrics", R"({"metrics": [{"id": 0, "value": #}]})"},
             {"/v1.0/metrics", R"({"metrics": [{"id": #, "value": 1}]})"},
             {"/v1.0/promocode/redeem", R"({"code": "SPRING", "platform": #})"},
             {"/v1.0/challenge/group", R"({"challengeID": "daily_cz", "matchmakingStartValue": #})"},
             {"/v1.0/challenge/score", R"({"scores": [{"tournamentId": "daily_cz", "matchmakingValue": #,
                                           "metadata": [{"key": "score", "value": "1"}]}]})"},
             {"/v1.0/challenge/score", R"({"scores": [{"tournamentId": "cz", "matchmakingValue": #}]})"},
         })
        for (const char* number : {Beyond, "18446744073709551615", "1.9"})
            EXPECT_EQ(Post(refused.Path, token, with(refused.Body, number)).Status, 400)
                << refused.Path << " " << number;

    EXPECT_EQ(Post("/v1.0/profile", token, with(R"({"profile": "save", "version": #})", Largest)).Status, 200);
    EXPECT_EQ(Get("/v1.0/profile", token).Body["version"], std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Paid(Post("/v1.0/promocode/redeem", token, {{"code", "SPRING"}, {"platform", 1}})), 50);

    // Rivals' scores grow from the group's start towards the start value times up to 8,000, which must not wrap.
    ASSERT_EQ(
        Post("/v1.0/challenge/group", token, {{"challengeID", "daily_cz"}, {"matchmakingStartValue", int64_t{1} << 62}})
            .Status,
        200);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const Json players = Get("/v2.0/challenge/daily_cz/group", token).Body["group"]["players"];
    ASSERT_EQ(players.size(), 10u);
    for (const Json& player : players) {
        if (player["uid"] == Post("/v2.0/auth/whoami", token).Body["user"]["id"])
            continue;
        const std::string score = player["metadata"][0]["value"];
        EXPECT_GT(std::stoll(score), 0) << player.dump();
    }
}

// What a new player asks for at every start and is not there yet: the refusal's status and body.
TEST_F(ServerData, WhatIsNotThereYetIsRefusedAsNotFound) {
    const std::string token = Register().IdToken;
    const std::pair<Reply, std::string> misses[] = {
        {Get("/v3.0/tournament/group", token), "The user has no group yet."},
        {Get("/v2.0/challenge/daily_cz/group", token), "The player has no group in this challenge."},
        {Call(HttpMethod::Get, "content", "/v1.0/tarnox/1.0.0/android/secret/manifest.json"),
         "Nothing is published here."},
        {Call(HttpMethod::Get, "content", "/v1.0/tarnox/1.0.0/android/secret/summer/manifest.json"),
         "Nothing is published here."},
        {Call(HttpMethod::Get, "content", "/v1.0/tarnox/latest"), "Nothing is published here."},
    };
    for (const auto& [reply, error] : misses) {
        EXPECT_EQ(reply.Status, 404) << error;
        EXPECT_EQ(reply.Body, (Json{{"error", error}, {"kind", 0}}));
    }
}

// Rivals draw their names one by one: on one board in seven or so two of them draw the same, as they would on some of
// forty countries' boards, and no board may show it.
TEST_F(ServerData, NoTopRunBoardShowsOneNameTwice) {
    for (int number = 0; number < 40; ++number) {
        const std::string country{static_cast<char>('a' + number / 20), static_cast<char>('a' + number % 20)};
        const std::string token = Register().IdToken;
        ASSERT_EQ(
            Call(HttpMethod::Post, "api", "/v3.0/tournament/group", token, Json{{"tournamentId", country}}).Status,
            200);
        std::set<std::string> names;
        const Reply group = Get("/v3.0/tournament/group", token);
        for (const Json& player : group.Body["group"]["players"])
            if (const std::string name = player["name"]; !name.empty())
                EXPECT_TRUE(names.insert(name).second) << country << ": " << name;
    }
}

TEST_F(ServerData, ATopRunSeatKeepsOnlyShortMetadata) {
    const std::string token = Register().IdToken;
    ASSERT_EQ(Call(HttpMethod::Post, "api", "/v3.0/tournament/group", token, Json{{"tournamentId", "cz"}}).Status, 200);
    const auto post = [&](int64_t score, size_t length) {
        const Json metadata = Json::array({{{"key", "board"}, {"value", std::string(length, 'b')}}});
        return Post("/v1.0/challenge/score", token,
                    {{"scores",
                      Json::array({{{"tournamentId", "cz"}, {"matchmakingValue", score}, {"metadata", metadata}}})}})
            .Status;
    };
    EXPECT_EQ(post(100, 1 << 20), 400);
    EXPECT_EQ(post(100, 5000), 400);
    EXPECT_EQ(post(50, 100), 200);
    const Reply group = Get("/v3.0/tournament/group", token);
    const std::string me = Post("/v2.0/auth/whoami", token).Body["user"]["id"];
    for (const Json& player : group.Body["group"]["players"])
        if (player["uid"] == me) {
            EXPECT_EQ(player["scores"]["current"], 50);
            EXPECT_EQ(player["metadata"][0]["value"], std::string(100, 'b'));
        }
}

TEST_F(ServerData, ATopRunScoreThatIsNotKeptIsRefusedWithWhatCameWithIt) {
    const std::string token = Register().IdToken;
    const std::string me = Post("/v2.0/auth/whoami", token).Body["user"]["id"];
    // A challenge's score and the tournament's in one request, as the game sends them.
    const auto post = [&](const std::string& country, int64_t score) {
        const Json challenge = {{"tournamentId", "daily_" + country},
                                {"matchmakingValue", 1},
                                {"metadata", Json::array({{{"key", "score"}, {"value", std::to_string(score)}}})}};
        const Json tournament = {{"tournamentId", country}, {"matchmakingValue", score}};
        return Post("/v1.0/challenge/score", token, {{"scores", Json::array({challenge, tournament})}}).Status;
    };
    const auto mine = [&](const Reply& reply) {
        for (const Json& player : reply.Body["group"]["players"])
            if (player["uid"] == me)
                return player;
        return Json();
    };
    EXPECT_EQ(post("xx", 700), 409) << "before any group";
    ASSERT_EQ(Post("/v3.0/tournament/group", token, {{"tournamentId", "xx"}}).Status, 200);
    EXPECT_EQ(post("cz", 900), 409) << "for another country than the group's";
    EXPECT_EQ(post("USA", 900), 400) << "for an id that is no country at all";
    EXPECT_EQ(mine(Get("/v3.0/tournament/group", token))["scores"]["current"], 0);
    const Reply group = Post("/v1.0/challenge/group", token,
                             {{"challengeID", "daily_cz"}, {"matchmakingId", "daily"}, {"matchmakingStartValue", 1}});
    EXPECT_EQ(mine(group)["metadata"][0]["value"], "0") << "nor is the challenge's score that came with it kept";

    // Sent again under the group's country, it is kept.
    EXPECT_EQ(post("xx", 900), 200);
    EXPECT_EQ(mine(Get("/v3.0/tournament/group", token))["scores"]["current"], 900);
}

} // namespace
} // namespace VORN::Server
