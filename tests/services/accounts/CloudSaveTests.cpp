/*
 * Runs a game against a test server that can be told to fail, and checks what happens to accounts,
 * progress and single backend calls. An Online test begins with a launched returning player, a
 * fresh server, a fake Facebook and an upload counter, then calls FinishStartUp itself, so it can
 * change the server's behaviour first. PlayElsewhere acts as a second install on the same Facebook
 * account; signing in afterwards leads to its user and its cloud document. BackendRecords needs no
 * game and checks JSON and request sizes.
 */
#include "content/device/AppNetwork.h"
#include "game_support/FakeSocialProvider.h"
#include "game_support/FaultyServer.h"
#include "game_support/GameTest.h"
#include "records/AppCore.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/WalletModel.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/requirements/RequirementsFactory.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/auth/DefaultAuthService.h"
#include "services/accounts/auth/DefaultAuthServiceBuilder.h"
#include "services/accounts/backend/AppServices.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {
namespace {

using namespace testing;
using Auth::AuthProviderCredentials;
using Fault = FaultyServer::Fault;

const std::string Api = "https://api.tarnox.example";

class Online : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        server.emplace();
        Platform::HttpNetwork::SetOffline(false);
        Account().SocialIntegration.Register(New<FakeFacebook>());
        // Adds 1 for a save that succeeded and 0 for one that failed, so Upload keeps waiting
        // through failed saves.
        AppManagers::Profiles().OnRemoteSaved.Add(this, [this](bool saved) { uploads += saved; });
    }

    static AuthManager& Account() { return AppManagers::Auth(); }

    template <class T>
    T Await(const Task<T>& task) {
        Game->WaitUntil("the task", [&] { return task.IsCompleted(); });
        return task.Result();
    }

    AuthConnectionResult SignIn() { return Await(Account().ConnectSocialProvider(Auth::AuthProvider::Facebook)); }

    /// Another install links the same Facebook account and uploads its progress. Gives its user id.
    std::string PlayElsewhere() {
        // Built apart from AppManagers::Auth(), so the game under test keeps its own user while
        // this one registers and links.
        Auth::DefaultAuthServiceBuilder builder;
        builder.WithHttpBackend(Api, "v2.0");
        const auto other = builder.Build();
        Await(other->Register());
        Await(other->ConnectProvider(Await(FakeFacebook::Credentials())));

        ProfileModel profile;
        profile.Wallet->SetCurrency(CurrencyType::Coins, 300);
        profile.Stats->Highscore = 1500;
        profile.Characters->AddCharacter(theirCharacter);
        profile.CloudSync->LastSync = "1"; // Short enough to occur all over a document.
        Platform::HttpRequest request{Platform::HttpMethod::Post, Api + "/v1.0/profile"};
        // Sent with the other user's token, so the document belongs to that user and not to the
        // game's.
        Network::Bearer(request, Await(other->ProvideIdentityToken()).Token);
        Network::WriteJson(
            request, JsonApi::Serialize(StoreProfileRequest{AppManagers::Profiles().GenerateRemoteData(profile), 2}));
        EXPECT_EQ(Await(AppCore::Network().HttpClient->Send(request)).StatusCode, 200);
        return other->User().ID;
    }

    Shared<ProfileModel> CloudCopy() {
        const GetProfileResponse response = Await(AppServices::Instance().Profile.GetProfile());
        return AppManagers::Profiles().GenerateRemoteProfile(response.Version, response.Profile);
    }

    // Reading the counter also empties it: two uploads counted by then end one wait, and the next
    // call starts from 0 again.
    void Upload() {
        AppManagers::Profiles().ExecuteRemoteSavePoint();
        Game->WaitUntil("an upload", [this] { return std::exchange(uploads, 0) > 0; });
    }

    const CharacterOutfitIdentifier theirCharacter = CharacterOutfitIdentifier::DefaultFromCharacter("nimble");
    std::optional<FaultyServer> server;
    int uploads = 0;
};

