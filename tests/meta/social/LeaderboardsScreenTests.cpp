/*
 * Checks what the leaderboard shows in the running game: its rows, their pictures and the
 * invitation to connect. Each test prepares the state first (a best score, a sign-in, a friend or
 * an age) and then opens the board, so the rows are built from that state. Text is checked through
 * the play script or the dumped tree, while pictures are read from the row widgets. Friends are
 * made by a second auth service that talks to the same server as the game.
 */
#include "content/device/AppNetwork.h"
#include "engine/scene/Scene.h"
#include "game_support/FakeSocialProvider.h"
#include "game_support/FaultyServer.h"
#include "game_support/GameTest.h"
#include "meta/social/LeaderboardsManager.h"
#include "meta/social/widgets/ProfileImageLoaderWidget.h"
#include "platform/HttpClient.h"
#include "records/AppCore.h"
#include "records/analytics/DataConsentModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/requirements/RequirementsFactory.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/auth/DefaultAuthService.h"
#include "services/accounts/auth/DefaultAuthServiceBuilder.h"
#include "services/accounts/backend/AppServices.h"
#include "services/accounts/social/FriendsManager.h"

#include <nlohmann/json.hpp>

namespace VORN::Tarnox {
namespace {

using namespace testing;

class LeaderboardsScreen : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        server.emplace();
        Platform::HttpNetwork::SetOffline(false);
        FinishStartUp();
    }

    void OpenBoard() {
        // The frames after the tap give the tab time to build its rows before a test reads them.
        Play("open ui_top_run_and_leaderboards_view\nwait-view ui_top_run_and_leaderboards_view\ntap LeaderboardsTab\n"
             "frames 30\n");
    }

    template <class T>
    T Await(const Task<T>& task) {
        // The game has to keep running while the task is open, so this waits through the game and
        // reads the result only once the task has completed.
        Game->WaitUntil("the task", [&] { return task.IsCompleted(); });
        return task.Result();
    }
    void Await(const Task<>& task) {
        Game->WaitUntil("the task", [&] { return task.IsCompleted(); });
    }

    /// Another install on this server, signed in at Facebook, with its best score and run count.
    void Other(const std::string& name, int64_t best, int64_t runs) {
        const std::string api = "https://api.tarnox.example";
        // The score has to be posted under another account's token, so a second auth service is
        // built beside the game's own. It registers before it connects the provider.
        Auth::DefaultAuthServiceBuilder builder;
        builder.WithHttpBackend(api, "v2.0");
        const auto other = builder.Build();
        Await(other->Register());
        Await(other->ConnectProvider(Await(IssuedFacebookCredentials(name, name + "-password"))));
        // Metric 0 carries the best score and metric 1 the run count. For a best of 7000 and 3
        // runs, the body holds the pairs (0, 7000) and (1, 3), which the friend's row later shows
        // as 7,000 and 3/10 runs.
        Platform::HttpRequest request{
            Platform::HttpMethod::Post,
            api + "/v1.0/metrics",
            {},
            nlohmann::json{{"metrics", {{{"id", 0}, {"value", best}}, {{"id", 1}, {"value", runs}}}}}.dump()};
        request.Headers.Set("Content-Type", "application/json");
        Network::Bearer(request, Await(other->ProvideIdentityToken()).Token);
        // A failed ASSERT_EQ returns from this helper only, so the calling test would still go on.
        ASSERT_EQ(Await(AppCore::Network().HttpClient->Send(request)).StatusCode, 200);
    }

    /// The pictures that the rows of the open leaderboard asked for, by name.
    static std::map<std::string, std::string> Pictures() {
        std::map<std::string, std::string> pictures;
        // Widgets that have no player yet are left out. Two players of the same name would share
        // one entry, and the later one would win.
        for (const Ref<ProfileImageLoaderWidget>& picture : Scene::FindComponents<ProfileImageLoaderWidget>())
            if (picture->Player())
                pictures[picture->Player()->Name] = picture->RequestedImageId();
        return pictures;
    }

    std::optional<FaultyServer> server;
};

