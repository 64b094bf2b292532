/*
 * Plays the daily challenge against a local server and checks the group of rivals that the player
 * is ranked in. The fixture starts the game, then the server, and empties the request log, so that
 * a test can name the exact requests its own steps cause. Groups are fetched through
 * ChallengeManager and scores sent through its progress tracker, while a second account posts raw
 * requests to act as another player. Awaiting a task runs the game until the task is done, and
 * moving the game's clock is what makes a kept group go stale.
 */
#include "content/device/AppNetwork.h"
#include "game_support/FakeSocialProvider.h"
#include "game_support/FaultyServer.h"
#include "game_support/GameTest.h"
#include "meta/challenges/ChallengeManager.h"
#include "records/AppCore.h"
#include "records/challenges/ChallengeGroup.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeRunResult.h"
#include "records/time/AppTime.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/auth/DefaultAuthService.h"
#include "services/accounts/auth/DefaultAuthServiceBuilder.h"
#include "services/accounts/backend/AppServices.h"

#include <map>
#include <nlohmann/json.hpp>

namespace VORN::Tarnox {
namespace {

using namespace testing;
using Fault = FaultyServer::Fault;

const std::string Api = "https://api.tarnox.example";

/// The returning player against the local services, playing the daily challenge.
class ChallengeGroups : public GameTest {
protected:
    // The order counts: the server must stand before the network is switched on, and the fake
    // Facebook provider must be registered before start-up finishes.
    void SetUp() override {
        LaunchReturning();
        server.emplace();
        Platform::HttpNetwork::SetOffline(false);
        AppManagers::Auth().SocialIntegration.Register(New<FakeFacebook>());
        FinishStartUp();
        // No route is loaded here, so the run counts as one in the daily challenge's city.
        Daily().Requirements->Progress = nullptr;
        // Drops the requests made during start-up, since the tests compare the log with exact
        // lists.
        server->TakeRequests();
    }

    // Result is read only once the task reports completion, with the game kept running meanwhile.
    template <class T>
    T Await(const Task<T>& task) {
        Game->WaitUntil("the task", [&] { return task.IsCompleted(); });
        return task.Result();
    }
    void Await(const Task<>& task) {
        Game->WaitUntil("the task", [&] { return task.IsCompleted(); });
    }