TEST_F(Online, TwoInstallsOnOneAccountMergeTheirProgress) {
    FinishStartUp();
    EXPECT_THAT(Account().GetUserId(), Not(IsEmpty()));
    EXPECT_FALSE(Account().IsAllowToSyncToCloud());
    // Has to come before SignIn: the Facebook account then already belongs to another user, which
    // gives ConflictResolved. With nobody on it the result is Success, as in
    // ADeletionEndsInANewAnonymousAccount.
    const std::string owner = PlayElsewhere();
    // Each install leads in one figure: 500 coins against 300, highscore 800 against 1500. The
    // merge must give 500 and 1500, so neither taking one profile whole nor adding the coins up to
    // 800 would pass.
    Profile().Wallet->SetCurrency(CurrencyType::Coins, 500);
    Profile().Stats->Highscore = 800;
    // Read before the merge, so the later check asks for the outfit this device had, whatever is
    // selected by then.
    const CharacterOutfitIdentifier myCharacter = Profile().Characters->SelectedCharacter;

    EXPECT_EQ(SignIn(), AuthConnectionResult::ConflictResolved);
    EXPECT_EQ(Account().GetUserId(), owner);
    EXPECT_TRUE(Await(AppManagers::Profiles().LoadRemoteMigrateAndMerge()));
    Upload();

    const Shared<ProfileModel> cloud = CloudCopy();
    for (const ProfileModel* profile : {&Profile(), cloud.get()}) {
        // Stops the test before a missing cloud copy is dereferenced below.
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->Wallet->GetCurrency(CurrencyType::Coins), 500);
        EXPECT_EQ(profile->Stats->Highscore, 1500);
        EXPECT_TRUE(profile->Characters->HasOutfit(myCharacter) && profile->Characters->HasOutfit(theirCharacter));
    }
    EXPECT_FALSE(Await(AppManagers::Profiles().LoadRemoteMigrateAndMerge())) << "it is this device's own upload";
}

TEST_F(Online, ACloudCopyThatCouldNotBeReadIsNotOverwritten) {
    FinishStartUp();
    PlayElsewhere();
    SignIn();
    Profile().Wallet->SetCurrency(CurrencyType::Coins, 500);
    // Three ways a read can go wrong: an error status, a page instead of JSON, and a reply that
    // ends early. Healing after each round keeps the faults apart and leaves a working server for
    // the upload.
    for (const Fault fault : {Fault::ServerError, Fault::Html, Fault::CutShort}) {
        server->Fail("/v1.0/profile", fault);
        EXPECT_FALSE(Await(AppManagers::Profiles().LoadRemoteMigrateAndMerge()));
        server->Heal();
    }
    Upload();
    // This device never reached 1500, so the figure is still there only if the upload did not
    // simply replace the unread document.
    EXPECT_EQ(CloudCopy()->Stats->Highscore, 1500);
}

TEST_F(Online, TheCloudIsReadAgainOnlyAfterAnHourAway) {
    FinishStartUp();
    PlayElsewhere();
    SignIn();
    // Spends the time without focus in one long frame. LongFrame counts frames, hence the
    // multiplication.
    const auto stayAway = [this](int seconds) {
        Game->Focus(false);
        Game->LongFrame(seconds * Driver::FramesPerSecond);
        Game->Focus(true);
    };

    Game->Frames(120);
    // Throws away the requests of the start and the sign-in, so the check below sees only those
    // made since.
    server->TakeRequests();
    // One second short of the hour: coming back must neither ask for the profile nor change the
    // highscore. The next stay is a full 3600 seconds by itself.
    stayAway(3599);
    Game->Frames(120);
    EXPECT_EQ(Profile().Stats->Highscore, 0);
    EXPECT_THAT(server->TakeRequests(), Not(Contains("/v1.0/profile")));
    stayAway(3600);
    Game->WaitUntil("the merge", [] { return Profile().Stats->Highscore == 1500; });
    EXPECT_THAT(server->TakeRequests(), Contains("/v1.0/profile"));
}

TEST_F(Online, FailedCallsCostNeitherTheAccountNorItsName) {
    FinishStartUp();
    const std::string anonymous = Account().GetUserId();
    PlayElsewhere();
    // Set only now, because PlayElsewhere needs a working server. The sign-in meets an account
    // that belongs to someone else and must log in there; when that fails, the anonymous user has
    // to stay.
    server->Fail("/login", Fault::ServerError);
    EXPECT_EQ(SignIn(), AuthConnectionResult::Failed);
    EXPECT_EQ(Account().GetUserId(), anonymous);

    server->Heal();
    SignIn();
    Await(Account().FetchWhoAmIInfo(true));
    // The name is already loaded, so a failed refresh must keep "Ann". Only the disconnect below
    // clears it.
    server->Fail("/whoami", Fault::ServerError);
    Await(Account().FetchWhoAmIInfo(true));
    EXPECT_EQ(Profile().Identity->Name, "Ann");
    Await(Account().DisconnectProvider(Auth::AuthProvider::Facebook));
    EXPECT_EQ(Profile().Identity->Name, "");
}

