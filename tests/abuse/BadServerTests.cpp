#include "abuse/AbuseTest.h"

#include "content/device/AppNetwork.h"
#include "drive/Autopilot.h"
#include "drive/Script.h"
#include "engine/ui/input/EventSystem.h"
#include "game_support/FaultyServer.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/mail/MailBoxManager.h"
#include "meta/social/PromoCodesManager.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "records/AppCore.h"
#include "records/menus/UISeenModel.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "server/Database.h"
#include "server/Promo.h"
#include "server/ServerFolder.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/social/FriendsManager.h"
#include "ui/ThinkingOverlay.h"

#include <csignal>
#include <sstream>

namespace VORN::Tarnox {
namespace {

class Abuse : public AbuseTest {};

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
        /// nothing else: no online feature gave or took anything, but for one payment of each currency from each of
        /// `paidOnce`.
        void RequireOnlyLocalChanges(const std::set<RewardOrigin>& paidOnce = {}) const {
            std::set<std::pair<RewardOrigin, CurrencyType>> paid;
            std::map<CurrencyType, int64_t> moved;
            for (const auto& [type, change, origin] : *_changes) {
                const bool local = change < 0 ? origin == RewardOrigin::Default
                                              : change == 0 || origin == RewardOrigin::Run ||
                                                    origin == RewardOrigin::IngameCurrencyPurchase;
                const bool once = change > 0 && paidOnce.contains(origin) && paid.insert({origin, type}).second;
                Require(local || once,
                        fmt::format("The wallet changed by {} from {}.", change, static_cast<int>(origin)));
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

    /// At Facebook, from the home screen and back to it, so that the cloud copy and the scores are the player's own.
    static void SignIn(Driver& game) {
        GoHome(game);
        std::istringstream script("sign-in facebook Ann anns-password\n");
        std::ostringstream printed;
        PlayScript(game, script, printed);
        game.WaitUntil("the sign-in", [] { return AppManagers::Auth().IsAllowToSyncToCloud(); });
        GoHome(game);
    }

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

    void Spoil(FaultyServer& server, std::string part = "/") const {
        using enum FaultyServer::Fault;
        static const std::map<std::string, FaultyServer::Fault> faults{{"Stalling", Stall},      {"Slow", Slow},
                                                                       {"CutShort", CutShort},   {"Html", Html},
                                                                       {"Failing", ServerError}, {"Hostile", Hostile}};
        GetParam() == "Down" ? server.Refuse() : server.Fail(std::move(part), faults.at(GetParam()));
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
        // A stalled request ends too: the client gives up on it.
        game.WaitUntil(
            "every online feature to give up", [&] { return std::ranges::all_of(features, &AnyTask::IsCompleted); },
            60);
        RequireProgress();
        const WalletLedger ledger;
        PlayOneRun(game);
        ledger.RequireOnlyLocalChanges();
    }));
}

TEST_P(BadServer, ASignedInPlayersCloudCopyTakesNothingLocalAndCatchesUpAfterwards) {
    ASSERT_TRUE(SaveSomeProgress());
    EXPECT_TRUE(Served([&](Driver& game, FaultyServer& server) {
        SignIn(game);
        const auto uploaded = [] {
            Server::Database cloud(Server::ServerFolder(Platform::Folders::Persistent()).DatabaseFile());
            const auto row = cloud.QueryOne("SELECT document FROM profiles");
            return row ? row->Text(0) : std::string();
        };

        Spoil(server, "/v1.0/profile");
        const int coins = Coins() + 1000, keys = Keys();
        Profile().Wallet->SetCurrency(CurrencyType::Coins, coins);
        AppManagers::Profiles().ExecuteRemoteSavePoint();
        const AnyTask merge = AppManagers::Profiles().LoadRemoteMigrateAndMerge();
        game.WaitUntil("the cloud copy to give up", [&] { return merge.IsCompleted(); }, 60);
        Require(Coins() == coins && Keys() == keys && Profile().Stats->Highscore == SavedHighscore,
                fmt::format("The cloud copy changed the profile to {} coins and {} keys.", Coins(), Keys()));
        const WalletLedger ledger;
        PlayOneRun(game);
        ledger.RequireOnlyLocalChanges();

        // The next save point uploads what the failed ones could not.
        server.Heal();
        game.WaitUntil("the game to see that it is online", [] { return AppCore::Network().IsAvailable(); });
        AppManagers::Profiles().ExecuteRemoteSavePoint();
        game.WaitUntil("the cloud copy to hold the coins",
                       [&] { return Contains(uploaded(), fmt::format("{}", Coins())); });
    }));
}

TEST_P(BadServer, ARunsScoreThatCouldNotBeSentGoesAtTheNextStart) {
    ASSERT_TRUE(SaveSomeProgress());
    const auto scored = MakeCrossProcess<int64_t>();
    const auto sent = [] {
        Server::Database state(Server::ServerFolder(Platform::Folders::Persistent()).DatabaseFile());
        const auto row =
            state.QueryOne("SELECT COALESCE(CAST(MAX(score) AS TEXT), '') FROM top_run_seats WHERE user = ?",
                           {AppManagers::Auth().GetUserId()});
        return row ? row->Text(0) : std::string();
    };
    EXPECT_TRUE(Served([&](Driver& game, FaultyServer& server) {
        SignIn(game);
        Spoil(server, "/challenge/score");
        PlayOneRun(game);
        *scored = AppManagers::CoreRunner().RunSessionData.Points.Current.Value();
        Require(*scored > 0, "The run scored nothing, so nothing was proved.");
    }));
    // A run that does not better it sends nothing; the start's own submission sends what is still unsent.
    EXPECT_TRUE(Served([&](Driver& game, FaultyServer&) {
        game.WaitUntil(fmt::format("the server to hold the run's score {}", *scored),
                       [&] { return AppManagers::Profiles().Current && sent() == fmt::format("{}", *scored); });
    }));
}

/// An online feature as a player reaches it from the home screen, and what its screen says while the server is bad.
struct OnlineFeature {
    std::string_view Name;
    std::string_view Open;           ///< Script lines, from the home screen.
    std::string_view View;           ///< Where they lead.
    std::string_view Offline;        ///< A text that it shows while the game knows that it is offline.
    std::string_view Failing;        ///< One that it shows while the connection is up and the server misbehaves.
    std::string_view Slow = Failing; ///< One that it shows when the server answers, late.
    std::string_view Passing = {};   ///< One that it may show for a while, but not for ever.
};

constexpr std::array OnlineFeatures{
    OnlineFeature{"mail", "tap InboxButton", "ui_mailbox_view", "No messages right now.", "No messages right now."},
    OnlineFeature{"Top Run", "tap TopRunButton", "ui_top_run_and_leaderboards_view", "No connection", "United States"},
    OnlineFeature{"friends and leaderboards",
                  "tap TopRunButton\nwait-view ui_top_run_and_leaderboards_view\nframes 30\ntap LeaderboardsTab",
                  "ui_top_run_and_leaderboards_view", "987,654", "987,654"},
    OnlineFeature{"challenges", "tap WorldTourButton", "ui_world_tour_view", "Daily Challenge", "Daily Challenge"},
    OnlineFeature{"challenge groups", "tap WorldTourButton\nwait-view ui_world_tour_view\nframes 30\ntap ViewButton",
                  "", "Total score", "Total score"},
    OnlineFeature{"sign-in",
                  "tap SettingsButton\nwait-view ui_settings_view\nframes 30\ntap CloudSaveFacebook\n"
                  "wait-view ui_sign_in_view\ntap SignInName\nwrite Ann\ntap SignInPassword\nwrite anns-password\n"
                  "tap SignInButton",
                  "", "", "Try again", "Connected"},
    OnlineFeature{"cloud save", "tap SettingsButton", "ui_settings_view",
                  "Go online to save your progress in the cloud.", "Play Games", "Connected", "Connecting"},
    OnlineFeature{"cross promotion", "tap CrossPromotion", "", "", "Get "},
    OnlineFeature{"promo codes", "link tarnox://promo?tarnox_promo_code=SPRING", "",
                  "We can't reach our servers right now.", "We can't reach our servers right now.", "You got"},
    OnlineFeature{"the store", "tap StoreButton\nwait-view ui_store_view\nframes 30\ntap OffersTab", "ui_store_view",
                  "Today's offers", "Today's offers"},
};

class BadServerScreens : public BadServer {
protected:
    // A day on which the challenges run: they begin with their launch in 2026, and no fallback stands in before it.
    BadServerScreens() { Clock = DateTime(2026, 3, 4, 12, 0, 0, DateTimeKind::Utc); }

