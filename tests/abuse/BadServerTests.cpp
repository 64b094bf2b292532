#include "abuse/AbuseTest.h"

#include "drive/Autopilot.h"
#include "game_support/FaultyServer.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/menus/mail/MailBoxManager.h"
#include "meta/social/PromoCodesManager.h"
#include "platform/HttpClient.h"
#include "runner/flow/CoreRunnerManager.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/social/FriendsManager.h"

namespace VORN::Tarnox {
namespace {

class Abuse : public AbuseTest {
protected:
    static constexpr int SavedCoins = 54321;
    static constexpr int SavedHighscore = 987654;

    testing::AssertionResult SaveSomeProgress() const {
        return Session([](Driver& game) {
            GoHome(game);
            Profile().Wallet->SetCurrency(CurrencyType::Coins, SavedCoins);
            Profile().Wallet->SetCurrency(CurrencyType::Keys, 50);
            Profile().Stats->SetHighscore(SavedHighscore);
        });
    }

    static void RequireProgress(bool coins = true, bool highscore = true) {
        Require(!coins || Coins() == SavedCoins, fmt::format("There are {} coins.", Coins()));
        Require(!highscore || Profile().Stats->Highscore == SavedHighscore, "The high score is lost.");
    }

    static void PlayOneRun(Driver& game) {
        StartRun(game);
        Autopilot().Play(game, 2);
        Require(AppManagers::CoreRunner().RunSessionData.Distance > 0, "The runner did not move.");
        GoHome(game);
    }
};

class BadServer : public Abuse, public testing::WithParamInterface<std::string> {
protected:
    /// The game starts no services of its own, and finds this server instead.
    testing::AssertionResult Served(const std::function<void(Driver&, FaultyServer&)>& play) {
        Services.Offline = true;
        return Session([&](Driver& game) {
            FaultyServer server;
            Platform::HttpNetwork::SetOffline(false);
            play(game, server);
            Platform::HttpNetwork::SetOffline(true); // Ends the requests that stall.
        });
    }

    void Spoil(FaultyServer& server) const {
        using enum FaultyServer::Fault;
        static const std::map<std::string, FaultyServer::Fault> faults{{"Stalling", Stall},      {"Slow", Slow},
                                                                       {"CutShort", CutShort},   {"Html", Html},
                                                                       {"Failing", ServerError}, {"Hostile", Hostile}};
        GetParam() == "Down" ? server.Refuse() : server.Fail("/", faults.at(GetParam()));
    }
};

TEST_P(BadServer, PlayGoesOnWhenItIsSoAtStartUp) {
    EXPECT_TRUE(Served([&](Driver& game, FaultyServer& server) {
        Spoil(server);
        PlayOneRun(game);
    }));
}

TEST_P(BadServer, PlayGoesOnWhenItTurnsSoInARun) {
    EXPECT_TRUE(Served([&](Driver& game, FaultyServer& server) {
        StartRun(game);
        Require(!server.TakeRequests().empty(), "The game is not using this server.");
        Spoil(server);
        Autopilot().Play(game, 2);
        PlayOneRun(game);
    }));
}

TEST_P(BadServer, EveryOnlineFeatureGivesUpAndKeepsWhatIsLocal) {
    ASSERT_TRUE(SaveSomeProgress());
    EXPECT_TRUE(Served([&](Driver& game, FaultyServer& server) {
        GoHome(game);
        Spoil(server);
        // All at once, so that a slow server costs its five seconds a few times rather than once for each.
        AppManagers::Profiles().ExecuteRemoteSavePoint();
        const std::vector<AnyTask> features{
            AppManagers::Auth().FetchWhoAmIInfo(true),  AppManagers::Profiles().LoadRemoteMigrateAndMerge(),
            AppManagers::MailBox().FetchMail(),         AppManagers::TopRun().FetchAndSetTournamentAsync(true),
            AppManagers::PromoCodes().Redeem("SPRING"), AppManagers::Friends().FetchAndCacheFriendsAsync(),
        };
        if (GetParam() != "Stalling")
            game.WaitUntil(
                "every online feature to give up", [&] { return std::ranges::all_of(features, &AnyTask::IsCompleted); },
                60);
        RequireProgress();
        PlayOneRun(game);
    }));
}

INSTANTIATE_TEST_SUITE_P(Abuse, BadServer,
                         testing::Values("Down", "Stalling", "Slow", "CutShort", "Html", "Failing", "Hostile"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace VORN::Tarnox
