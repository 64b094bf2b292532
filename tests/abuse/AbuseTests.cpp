#include "abuse/AbuseTest.h"

#include "core/Text.h"
#include "drive/Autopilot.h"
#include "game_support/FaultyServer.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/menus/mail/MailBoxManager.h"
#include "meta/social/PromoCodesManager.h"
#include "platform/HttpClient.h"
#include "runner/flow/CoreRunnerManager.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/social/FriendsManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

#include <csignal>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace VORN::Tarnox {
namespace {

namespace fs = std::filesystem;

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

    /// TARNOX_MONKEY_MOVES and TARNOX_MONKEY_SEED change the number of moves and the first seed, so that several
    /// processes can share a long form (tests/abuse/monkeys).
    void LetTheMonkeyLoose(uint32_t firstSeed) {
        const char* movesWanted = std::getenv("TARNOX_MONKEY_MOVES");
        const char* seedOffset = std::getenv("TARNOX_MONKEY_SEED");
        const int wanted = movesWanted ? std::stoi(movesWanted) : IsLong() ? 50'000 : 1'200;
        MonkeyAbout(firstSeed + (seedOffset ? static_cast<uint32_t>(std::stoul(seedOffset)) : 0), wanted);
    }

    /// Sessions of up to 2,000 moves, each a day after the last, with a seed one higher. A session that fails fails
    /// the test, and the next goes on from what it left.
    void MonkeyAbout(uint32_t firstSeed, int wanted) {
        const auto made = MakeCrossProcess<int>();
        const fs::path seen = Scratch.Path() / "views_seen", left = Scratch.Path() / "views_left";
        const auto started = std::chrono::steady_clock::now();
        int sessions = 0, findings = 0;
        for (int planned = 0; planned < wanted; ++sessions, Clock = Clock.AddDays(1)) {
            const uint32_t seed = firstSeed + static_cast<uint32_t>(sessions);
            const int moves = std::min(wanted - planned, 2'000);
            planned += moves;
            const testing::AssertionResult passed = Session([&](Driver& game) {
                Monkey monkey(game, seed);
                const auto tally = [&] {
                    *made += monkey.Made();
                    Platform::AppendFile(seen, fmt::format("{}\n", fmt::join(monkey.ViewsSeen(), "\n")));
                    Platform::AppendFile(left, fmt::format("{}\n", fmt::join(monkey.ViewsLeft(), "\n")));
                };
                try {
                    monkey.Play(moves);
                } catch (...) {
                    tally();
                    throw;
                }
                tally();
            });
            findings += passed ? 0 : 1;
            EXPECT_TRUE(passed) << "seed " << seed;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const auto views = [](const fs::path& file) {
            std::set<std::string> ids;
            for (const std::string& id : Split(Platform::TryReadFile(file).value_or(""), '\n'))
                if (!id.empty() && id != "none")
                    ids.insert(id);
            return ids;
        };
        const std::set<std::string> reached = views(seen);
        std::vector<std::string> missed;
        std::ranges::copy_if(ViewConfigIds::ViewIdsArray, std::back_inserter(missed),
                             [&](const char* id) { return !reached.contains(id); });
        fmt::print("The monkey made {} moves in {} sessions from seed {} in {:.0f} s ({:.1f} moves a second), and "
                   "{} sessions failed. It reached {} views, proved the way home or out of {}, and never reached: "
                   "{}\n",
                   *made, sessions, firstSeed, seconds, *made / seconds, findings, reached.size(), views(left).size(),
                   fmt::join(missed, " "));
    }
};

TEST_F(Abuse, AMonkeyCannotBreakANewPlayersGame) {
    fs::remove_all(Data);
    LetTheMonkeyLoose(1'000);
}

TEST_F(Abuse, AMonkeyWithMoneyCannotBreakTheGame) {
    ASSERT_TRUE(SaveSomeProgress());
    LetTheMonkeyLoose(2'000);
}

/// A monkey that broke the game: played again from the start of its test up to the session that broke it.
struct Finding {
    bool Money;
    uint32_t FirstSeed;
    int Moves;
};

class MonkeyFindings : public Abuse {
protected:
    void PlayAgain(std::initializer_list<Finding> findings) {
        for (const Finding& finding : findings) {
            StartOverAs("returning_player");
            if (finding.Money)
                ASSERT_TRUE(SaveSomeProgress());
            else
                fs::remove_all(Data);
            MonkeyAbout(finding.FirstSeed, finding.Moves);
        }
    }
};

TEST_F(MonkeyFindings, TheMendedOnesBreakTheGameNoMore) {
    // 2000: a tooltip that was open when its screen closed was destroyed in its pool, and the next tooltip could not
    // open. 102000: a challenge's tooltip asked for its tier after its widget was destroyed. 501000: at the end of a
    // new player's run, the back key on a coins offer started the way home and closed the offer while the home screen
    // loaded, which dropped the way home and left the pause screen up over the home screen's state (in its third
    // session). (1000, which once left the pause screen up too, is the new player's short form.)
    PlayAgain({{true, 2'000, 2'000}, {true, 102'000, 2'000}, {false, 501'000, 6'000}});
}

/// What the next start may find of one number: no less than was last saved, no more than was ever earned.
struct Bounds {
    void See(int64_t held, int64_t earned) {
        Saved = std::min(Saved, held);
        Earned = std::max({Earned, held, earned});
    }

    int64_t Saved = 0;
    int64_t Earned = 0;
};

TEST_F(Abuse, BeingKilledLosesNothingBankedAndPaysNothingTwice) {
    struct Ledger {
        Bounds Coins{SavedCoins, SavedCoins}, Keys{50, 50}, Highscore;
    };
    const auto ledger = MakeCrossProcess<Ledger>();
    ASSERT_TRUE(SaveSomeProgress());
    ASSERT_TRUE(Session([](Driver& game) {
        GoHome(game);
        Profile().Stats->Highscore = 0;
        Profile().Stats->MarkAsDirty();
    }));

    const auto audit = [&](Driver& game) {
        game.WaitUntil(
            "the home screen",
            [] { return UIManager::Instance() && UIManager::Navigation().IsInHistory("ui_main_menu_view"); }, 120);
        for (const auto& [name, bounds, found] :
             {std::tuple<const char*, Bounds*, int64_t>{"coins", &ledger->Coins, Coins()},
              {"keys", &ledger->Keys, Keys()},
              {"high score", &ledger->Highscore, Profile().Stats->Highscore}}) {
            Require(bounds->Saved <= found && found <= bounds->Earned,
                    fmt::format("{}: {} is not within {} to {}.", name, found, bounds->Saved, bounds->Earned));
        }
    };

    enum Moment { StartUp, Running, Pausing, Crashing, Leaving, MomentCount };
    std::mt19937 random(1);
    for (int round = 0; round < (IsLong() ? 500 : 10); ++round) {
        const int moment = round % MomentCount;
        const std::chrono::microseconds fuse(random() % (moment == StartUp ? 150'000 : 10'000));
        const auto reach = [&](Moment reached) {
            if (reached != moment)
                return;
            std::thread([fuse] {
                std::this_thread::sleep_for(fuse);
                kill(getpid(), SIGKILL);
            }).detach();
        };
        const auto play = [&](Driver& game) {
            reach(StartUp);
            audit(game);

            CoreRunnerManager& runner = AppManagers::CoreRunner();
            int coinsBefore = Coins(), keysBefore = Keys();
            const auto see = [&] {
                const RunSessionData& run = runner.RunSessionData;
                ledger->Coins.See(Coins(), coinsBefore + run.TotalCoins());
                ledger->Keys.See(Keys(), keysBefore + run.AvailableKeysForUse);
                ledger->Highscore.See(Profile().Stats->Highscore, run.Points.Current.Value());
            };
            runner.OnRunStarted.Add([&] { coinsBefore = Coins(), keysBefore = Keys(); });
            runner.OnRunEnded.Add([&] { see(), reach(Crashing); });
            game.OnFrameEnded.Add(see);
            Profile().Wallet->OnCurrencyUpdated.Add([&](Currency, int, RewardOrigin) { see(); });
            AppManagers::Profiles().OnModelSaved.Add([&](ModelBase& model, bool written) {
                if (written && !model.Dirty && &model == Profile().Wallet.get())
                    ledger->Coins.Saved = Coins(), ledger->Keys.Saved = Keys();
                if (written && !model.Dirty && &model == Profile().Stats.get())
                    ledger->Highscore.Saved = Profile().Stats->Highscore;
            });

            for (;;) {
                StartRun(game);
                Autopilot().Play(game, 8);
                reach(Running);
                Autopilot().Play(game, 1);
                reach(Pausing);
                game.Focus(false);
                game.Frames(10);
                GoHome(game);
                reach(Leaving);
            }
        };
        ASSERT_TRUE(Session(play, SIGKILL)) << "round " << round;
    }
    EXPECT_TRUE(Session(audit));
    EXPECT_GT(ledger->Highscore.Saved, 0) << "No run was ever banked, so nothing was proved.";
}

/// Gives every value another type, also inside the JSON text that a profile file wraps.
void ScrambleTypes(nlohmann::json& document) {
    for (const auto& [key, value] : document.items()) {
        if (key == "version")
            continue;
        if (key == "data" && value.is_string()) {
            auto inner = nlohmann::json::parse(value.get<std::string>());
            ScrambleTypes(inner);
            value = inner.dump();
        } else {
            value = value.is_structured() ? nlohmann::json("text") : nlohmann::json::parse(R"([{"a": null}])");
        }
    }
}

class DamagedFiles : public Abuse, public testing::WithParamInterface<std::string> {
protected:
    std::string Damage(std::string bytes) {
        if (GetParam() == "Truncated")
            return bytes.substr(0, bytes.size() / 2);
        if (GetParam() == "Emptied")
            return {};
        if (GetParam() == "Noise") {
            std::ranges::generate(bytes, [this] { return static_cast<char>(_random()); });
            return bytes;
        }
        auto document = nlohmann::json::parse(bytes, nullptr, false);
        if (!document.is_object())
            return "[true]";
        ScrambleTypes(document);
        return document.dump();
    }

private:
    std::mt19937 _random{1};
};

TEST_P(DamagedFiles, TheGameStartsAndKeepsTheRest) {
    ASSERT_TRUE(SaveSomeProgress());
    const fs::path sound = Scratch.Path() / "sound";
    fs::rename(Data, sound);
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sound)) {
        if (entry.is_regular_file())
            files.insert(fs::relative(entry, sound));
    }

    // Every file is damaged once: alone in the long form, else together with a fifth of the others.
    std::vector<std::set<std::string>> groups(IsLong() ? files.size() : 5);
    for (size_t index = 0; const fs::path& file : files)
        groups[index++ % groups.size()].insert(file);
    for (const std::set<std::string>& group : groups) {
        StartOverAs(sound);
        for (const std::string& file : group)
            Platform::WriteFile(Data / file, Damage(Platform::ReadFile(Data / file)));
        EXPECT_TRUE(Session([&](Driver& game) {
            GoHome(game);
            RequireProgress(!group.contains("profile/wallet.json"), !group.contains("profile/user_stats.json"));
            if (!group.contains("profile/tutorial.json"))
                PlayOneRun(game);
        })) << fmt::format("damaged: {}", fmt::join(group, " "));
    }
}

INSTANTIATE_TEST_SUITE_P(Abuse, DamagedFiles, testing::Values("Truncated", "Emptied", "Noise", "WrongTypes"),
                         [](const auto& info) { return info.param; });

TEST_F(Abuse, AFullDiskStopsNoPlayAndSpoilsNoSave) {
    ASSERT_TRUE(SaveSomeProgress());
    DiskIsFull = true;
    EXPECT_TRUE(Session(PlayOneRun));
    DiskIsFull = false;
    EXPECT_TRUE(Session([](Driver& game) { GoHome(game), RequireProgress(); }));

    DiskIsFull = true;
    fs::remove_all(Data);
    EXPECT_TRUE(Session(GoHome)) << "on the very first start";
}

TEST_F(Abuse, AClockSetBackAYearLosesNothing) {
    ASSERT_TRUE(SaveSomeProgress());
    Clock = Clock.AddDays(-365);
    EXPECT_TRUE(Session([](Driver& game) { GoHome(game), RequireProgress(), PlayOneRun(game); }));
}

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