    static bool Shows(std::string_view text) {
        return std::ranges::any_of(EventSystem::VisibleObjects(),
                                   [&](const VisibleObject& object) { return Contains(object.Text, text); });
    }

    static std::string Texts() {
        std::string texts;
        for (const VisibleObject& object : EventSystem::VisibleObjects())
            texts += object.Text.empty() ? "" : fmt::format("\"{}\" ", object.Text);
        return texts + (Spins() ? "and a spinner" : "");
    }

    /// The busy overlay, or the Top Run panel's own.
    static bool Spins() {
        return ThinkingOverlay::IsShowing() ||
               std::ranges::any_of(EventSystem::VisibleObjects(),
                                   [](const VisibleObject& object) { return object.Name == "Connecting"; });
    }

    static void Play(Driver& game, std::string_view lines) {
        std::istringstream script{std::string(lines)};
        std::ostringstream printed;
        PlayScript(game, script, printed);
    }

    /// Back, or the OK of what it gave, until the home screen takes input.
    static void Leave(Driver& game, std::string_view what) {
        for (int tries = 0; !game.IsViewReady("ui_main_menu_view"); ++tries) {
            Require(tries < 10, fmt::format("{} cannot be left: {}", what, Texts()));
            const std::vector<VisibleObject> visible = EventSystem::VisibleObjects();
            if (std::ranges::find(visible, std::string_view("OkButton"), &VisibleObject::Name) == visible.end())
                game.Back();
            else
                try {
                    game.Tap("OkButton");
                } catch (const DriveException&) {
                    // Still coming in; the next try finds it ready.
                }
            game.Frames(60);
        }
    }

