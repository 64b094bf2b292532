// The profile over several starts of the game on one data folder. Every start but the last one plays in a process of
// its own, so that it can also be killed as the system would kill it.

#include "game_support/FakeSocialProvider.h"
#include "game_support/FaultyServer.h"
#include "game_support/GameTest.h"
#include "platform/HttpClient.h"
#include "records/AppCore.h"
#include "records/economy/WalletModel.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/SettingsModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/run/TutorialModel.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "services/accounts/AuthManager.h"
#include "services/analytics/AnalyticsManager.h"

#include <csignal>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VORN::Tarnox {
namespace {

using namespace testing;

class ProfileRestart : public GameTest {
protected:
    /// The game quits while what its listeners write to, and the server it talks to, are still there.
    ~ProfileRestart() override { Game.reset(); }

    /// Plays `start` in a child process, which ends when it returns (or kills itself). Gives the number that the
    /// child passed to `Tell`, and checks how the child ended: with no failure, or by SIGKILL when `killed`.
    template <class Start>
    int Earlier(Start start, bool killed = false) {
        Platform::Folders::Persistent(); // the child must see the same folder
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            _channel = channel[1];
            // Whatever happens, the child ends here: a failure that left `start` would otherwise run the rest of the
            // tests in it too, while this one waits for its answer.
            try {
                start();
                if (Game && !Game->HasQuit())
                    Game->Quit();
            } catch (const std::exception& error) {
                ADD_FAILURE() << "the earlier start threw: " << error.what();
            } catch (...) {
                ADD_FAILURE() << "the earlier start threw";
            }
            std::_Exit(HasFailure() ? 1 : 0);
        }
        close(channel[1]);
        int told = -1;
        [[maybe_unused]] const ssize_t ignored = read(channel[0], &told, sizeof told);
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (killed)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the earlier start failed: " << status;
        return told;
    }

    void Tell(int number) const { EXPECT_EQ(write(_channel, &number, sizeof number), ssize_t{sizeof number}); }

    /// As the game comes up with the local services running.
    void GoOnline() {
        server.emplace();
        Platform::HttpNetwork::SetOffline(false);
        AppManagers::Auth().SocialIntegration.Register(New<FakeFacebook>());
    }

    /// Right after a launch: from then on `Sent` has every analytics event as "name key=value ...".
    void RecordAnalytics() {
        AppManagers::Analytics().OnEvent.Add(this, [this](const AnalyticsDataEvent& event) {
            std::string text = event.Name;
            for (const auto& [key, value] : event.GetParameters())
                text += std::visit([&](const auto& held) { return fmt::format(" {}={}", key, held); }, value);
            Sent.push_back(std::move(text));
        });
    }

    std::optional<FaultyServer> server;
    std::vector<std::string> Sent;

private:
    int _channel = -1;
};

TEST_F(ProfileRestart, TwoStartsOnOneDayAndASettingChangedJustBeforeQuitting) {
    Earlier([this] {
        LaunchReturning();
        FinishStartUp();
        EXPECT_EQ(Profile().Stats->NumSessions, 4); // After three on two earlier days.
        Profile().Settings->SetMusicEnabled(false);
    });
    Launch();
    FinishStartUp();
    EXPECT_FALSE(Profile().Settings->MusicEnabled);
    EXPECT_EQ(Profile().Stats->NumSessions, 5);
    EXPECT_EQ(Profile().Stats->DaysPlayed, 3);
}

TEST_F(ProfileRestart, CoinsOfARunKilledWhilePausedArePaidOnce) {
    const int before = Earlier(
        [this] {
            LaunchReturning();
            FinishStartUp();
            Tell(Profile().Wallet->GetCurrency(CurrencyType::Coins));
            Play("tap PlayButton\nwait-state Playing\n");
            AppManagers::CoreRunner().RunSessionData.AddCoins(37);
            bool isSaved = false;
            AppManagers::Profiles().OnModelSaved.Add(
                this, [&](ModelBase& model, bool ok) { isSaved |= ok && model.Identifier() == "walletOnRun"; });
            Play("tap PauseButton\nwait-view ui_pause_view\n");
            Game->WaitUntil("the run's coins on the disk", [&] { return isSaved; });
            Play("kill\n");
        },
        true);
    ASSERT_GE(before, 0);
    const int paid = Earlier([this] {
        Launch();
        FinishStartUp();
        Tell(Profile().Wallet->GetCurrency(CurrencyType::Coins));
    });
    EXPECT_EQ(paid, before + 37);
    Launch();
    FinishStartUp();
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), before + 37);
}

TEST_F(ProfileRestart, AFreshInstallOfAnAccountTakesItsProgressFromTheCloud) {
    const int keys = Earlier([this] {
        LaunchReturning();
        RecordAnalytics();
        GoOnline();
        FinishStartUp();
        EXPECT_THAT(server->TakeRequests(), Not(Contains(HasSubstr("/profile")))) << "an anonymous player";
        EXPECT_THAT(Sent, Contains(StartsWith("account_created user_id=" + Profile().Identity->ProfileID + ' ')));
        Profile().Wallet->SetCurrency(CurrencyType::Coins, 777);
        Tell(Profile().Wallet->GetCurrency(CurrencyType::Keys));
        bool isUploaded = false;
        AppManagers::Profiles().OnRemoteSaved.Add(this, [&](bool ok) { isUploaded |= ok; });
        const Task<AuthConnectionResult> signIn =
            AppManagers::Auth().ConnectSocialProvider(Auth::AuthProvider::Facebook);
        Game->WaitUntil("the sign-in", [&] { return signIn.IsCompleted(); });
        AppManagers::Profiles().ExecuteRemoteSavePoint();
        Game->WaitUntil("the upload", [&] { return isUploaded; });
    });

    // The account stays on the device, as it would in the phone's key store; the game's own files go.
    std::filesystem::remove_all(Platform::Folders::Persistent() / "profile");
    Launch();
    RecordAnalytics();
    GoOnline();
    // Consent is given on each device anew.
    Play("wait-view ui_age_gate_view\ndrag AgeSlider -6 0\ntap ConfirmAge\nwait-view ui_data_handling_view\n"
         "tap ConfirmNotice\nwait-view ui_data_consent_view\ntap Accept\n");
    FinishStartUp();
    EXPECT_TRUE(Profile().Tutorial->IsRunTutorialCompleted());
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), 777);
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), keys) << "no second set of new-profile rewards";
    EXPECT_THAT(Sent, Not(Contains(StartsWith("account_created "))));
}

} // namespace
} // namespace VORN::Tarnox