TEST_F(LeaderboardsScreen, WithoutFriendsItListsTheRivalsAndThePlayerAndInvitesToConnect) {
    // A best of 20,000 lies between the scores of the two rivals checked below, 250,000 and 5,000.
    Profile().Stats->Highscore = 20000;
    OpenBoard();
    Play("expect-text Juno\nexpect-text 250,000\nexpect-text Lulu\nexpect-text 5,000\nexpect-text 20,000\n"
         "expect-text Connect with friends\n");
    EXPECT_THAT(Game->Tree(), Not(HasSubstr("Collect"))) << "Built-in rivals have no friend reward";
    EXPECT_THAT(Pictures(),
                AllOf(Contains(Pair("Juno", "Juno_profile_image")), Contains(Pair("Lulu", "Lulu_profile_image"))));
    const auto rows = Scene::FindComponents<ProfileImageLoaderWidget>();
    // The player's own row is recognised by its flag, so the check needs no player name.
    EXPECT_TRUE(std::ranges::any_of(rows, [](const Ref<ProfileImageLoaderWidget>& row) {
        return row->Player() && row->Player()->IsMe && row->RequestedImageId() == "profile_image_me";
    }));
}

TEST_F(LeaderboardsScreen, OnceConnectedTheInvitationGoes) {
    Play("sign-in facebook Ann anns-password\n");
    ASSERT_TRUE(AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook));
    OpenBoard();
    Play("expect-text Juno\n");
    EXPECT_THAT(Game->Tree(), Not(HasSubstr("Connect with friends")));
}

TEST_F(LeaderboardsScreen, TheEndScreensRankingsShowAFriendsRowWithItsRunsAndEveryRowsPicture) {
    // The friend must exist and have posted a score before the game signs in and fetches its
    // friends.
    Other("Bob", 7000, 3);
    Profile().Stats->Highscore = 20000; // No new best, so the end screen comes at once.
    Play("sign-in facebook Ann anns-password\n");
    // The friend list comes first and the metrics second, each awaited, so both are in place
    // before the end screen builds its rankings.
    Await(AppManagers::Friends().FetchAndCacheFriendsAsync());
    Await(AppManagers::Friends().UpdateFriendsMetrics());
    Play("frames 20\ntap PlayButton\nwait-state Playing\nframes 30\nback\nwait-view ui_pause_view\nframes 20\n"
         "tap QuitButton\nwait-view ui_dialog_window_popup_view\nframes 20\ntap Negative\n"
         "wait-view ui_end_run_view\nwait 5\ntap LeaderboardsTab\nframes 30\n");
    Play("expect-text Bob\nexpect-text 7,000\nexpect-text 3/10 runs\nexpect-text 20,000\n");
    const auto pictures = Pictures();
    EXPECT_THAT(pictures, Contains(testing::Key("Bob")));
    // If the friend's row is missing, the check above fails without ending the test, and at() then
    // throws, which the test framework reports as a further failure.
    EXPECT_THAT(pictures.at("Bob"), StartsWith("profile_image_fallback_")) << "The stand-in gives no picture address";
    for (const auto& [name, picture] : pictures)
        EXPECT_THAT(picture, Not(IsEmpty())) << name;
}

TEST_F(LeaderboardsScreen, AtTwelveNoSocialBlockOrConnectButtonShowsAnywhere) {
    Profile().DataConsent->SetAge(12);
    const auto holds = [](RequirementType type) {
        // The requirement is generated and validated on each call, so it judges the age set just
        // above.
        return RequirementsFactory::Generate(New<RequirementData>(RequirementData{type, {}, "", {}}))->Validate();
    };
    EXPECT_FALSE(holds(RequirementType::HasSocialProviders));
    EXPECT_TRUE(holds(RequirementType::NoSocialConnection));
    // The settings are checked first and closed again before the board opens, so each tree holds
    // the screen that its check is about.
    Play("open ui_settings_view\nwait-view ui_settings_view\nframes 30\n");
    EXPECT_THAT(Game->Tree(), AllOf(Not(HasSubstr("CloudSaveFacebook")), Not(HasSubstr("CloudSavePlayGames"))));
    Play("back\nframes 30\n");
    OpenBoard();
    Play("expect-text Juno\n");
    EXPECT_THAT(Game->Tree(), AllOf(Not(HasSubstr("Connect with friends")), Not(HasSubstr("ConnectNoReward"))));
}

} // namespace
} // namespace VORN::Tarnox