    /// Opens the feature's screen as a player would, waits for it to say something whole, and leaves it again.
    void Visit(Driver& game, const OnlineFeature& feature) const {
        const std::string_view expected = GetParam() == "Down"   ? feature.Offline
                                          : GetParam() == "Slow" ? feature.Slow
                                                                 : feature.Failing;
        if (expected.empty())
            return; // Out of reach offline.
        Play(game,
             std::string(feature.Open) + (feature.View.empty() ? "" : "\nwait-view " + std::string(feature.View)));
        try {
            game.WaitUntil(fmt::format("{} to say \"{}\", with nothing spinning", feature.Name, expected), [&] {
                return Shows(expected) && !Spins() && (feature.Passing.empty() || !Shows(feature.Passing));
            });
        } catch (const DriveException& error) {
            throw DriveException(fmt::format("{} On the screen: {}", error.what(), Texts()));
        }
        Leave(game, feature.Name);
    }
};

class PromoCodeKills : public BadServerScreens {
protected:
    PromoCodeKills() { Services.Offline = true; }

    /// The game finds this server instead of starting its own.
    struct Serving {
        Serving() { Platform::HttpNetwork::SetOffline(false); }
        ~Serving() { Platform::HttpNetwork::SetOffline(true); }
        FaultyServer Server;
    };