    static ChallengeManager& Manager() { return AppManagers::Challenges(); }
    static ChallengeInstanceData& Daily() { return *Manager().GetChallenge(ChallengeManager::DailyChallengeId); }
    Shared<ChallengeGroup> Fetch() {
        return Await(Manager().FetchChallengeGroup(std::string(ChallengeManager::DailyChallengeId)));
    }
    // Goes through the progress tracker, so one call both counts the run locally and submits the
    // scores if the player may do so.
    void Run(int64_t score) {
        ChallengeRunResult run;
        run.Score = score;
        Await(Manager().ProgressTracker.SubmitChallengesProgress(run));
    }
    /// Each player's name (or "me") and score, in the group's order.
    static std::vector<std::string> Rows(const ChallengeGroup& group) {
        std::vector<std::string> rows;
        for (const auto& player : group.Players)
            rows.push_back((player->IsMe ? std::string("me") : player->Name) + " " + std::to_string(player->Score));
        return rows;
    }
    // Leaves the player out, so a growing total can only come from the rivals.
    static int64_t RivalsTotal(const ChallengeGroup& group) {
        int64_t total = 0;
        for (const auto& player : group.Players)
            total += player->IsMe ? 0 : player->Score;
        return total;
    }
    /// Another install's player, linked at Facebook; its token.
    std::string Other(const std::string& name) {
        // Builds an account service apart from the game's own, so registering here creates a
        // second user and leaves the game's player signed in. The token is asked for only after
        // the Facebook link.
        Auth::DefaultAuthServiceBuilder builder;
        builder.WithHttpBackend(Api, "v2.0");
        other = builder.Build();
        Await(other->Register());
        Await(other->ConnectProvider(Await(IssuedFacebookCredentials(name, name + "-password"))));
        return Await(other->ProvideIdentityToken()).Token;
    }
    // Only the status code is returned, because the callers check whether the server takes or
    // refuses a body.
    int Post(const std::string& token, const std::string& path, const nlohmann::json& body) {
        Platform::HttpRequest request{Platform::HttpMethod::Post, Api + path, {}, body.dump()};
        request.Headers.Set("Content-Type", "application/json");
        Network::Bearer(request, token);
        return Await(AppCore::Network().HttpClient->Send(request)).StatusCode;
    }
    // The score travels as text, which lets the test send values such as "12.5" or an empty one
    // that the server has to refuse.
    static nlohmann::json Score(const std::string& id, const std::string& score) {
        return {{"tournamentId", id}, {"matchmakingValue", 1}, {"metadata", {{{"key", "score"}, {"value", score}}}}};
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Link() {
        ASSERT_NE(Await(AppManagers::Auth().ConnectSocialProvider(Auth::AuthProvider::Facebook)),
                  AuthConnectionResult::Failed);
    }

    std::optional<FaultyServer> server;
    Shared<Auth::DefaultAuthService> other;
};

// The first fetch asks for the group, finds none and has one made, hence two requests. The second
// returns the very same object without any request.
TEST_F(ChallengeGroups, ALonePlayerHasNineRivalsWhoseScoresGrowAndTheGroupIsKeptFiveMinutes) {
    const Shared<ChallengeGroup> group = Fetch();
    ASSERT_TRUE(group);
    EXPECT_THAT(server->TakeRequests(), ElementsAre("/v2.0/challenge/dailyChallenge_us/group", "/v1.0/challenge/group"))
        << "None yet: one is made, and no score goes unlinked";
    ASSERT_EQ(group->Players.size(), 10u);
    EXPECT_EQ(group->Me, group->Players.front()) << "The player made it, and holds its first place";
    EXPECT_EQ(group->Me->uid, AppManagers::Auth().GetUserId());
    for (const auto& rival : group->Players)
        if (!rival->IsMe) {
            EXPECT_FALSE(rival->Name.empty());
            EXPECT_TRUE(rival->ProfilePictureUrl.empty());
        }
    const int64_t early = RivalsTotal(*group);

    EXPECT_EQ(Fetch(), group);
    EXPECT_THAT(server->TakeRequests(), IsEmpty()) << "Fresh for five minutes";

    // Twelve hours do two things: they outlast the five minutes a group is kept, and they bring
    // the rivals to about half their final scores. Half of 500 to 8,000 is 250 to 4,000, and the
    // bounds of 200 and 4,100 below leave some room around that.
    Game->AdvanceClock(TimeSpan::FromHours(12));
    const Shared<ChallengeGroup> later = Fetch();
    ASSERT_TRUE(later);
    EXPECT_THAT(server->TakeRequests(), testing::Contains("/v2.0/challenge/dailyChallenge_us/group"));
    EXPECT_GT(RivalsTotal(*later), early);
    EXPECT_THAT(Rows(*later), testing::Contains("me 0"));
    // Half-way through the day each rival is at about half its final score of 500 to 8,000.
    for (const auto& rival : later->Players)
        if (!rival->IsMe)
            EXPECT_THAT(rival->Score, AllOf(Ge(200), Le(4100))) << rival->Name;

    // A rebuilt instance plays against a group of its own.
    Daily().ForceExpire(AppCore::Time().ClientLocalTime());
    // The expired instance is replaced in this pass, and the group kept for the old one must go
    // with it, or the new instance would show rivals it does not play against.
    Manager().HandleGameData();
    EXPECT_FALSE(Manager().GetChallengeGroup(ChallengeManager::DailyChallengeId));
}

// One story told in order: a score held while unlinked, the link, a failed and a repeated
// submission, then a second player joining the same group. Each step relies on the state left by
// the one before, so steps cannot be moved freely.
TEST_F(ChallengeGroups, ScoresGoOnlyWhenLinkedAndAnotherPlayerTakesARivalsPlace) {
    Run(3750);
    EXPECT_THAT(server->TakeRequests(), Not(testing::Contains("/v1.0/challenge/score"))) << "Not linked";
    // The 3750 is still unsent here, but without a linked account there is nothing to submit.
    EXPECT_FALSE(Manager().ShouldSubmitProgress());

    Link();
    EXPECT_TRUE(Manager().ShouldSubmitProgress());
    // Every challenge played against a group tells its score, changed or not: the daily the run's, the others 0.
    std::map<std::string, int64_t> packed, expected;
    // Keyed by tournament id, the challenge id with the country appended, so the comparison does
    // not depend on the order of packing.
    for (const ChallengeScore& score : Manager().PackChallengeProgressForSubmission())
        packed.emplace(score.TournamentId, score.GetScore());
    for (const auto& instance : Manager().GetAllChallenges())
        if (!instance->MatchmakingId.empty())
            expected.emplace(instance->ChallengeID + "_us", instance->CurrentScore);
    EXPECT_EQ(packed, expected);
    EXPECT_THAT(packed, AllOf(testing::Contains(Pair("dailyChallenge_us", 3750)), testing::Contains(Pair(_, 0))));
    server->Fail("/v1.0/challenge/score", Fault::ServerError);
    // No run is passed, so this submits the scores already held without counting anything new.
    Await(Manager().ProgressTracker.SubmitChallengesProgress(std::nullopt));
    EXPECT_TRUE(Manager().ShouldSubmitProgress()) << "A failed submission leaves the scores unsent";
    server->Heal();
    Await(Manager().ProgressTracker.SubmitChallengesProgress(std::nullopt));
    EXPECT_FALSE(Manager().ShouldSubmitProgress()) << "The service takes the zeros with the rest";
    EXPECT_EQ(Daily().LastSubmittedScore, 3750);
    server->TakeRequests();
    // 1000 is below the best score of 3750, so the held score stays the same and no request is
    // due.
    Run(1000);
    EXPECT_THAT(server->TakeRequests(), Not(testing::Contains("/v1.0/challenge/score")))
        << "A run that changed nothing";

    const Shared<ChallengeGroup> mine = Fetch();
    ASSERT_TRUE(mine);
    EXPECT_THAT(Rows(*mine), testing::Contains("me 3750"));

    // Another player of the same challenge and country fills the group's next place, in place of a rival.
    const std::string token = Other("Bob");
    // One entry the server cannot accept refuses the entire batch, which is why the same 5200 is
    // posted again on its own next.
    EXPECT_EQ(
        Post(token, "/v1.0/challenge/score", {{"scores", {Score("dailyChallenge_us", "5200"), Score("us", "9")}}}), 409)
        << "A bare country is the tournament's, and a score for it without a group refuses what came with it";
    EXPECT_EQ(Post(token, "/v1.0/challenge/score", {{"scores", {Score("dailyChallenge_us", "5200")}}}), 200)
        << "A score may come before its group";
    // The same challenge, country, matchmaking id and start value as the player's, which is what
    // brings Bob into that group.
    EXPECT_EQ(Post(token, "/v1.0/challenge/group",
                   {{"challengeID", "dailyChallenge_us"}, {"matchmakingId", "daily"}, {"matchmakingStartValue", 1}}),
              200);
    // Six minutes outlast the five-minute keep, so the fetch asks the server again and sees Bob.
    // The size stays at ten because he takes a rival's place.
    Game->AdvanceClock(TimeSpan::FromMinutes(6));
    const Shared<ChallengeGroup> shared = Fetch();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->Players.size(), 10u);
    EXPECT_THAT(Rows(*shared), AllOf(testing::Contains("me 3750"), testing::Contains("Bob 5200")));

