#include "game_support/FakeSocialProvider.h"
#include "game_support/FaultyServer.h"
#include "game_support/GameTest.h"
#include "meta/social/LeaderboardsManager.h"
#include "platform/HttpClient.h"
#include "records/profile/UserStatsModel.h"
#include "services/accounts/AuthManager.h"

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
        Play("open ui_top_run_and_leaderboards_view\nwait-view ui_top_run_and_leaderboards_view\ntap LeaderboardsTab\n"
             "frames 30\n");
    }

    std::optional<FaultyServer> server;
};

TEST_F(LeaderboardsScreen, WithoutFriendsItListsTheRivalsAndThePlayerAndInvitesToConnect) {
    Profile().Stats->Highscore = 20000;
    OpenBoard();
    Play("expect-text Juno\nexpect-text 250,000\nexpect-text Lulu\nexpect-text 5,000\nexpect-text 20,000\n"
         "expect-text Connect with friends\n");
    EXPECT_THAT(Game->Tree(), Not(HasSubstr("Collect"))) << "Built-in rivals have no friend reward";
}

TEST_F(LeaderboardsScreen, OnceConnectedTheInvitationGoes) {
    Play("sign-in facebook Ann anns-password\n");
    ASSERT_TRUE(AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook));
    OpenBoard();
    Play("expect-text Juno\n");
    EXPECT_THAT(Game->Tree(), Not(HasSubstr("Connect with friends")));
}

} // namespace
} // namespace VORN::Tarnox
