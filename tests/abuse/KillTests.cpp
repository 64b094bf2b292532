#include "abuse/AbuseTest.h"

#include "drive/Autopilot.h"
#include "runner/flow/CoreRunnerManager.h"
#include "ui/UIManager.h"

#include <csignal>

namespace VORN::Tarnox {
namespace {

class Kills : public AbuseTest {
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
};

/// What the next start may find of one number: no less than was last saved, no more than was ever earned.
struct Bounds {
    void See(int64_t held, int64_t earned) {
        Saved = std::min(Saved, held);
        Earned = std::max({Earned, held, earned});
    }

    int64_t Saved = 0;
    int64_t Earned = 0;
};

TEST_F(Kills, BeingKilledLosesNothingBankedAndPaysNothingTwice) {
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

} // namespace
} // namespace VORN::Tarnox
