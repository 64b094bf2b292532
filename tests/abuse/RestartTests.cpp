/*
 * Plays the game in sessions that each run in a process of their own, then checks what a later
 * start finds of an earlier one. Figures leave a session through memory from MakeCrossProcess,
 * since ordinary variables written there would not reach the test. The sessions of one test depend
 * on their order: the first changes the player's state, the later ones only read it.
 */
#include "abuse/AbuseTest.h"
#include "drive/Script.h"
#include "records/economy/WalletModel.h"
#include "records/economy/WalletOnRunModel.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "ui/ThinkingOverlay.h"
#include "ui/localization/LocalizationManager.h"

#include <csignal>
#include <sstream>

namespace VORN::Tarnox {
namespace {

class Restarts : public AbuseTest {};

TEST_F(Restarts, APausedRunsTakingsArePaidExactlyOnceAfterAKill) {
    struct Balances {
        int Coins = -1, Keys = -1;
    };
    const auto before = MakeCrossProcess<Balances>();
    ASSERT_TRUE(Session(
        [&](Driver& game) {
            GoHome(game);
            *before = {Coins(), Keys()};
            StartRun(game);
            Lines(game, "wait-state Playing");
            RunSessionData& run = AppManagers::CoreRunner().RunSessionData;
            // Clears what the run picked up on its way to Playing, so that it holds exactly 120
            // coins.
            run.Coins.Reset();
            run.AddCoins(120);
            run.AvailableKeysForUse = 2;

            // The listener has to be in place before the pause, or the save could go by unheard.
            // Saves of other models, and failed ones, do not count.
            bool saved = false;
            AppManagers::Profiles().OnModelSaved.Add(
                [&](ModelBase& model, bool written) { saved |= written && &model == Profile().WalletOnRun.get(); });
            Lines(game, "back\nwait-view ui_pause_view");
            game.WaitUntil("the takings to be saved", [&] { return saved; });
            // SIGKILL cannot be caught, so no shutdown code gets to pay or save anything more.
            kill(getpid(), SIGKILL);
        },
        SIGKILL));

    // The second start shows a repeated payment: from 500 coins both starts must find 620, not 620
    // and then 740.
    for (int start = 1; start <= 2; ++start) {
        const auto found = MakeCrossProcess<Balances>();
        ASSERT_TRUE(Session([&](Driver& game) {
            GoHome(game);
            game.Frames(60);
            *found = {Coins(), Keys()};
        }));
        EXPECT_EQ(found->Coins, before->Coins + 120) << "start " << start;
        EXPECT_EQ(found->Keys, before->Keys + 2) << "start " << start;
    }
}

TEST_F(Restarts, TheChosenLanguageIsKept) {
    ASSERT_TRUE(Session([](Driver& game) {
        GoHome(game);
        Lines(game, "open ui_settings_view\ntap LanguageButton\nwait-view ui_change_language_view\ntap Language de\n"
                    "wait-view ui_change_language_popup_view\ntap Positive\nwait-view ui_change_language_view");
        game.WaitUntil("the language", [] { return !ThinkingOverlay::IsShowing(); });
    }));
    const auto language = MakeCrossProcess<std::array<char, 16>>();
    ASSERT_TRUE(Session([&](Driver& game) {
        GoHome(game);
        const std::string name = AppManagers::Localization().CurrentCulture.Name();
        // copy() writes no terminator, so the last of the 16 bytes is left out of its reach.
        name.copy(language->data(), language->size() - 1);
    }));
    EXPECT_STREQ(language->data(), "de");
}

} // namespace

} // namespace VORN::Tarnox