    // What the server refuses.
    for (const nlohmann::json& scores :
         {nlohmann::json{Score("dailyChallenge_us", "12.5")}, nlohmann::json{Score("dailyChallenge_us", "")},
          nlohmann::json{Score("a/b_cz", "1")}, nlohmann::json{Score(std::string(101, 'x') + "_cz", "1")},
          nlohmann::json(std::vector<nlohmann::json>(51, Score("dailyChallenge_us", "1")))})
        EXPECT_EQ(Post(token, "/v1.0/challenge/score", {{"scores", scores}}), 400) << scores.dump().substr(0, 60);
    // Here nothing stands before the country, so the challenge part of the id is empty and the
    // request is refused.
    EXPECT_EQ(Post(token, "/v1.0/challenge/group",
                   {{"challengeID", "_cz"}, {"matchmakingId", "daily"}, {"matchmakingStartValue", 1}}),
              400);
}

// Three outcomes are kept apart: a server error and a missing group both give null and leave
// nothing cached, while a group that arrives without players gives one holding just the player.
TEST_F(ChallengeGroups, AServerFaultShowsNoRivalsOnceAndGivesNoGroupWithoutOne) {
    server->Fail("/v2.0/challenge/", Fault::ServerError);
    EXPECT_FALSE(Fetch());
    EXPECT_THAT(server->TakeRequests(), ElementsAre("/v2.0/challenge/dailyChallenge_us/group")) << "No retry";
    EXPECT_FALSE(Manager().GetChallengeGroup(ChallengeManager::DailyChallengeId));

    server->Heal();
    // Calls the handler directly, without a request, to reach answers that the local server would
    // not send in this test.
    EXPECT_FALSE(Manager().HandleGroupReceived("dailyChallenge", nullptr, Daily()));
    EXPECT_FALSE(Manager().GetChallengeGroup(ChallengeManager::DailyChallengeId)) << "No group: nothing is cached";
    const Shared<ChallengeGroup> empty =
        Manager().HandleGroupReceived("dailyChallenge", New<ChallengeGroup>(), Daily());
    ASSERT_TRUE(empty);
    EXPECT_THAT(Rows(*empty), ElementsAre("me 0")) << "No players: the player alone";
}

} // namespace
} // namespace VORN::Tarnox