    static void Follow(Driver& game, std::string_view expected) {
        Play(game, "link tarnox://promo?tarnox_promo_code=SPRING");
        game.WaitUntil(fmt::format("the code to say \"{}\"", expected), [&] { return Shows(expected) && !Spins(); });
        Leave(game, "the code's answer");
    }
};

TEST_F(PromoCodeKills, AKillAfterTheServerGrantedACodePaysItOnceWhenItIsFollowedAgain) {
    const auto before = MakeCrossProcess<int>();
    // Once the answer has been read, and once it has been paid but not yet saved.
    for (const bool paid : {false, true}) {
        StartOverAs("returning_player");
        EXPECT_TRUE(Session(
            [&](Driver& game) {
                const Serving serving;
                GoHome(game);
                Server::AddPromoCode(Platform::Folders::Persistent(), {"SPRING", {"Currency:Coins:500"}});
                *before = Coins();
                if (paid)
                    Profile().Wallet->OnCurrencyUpdated.Add([](Currency, int, RewardOrigin origin) {
                        if (origin == RewardOrigin::Promocodes)
                            kill(getpid(), SIGKILL);
                    });
                else
                    AppManagers::PromoCodes().CodeRedeemed.Add([](std::string) { kill(getpid(), SIGKILL); });
                Play(game, "link tarnox://promo?tarnox_promo_code=SPRING");
                game.WaitUntil("the kill", [] { return false; }, 60);
            },
            SIGKILL))
            << (paid ? "paid" : "answered");
        EXPECT_TRUE(Session([&](Driver& game) {
            const Serving serving;
            GoHome(game);
            Require(Coins() == *before, fmt::format("{} coins before the code, {} after the kill.", *before, Coins()));
            Follow(game, "You got");
            Require(Coins() == *before + 500, fmt::format("{} coins, then {}.", *before, Coins()));
        })) << (paid ? "paid" : "answered");
        EXPECT_TRUE(Session([&](Driver& game) {
            const Serving serving;
            GoHome(game);
            Follow(game, "You have already redeemed this code.");
            Require(Coins() == *before + 500, fmt::format("{} coins, then {}.", *before, Coins()));
        })) << (paid ? "paid" : "answered");
    }
}

TEST_P(BadServerScreens, EachOnlineFeatureSaysWhatIsWrongAndRecovers) {
    ASSERT_TRUE(SaveSomeProgress());
    EXPECT_TRUE(Served([&](Driver& game, FaultyServer& server) {
        GoHome(game);
        Server::AddPromoCode(Platform::Folders::Persistent(), {"SPRING", {"Currency:Coins:500"}});
        const WalletLedger ledger;
        if (GetParam() == "Down") {
            server.Refuse();
            game.WaitUntil("the game to see that it is offline", [] { return !AppCore::Network().IsAvailable(); });
        } else {
            // The connection check still succeeds: the game believes that it is online, and meets the fault.
            Spoil(server, "/v");
        }
        for (const OnlineFeature& feature : OnlineFeatures)
            Visit(game, feature);
        RequireProgress(GetParam() != "Slow");
        PlayOneRun(game);
        // Late is not lost: on the slow server the promo code and the first sign-in pay, once each.
        ledger.RequireOnlyLocalChanges(GetParam() == "Slow"
                                           ? std::set{RewardOrigin::Promocodes, RewardOrigin::SocialUnlock}
                                           : std::set<RewardOrigin>{});

        server.Heal();
        server.TakeRequests();
        game.WaitUntil("the game to see that it is online", [] { return AppCore::Network().IsAvailable(); });
        // The way home from the run may end with a tap, and taps share one debounce: a player's next comes later.
        Play(game,
             "wait-view ui_main_menu_view\nframes 30\ntap TopRunButton\nwait-view ui_top_run_and_leaderboards_view");
        game.WaitUntil("the Top Run panel to show the group again",
                       [] { return !Shows("No connection") && !Spins() && Shows("Week"); });
        Leave(game, "Top Run");

        // The mail is fetched again on the way home from a run, once the last fetch has had its time.
        Play(game, "advance-clock 0.1");
        server.TakeRequests();
        PlayOneRun(game);
        const std::vector<std::string> asked = server.TakeRequests();
        Require(std::ranges::find(asked, "/v1.0/mail") != asked.end(), "The mail is not fetched again.");

        // A code that never reached the server, or whose reply was lost after the server granted it, pays once when
        // it is followed again. On the slow server it has paid already.
        if (GetParam() != "Slow") {
            const WalletLedger healed;
            Play(game, "link tarnox://promo?tarnox_promo_code=SPRING");
            game.WaitUntil("the code to pay", [] { return Shows("You got") && !Spins(); });
            Leave(game, "the code's reward");
            healed.RequireOnlyLocalChanges({RewardOrigin::Promocodes});
            Require(Profile().UISeen->PendingPromoRedemptions.empty(), "A paid code is still pending.");
        }
    }));
}

INSTANTIATE_TEST_SUITE_P(Abuse, BadServerScreens,
                         testing::Values("Down", "Stalling", "Slow", "CutShort", "Html", "Failing", "Hostile"),
                         [](const auto& info) { return info.param; });

INSTANTIATE_TEST_SUITE_P(Abuse, BadServer,
                         testing::Values("Down", "Stalling", "Slow", "CutShort", "Html", "Failing", "Hostile"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace VORN::Tarnox
