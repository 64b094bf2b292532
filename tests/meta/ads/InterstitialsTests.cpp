/*
 * Plays whole runs to check when an interstitial appears before the results screen. A new player
 * gets none, a seasoned one gets one, and a further run soon afterwards brings no second. The
 * fixture collects the placement of each ad served, while the scene tree tells whether an ad is on
 * screen. Each run has to be left through the results screen before the next can start from the
 * main menu.
 */
#include "engine/scene/Scene.h"
#include "game_support/GameTest.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/ads/InterstitialViews.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"
#include "runner/flow/screens/EndRunSlice.h"
#include "services/analytics/AnalyticsDataEvent.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

using testing::HasSubstr;
using testing::Not;

class Interstitials : public GameTest {
protected:
    Interstitials() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nwait 1");
        AppManagers::Analytics().OnEvent.Add(this, [this](const AnalyticsDataEvent& event) {
            if (event.Name != "interstitial_ad_served")
                return;
            for (const auto& [key, value] : event.GetParameters())
                if (key == "placement")
                    served.push_back(std::get<std::string>(value));
        });
    }

    /// A player past the grace period and the first runs.
    static void Season() {
        // Edits the live profile, so it takes effect for the next run. Both values matter to the
        // rule: 50 runs played and an account two hours old.
        Profile().Stats->TotalRuns = 50;
        Profile().Identity->CreationDate = AppCore::Time().ClientTime() - TimeSpan::FromHours(2);
    }

    // Ends the run by quitting from the pause menu, which avoids having to crash the runner. In
    // the quit dialog it is the Negative button that leads on to the results.
    void EndARun() {
        Profile().Stats->SetHighscore(1'000'000); // No new high score comes first.
        Play("tap PlayButton\nwait-state Playing\nback\nwait-view ui_pause_view\nframes 20\ntap QuitButton\n"
             "wait-view ui_dialog_window_popup_view\nframes 20\ntap Negative\nwait-view ui_end_run_view\nwait 1");
    }

    void Leave() {
        // The results cannot be left while the score is still counting up, so an earlier back
        // would be lost.
        Game->WaitUntil("the count-up", [] { return Scene::FindComponent<EndRunSlice>()->CanLeave(); });
        Play("back\nframes 30");
        if (UIManager::Navigation().CurrentViewId() == "ui_rate_tarnox_ploders_popup_view") // A seasoned player's.
            Play("back\nframes 30");
        Play("wait-view ui_main_menu_view\nwait 2");
    }

    std::vector<std::string> served;
};

TEST_F(Interstitials, OneComesBeforeTheResultsOnlyForASeasonedPlayerAndIsRecorded) {
    EndARun();
    EXPECT_THAT(Game->Tree(), Not(HasSubstr("\"CloseAd\"")));
    EXPECT_TRUE(served.empty());
    Leave();

    Season();
    EndARun();
    EXPECT_THAT(Game->Tree(), HasSubstr("\"CloseAd\""));
    EXPECT_EQ(served, std::vector<std::string>{"BeforeEndRun"});
    EXPECT_GT(Profile().AdPlacement->InterstitialViews.LastTimeShown,
              AppCore::Time().ClientTime() - TimeSpan::FromMinutes(1));
    // The ad can be finished only after it has run for a while, hence the wait before the tap.
    Play("wait 6\ntap FinishAd\nwait 2");
    EXPECT_THAT(Game->Tree(), Not(HasSubstr("\"CloseAd\"")));

    // Within 900 s of it, nothing more, wherever the player goes.
    Leave();
    EndARun();
    // The count still includes the first ad, so 1 means that the second results screen came
    // without another.
    EXPECT_EQ(served.size(), 1u);
}

} // namespace
} // namespace VORN::Tarnox
