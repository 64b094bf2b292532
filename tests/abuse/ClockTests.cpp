#include "abuse/AbuseTest.h"

#include "drive/Autopilot.h"
#include "runner/flow/CoreRunnerManager.h"

namespace VORN::Tarnox {
namespace {

class ClockMoves : public AbuseTest {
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

    static void RequireProgress() {
        Require(Coins() == SavedCoins, fmt::format("There are {} coins.", Coins()));
        Require(Profile().Stats->Highscore == SavedHighscore, "The high score is lost.");
    }

    static void PlayOneRun(Driver& game) {
        StartRun(game);
        Autopilot().Play(game, 2);
        Require(AppManagers::CoreRunner().RunSessionData.Distance > 0, "The runner did not move.");
        GoHome(game);
    }
};

TEST_F(ClockMoves, AClockSetBackAYearLosesNothing) {
    ASSERT_TRUE(SaveSomeProgress());
    Clock = Clock.AddDays(-365);
    EXPECT_TRUE(Session([](Driver& game) { GoHome(game), RequireProgress(), PlayOneRun(game); }));
}

} // namespace
} // namespace VORN::Tarnox