TEST_F(Online, WithoutAnAccountNothingIsSentUntilTheNetworkReturns) {
    // Must precede FinishStartUp, or the start would already have obtained an account.
    server->Refuse();
    FinishStartUp();
    // Without an account the call ends in 503. With an account and a refusing server it is 502, as
    // the end of ACallIsRepeatedOnceAfterARefusedToken shows.
    EXPECT_EQ(Await(AppServices::Instance().Profile.GetProfile()).StatusCode, 503);
    Game->WaitUntil("being offline", [] { return !AppCore::Network().IsAvailable(); });
    server->Heal();
    // The test asks for no registration here; the game has to notice the network and register by
    // itself.
    Game->WaitUntil("an account", [] { return !Account().GetUserId().empty(); });
}

TEST_F(Online, ACallIsRepeatedOnceAfterARefusedToken) {
    FinishStartUp();
    PostMetricsRequest metrics;
    metrics.AddMetric(Metric::NumOfRuns, 7);
    EXPECT_TRUE(Await(AppServices::Instance().Friends.PostMetrics(metrics)).IsSuccess);

    server->Fail("/metrics", Fault::Unauthorized);
    server->TakeRequests();
    EXPECT_EQ(Await(AppServices::Instance().Friends.PostMetrics(metrics)).StatusCode, 401);
    std::vector<std::string> requests = server->TakeRequests();
    // Drops paths outside the versioned API, so unrelated traffic cannot upset the exact order
    // checked next.
    std::erase_if(requests, [](const std::string& path) { return !path.starts_with("/v"); });
    // One attempt, one token refresh, one repeat. The fault is still in place, so the repeat gets
    // 401 too, and that is returned instead of starting another round.
    EXPECT_THAT(requests, ElementsAre("/v1.0/metrics", "/v2.0/auth/refresh", "/v1.0/metrics"));
    server->Refuse();
    EXPECT_EQ(Await(AppServices::Instance().Friends.PostMetrics(metrics)).StatusCode, 502);
}

TEST_F(Online, ADeletionEndsInANewAnonymousAccount) {
    FinishStartUp();
    EXPECT_EQ(SignIn(), AuthConnectionResult::Success);
    const std::string deleted = Account().GetUserId();
    DataProtectionManager& privacy = AppManagers::DataProtection();
    ASSERT_TRUE(Await(privacy.RequestDownload()));
    EXPECT_THAT(Await(privacy.GetStatus()).value().Url, StartsWith(Api));
    ASSERT_TRUE(Await(privacy.RequestDeletion()));
    // HasAnyDeletionJobPending answers at once, without a task, so the status is fetched before it
    // is asked.
    Await(privacy.GetStatus());
    ASSERT_TRUE(privacy.HasAnyDeletionJobPending());
    Await(privacy.FinishDeletion());
    EXPECT_THAT(Account().GetUserId(), AllOf(Ne(deleted), Not(IsEmpty())));
    EXPECT_FALSE(Account().IsConnectedToAnyProvider());
}

TEST_F(Online, SocialConditionsFollowTheSignIn) {
    FinishStartUp();
    const auto holds = [](RequirementType type) {
        return RequirementsFactory::Generate(New<RequirementData>(RequirementData{type, {}, "", {}}))->Validate();
    };
    using enum RequirementType;
    // Signed out comes first, since the sign-in is not undone within the loop.
    for (const bool signedIn : {false, true}) {
        if (signedIn)
            SignIn();
        EXPECT_TRUE(holds(HasSocialProviders) && holds(FacebookAllowed));
        EXPECT_EQ(holds(NoFacebookConnection), !signedIn);
        EXPECT_EQ(holds(NoSocialConnection), !signedIn);
        EXPECT_EQ(holds(NoFacebookGift), !signedIn) << "the weekly gift waits for a connected player";
    }
}

TEST(BackendRecords, KeepToTheWireFormat) {
    EXPECT_EQ(JsonApi::Serialize(DeleteDataRequest{.Gaid = "g"}), R"({"idfa":null,"gaid":"g"})");
    EXPECT_EQ(JsonApi::Serialize(TournamentRequest{"t"}), R"({"tournamentId":"t"})");
    PostMetricsRequest metrics;
    metrics.AddMetric(Metric::Highscore, 5);
    // A second value for the same metric replaces the first: 5 and then 7 leave one entry with 7.
    metrics.AddMetric(Metric::Highscore, 7);
    EXPECT_EQ(JsonApi::Serialize(metrics), R"({"metrics":{"0":{"id":0,"value":7}}})");
    // A job address with the file scheme is read as empty, while the job itself is kept.
    EXPECT_EQ(JsonApi::Deserialize<DataProcessingResponse>(R"({"job":{"url":"file:///etc"}})")->Job.value().Url, "");
    // 301 ids in portions of 150 make 150 + 150 + 1, so the remainder needs a third request.
    EXPECT_EQ(GetFriendMetricsRequest::GenerateRequests(std::vector<std::string>(301), 150).size(), 3u);
}

} // namespace
} // namespace VORN::Tarnox
