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
    /// Every change of the wallet from its making on. The way home may pass the mini store, whose Buy button the monkey
    /// may press: 20 keys for 12,000 coins are a purchase, not a loss.
    class WalletLedger {
    public:
        WalletLedger() : _coins(Coins()), _keys(Keys()) {
            Profile().Wallet->OnCurrencyUpdated.Add(
                [changes = _changes](Currency now, int change, RewardOrigin origin) {
                    changes->push_back({now.CurrencyType, change, origin});
                });
        }

        /// The coins and keys now are those before, with the run's takings, the purchases and the prices paid, and
        /// nothing else: no online feature gave or took anything.
        void RequireOnlyLocalChanges() const {
            std::map<CurrencyType, int64_t> moved;
            for (const auto& [type, change, origin] : *_changes) {
                const bool local = change < 0 ? origin == RewardOrigin::Default
                                              : change == 0 || origin == RewardOrigin::Run ||
                                                    origin == RewardOrigin::IngameCurrencyPurchase;
                Require(local, fmt::format("The wallet changed by {} from {}.", change, static_cast<int>(origin)));
                moved[type] += change;
            }
            Require(Coins() == _coins + moved[CurrencyType::Coins] && Keys() == _keys + moved[CurrencyType::Keys],
                    fmt::format("{} coins and {} keys became {} and {}, but the changes were {} and {}.", _coins, _keys,
                                Coins(), Keys(), moved[CurrencyType::Coins], moved[CurrencyType::Keys]));
        }

    private:
        struct Change {
            CurrencyType Type;
            int Amount;
            RewardOrigin Origin;
        };

        int _coins;
        int _keys;
        std::shared_ptr<std::vector<Change>> _changes = std::make_shared<std::vector<Change>>();
    };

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
        const WalletLedger ledger;
        PlayOneRun(game);
        ledger.RequireOnlyLocalChanges();
    }));
}

INSTANTIATE_TEST_SUITE_P(Abuse, BadServer,
                         testing::Values("Down", "Stalling", "Slow", "CutShort", "Html", "Failing", "Hostile"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace VORN::Tarnox
