/*
 * Checks which players appear as friends, which figures they carry, and what is left when the
 * server fails. Unlike the cloud save fixture, this one finishes the start in SetUp, so a test
 * begins with an account but no linked provider. Other creates further players through their own
 * auth services and posts their figures; the game then links Facebook, fetches, and Board turns
 * the result into text rows. The last test goes past FriendsManager and asks the server directly.
 */
#include "content/device/AppNetwork.h"
#include "game_support/FakeSocialProvider.h"
#include "game_support/FaultyServer.h"
#include "game_support/GameTest.h"
#include "records/AppCore.h"
#include "records/challenges/TopRunModel.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/auth/DefaultAuthService.h"
#include "services/accounts/auth/DefaultAuthServiceBuilder.h"
#include "services/accounts/backend/AppServices.h"
#include "services/accounts/social/FriendsManager.h"

#include <nlohmann/json.hpp>

namespace VORN::Tarnox {
namespace {

using namespace testing;
using Fault = FaultyServer::Fault;

const std::string Api = "https://api.tarnox.example";

class Friends : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        server.emplace();
        Platform::HttpNetwork::SetOffline(false);
        AppManagers::Auth().SocialIntegration.Register(New<FakeFacebook>());
        FinishStartUp();
    }

    template <class T>
    T Await(const Task<T>& task) {
        Game->WaitUntil("the task", [&] { return task.IsCompleted(); });
        return task.Result();
    }

    /// Another player, who signs in at Facebook (or, without a name, at Play Games only) and posts figures.
    std::string Other(const std::string& name, int64_t best, int64_t runs, bool facebook = true) {
        Auth::DefaultAuthServiceBuilder builder;
        builder.WithHttpBackend(Api, "v2.0");
        const auto other = builder.Build();
        Await(other->Register());
        // Without this step the player is registered and posts figures but has no provider linked,
        // so sharing Facebook cannot make them a friend.
        if (facebook)
            Await(other->ConnectProvider(Await(IssuedFacebookCredentials(name, name + "-password"))));
        // Other("Bob", 6000, 3) sends [{"id":0,"value":6000},{"id":1,"value":3}]. Id 0 is the one
        // read back as Metric::Highscore.
        Post(Await(other->ProvideIdentityToken()).Token, "/v1.0/metrics",
             nlohmann::json{{"metrics", {{{"id", 0}, {"value", best}}, {{"id", 1}, {"value", runs}}}}});
        return other->User().ID;
    }
    // Takes the token as a parameter because AppServices would send as the game's own user, and
    // these figures belong to others.
    int Post(const std::string& token, const std::string& path, const nlohmann::json& body) {
        Platform::HttpRequest request{Platform::HttpMethod::Post, Api + path, {}, body.dump()};
        request.Headers.Set("Content-Type", "application/json");
        Network::Bearer(request, token);
        return Await(AppCore::Network().HttpClient->Send(request)).StatusCode;
    }
    // One row per player as name, highscore, runs/last claimed runs, for example "Bob 6000 3/3".
    std::vector<std::string> Board() {
        std::vector<std::string> rows;
        for (const auto& player : AppManagers::Friends().GetFriendsForLeaderboards())
            rows.push_back(
                Format("{0} {1} {2}/{3}", player->Name, player->Highscore, player->Runs, player->LastClaimedRuns));
        return rows;
    }

    std::optional<FaultyServer> server;
};

TEST_F(Friends, AreThoseWhoLinkedTheSameProviderWithTheirFigures) {
    FriendsManager& friends = AppManagers::Friends();
    const std::string bob = Other("Bob", 6000, 3);
    Other("Pat", 900, 1, false);
    // Forgets the requests that created Bob and Pat, so an empty list below proves that the fetch
    // sent nothing.
    server->TakeRequests();
    EXPECT_TRUE(Await(friends.FetchAndCacheFriendsAsync()));
    EXPECT_THAT(Board(), IsEmpty());
    EXPECT_THAT(server->TakeRequests(), IsEmpty()) << "Not linked: nothing is asked";

    ASSERT_NE(Await(AppManagers::Auth().ConnectSocialProvider(Auth::AuthProvider::Facebook)),
              AuthConnectionResult::Failed);
    // Above the 3 runs Bob posted, so the fetch has to lower the stored count from 40 to 3.
    Profile().TopRun->FriendRuns[bob] = 40;
    EXPECT_TRUE(Await(friends.FetchAndCacheFriendsAsync()));
    EXPECT_THAT(Board(), ElementsAre("Bob 6000 3/3")) << "A count that went down is stored";
    EXPECT_EQ(Profile().TopRun->GetFriendRuns(bob), 3);

    // Put back to 40, because the fetch before lowered it to 3 and a second lowering would not
    // show.
    Profile().TopRun->FriendRuns[bob] = 40;
    server->Fail("/v1.0/metrics/friends", Fault::ServerError);
    // The friend list itself arrived, so the fetch still succeeds. Bob stays on the board with
    // zeros, while his stored 40 is left alone.
    EXPECT_TRUE(Await(friends.FetchAndCacheFriendsAsync()));
    EXPECT_EQ(Profile().TopRun->GetFriendRuns(bob), 40) << "Failed metrics lower nothing";
    EXPECT_THAT(Board(), ElementsAre("Bob 0 0/0"));

    server->Fail("/v2.0/friends", Fault::Unavailable);
    // Without the list the fetch fails, and the board is emptied rather than showing the friends
    // of the last fetch.
    EXPECT_FALSE(Await(friends.FetchAndCacheFriendsAsync()));
    EXPECT_THAT(Board(), IsEmpty());
    // A failing server's reason reaches the log line; its record stays empty.
    const GetFriendsResponse down = Await(AppServices::Instance().Friends.GetFriends());
    EXPECT_EQ(down.StatusCode, 503);
    EXPECT_EQ(down.error, "down");
    EXPECT_FALSE(down.friends);
}

TEST_F(Friends, TheServerAnswersOnlyForTheCallersFriendsAndAtMost150) {
    const std::string bob = Other("Bob", 6000, 3);
    const std::string pat = Other("Pat", 900, 1, false);
    ASSERT_NE(Await(AppManagers::Auth().ConnectSocialProvider(Auth::AuthProvider::Facebook)),
              AuthConnectionResult::Failed);
    // Four ids give one record: Pat is no friend, the second Bob is not repeated, and the unknown
    // id is passed over without failing the call.
    const GetFriendMetricsResponse answer =
        Await(AppServices::Instance().Friends.GetFriendMetrics({{bob, pat, bob, "nobody"}}));
    ASSERT_TRUE(answer.IsSuccess);
    ASSERT_EQ(answer.metrics.size(), 1u);
    EXPECT_EQ(answer.metrics[0].uid, bob);
    EXPECT_EQ(answer.metrics[0].TryGetMetric(Metric::Highscore), 6000);
    // One id over the limit fails the whole call. All 151 are Bob, so the limit counts the ids as
    // sent, not the different ones.
    EXPECT_FALSE(
        Await(AppServices::Instance().Friends.GetFriendMetrics({std::vector<std::string>(151, bob)})).IsSuccess);
}

} // namespace
} // namespace VORN::Tarnox
