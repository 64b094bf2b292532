#include "abuse/AbuseTest.h"

#include "drive/Autopilot.h"
#include "runner/flow/CoreRunnerManager.h"

namespace VORN::Tarnox {
namespace {

namespace fs = std::filesystem;

class FullDisk : public AbuseTest {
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

TEST_F(FullDisk, AFullDiskStopsNoPlayAndSpoilsNoSave) {
    ASSERT_TRUE(SaveSomeProgress());
    DiskIsFull = true;
    EXPECT_TRUE(Session(PlayOneRun));
    DiskIsFull = false;
    EXPECT_TRUE(Session([](Driver& game) { GoHome(game), RequireProgress(); }));

    DiskIsFull = true;
    fs::remove_all(Data);
    EXPECT_TRUE(Session(GoHome)) << "on the very first start";
}

} // namespace
} // namespace VORN::Tarnox
