/*
 * Plays one short run to the end screen and checks whether the invitation there is active as the
 * Facebook connection changes. The set-up creates an account without connecting it, so each test
 * starts with the invitation due. The connection is then changed by a scripted sign-in, by the
 * auth manager or through the invitation itself, and the widget is looked up afresh for each
 * check.
 */
#include "engine/scene/Scene.h"
#include "game_support/FakeSocialProvider.h"
#include "game_support/FaultyServer.h"
#include "game_support/GameTest.h"
#include "meta/social/ConnectFacebookWidget.h"
#include "meta/social/ConnectSocialProviderWidget.h"
#include "platform/HttpClient.h"
#include "services/accounts/AuthManager.h"

namespace VORN::Tarnox {
namespace {

// The end screen's invitation to connect Facebook, on a server with its sign-in stand-in.
class ConnectPrompt : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        server.emplace();
        Platform::HttpNetwork::SetOffline(false);
        FinishStartUp();
        // Both tests sign in with this name and password later, so the run starts only when the
        // account's task has completed.
        const Task<Auth::AuthProviderCredentials> account = IssuedFacebookCredentials("Ann", "anns-password");
        Game->WaitUntil("the account", [&] { return account.IsCompleted(); });
        // The run counts as a new best, so the high-score view has to be dismissed before the end
        // screen comes.
        Play("wait-view ui_main_menu_view\nseed 3\ntap PlayButton\nwait-state Playing\nframes 10\nback\n"
             "wait-view ui_pause_view\ntap QuitButton\nwait-view ui_dialog_window_popup_view\ntap Negative\n"
             "wait-view ui_new_high_score_view\nwait 3.1\ntap ContinueButton\nwait-view ui_end_run_view\nwait 4\n");
    }

    // The lookup must also find a hidden widget, because the tests read its state after the
    // invitation has gone.
    static Ref<ConnectSocialProviderWidget> Invitation() {
        return Scene::FindComponent<ConnectFacebookWidget>(true)->Owner().GetComponent<ConnectSocialProviderWidget>();
    }

    std::optional<FaultyServer> server;
};

TEST_F(ConnectPrompt, TheInvitationGoesOnceFacebookIsConnectedAndComesBackWhenItIsNot) {
    ASSERT_TRUE(Invitation()->Owner().ActiveSelf()) << "Not connected";

    Play("sign-in facebook Ann anns-password\nframes 10");
    EXPECT_FALSE(Invitation()->Owner().ActiveSelf()) << "Connected elsewhere, from the settings";
    EXPECT_EQ(Invitation()->ConnectionStatus(), SocialConnectionStatus::Connected);

    const Task<> unlink = AppManagers::Auth().DisconnectProvider(Auth::AuthProvider::Facebook);
    Game->WaitUntil("the unlink", [&] { return unlink.IsCompleted(); });
    Play("frames 10");
    EXPECT_TRUE(Invitation()->Owner().ActiveSelf());
}

TEST_F(ConnectPrompt, ConnectingFromTheInvitationHidesItWhenTheSignInEnds) {
    Play("tap FacebookWidget\nwait-view ui_sign_in_view\ntap SignInName\nwrite Ann\ntap SignInPassword\n"
         "write anns-password\ntap SignInButton\nwait-view ui_end_run_view\nframes 60");
    EXPECT_TRUE(AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook));
    EXPECT_EQ(Invitation()->ConnectionStatus(), SocialConnectionStatus::Connected) << "Not left Processing";
    EXPECT_FALSE(Invitation()->Owner().ActiveSelf());
}

} // namespace
} // namespace VORN::Tarnox
