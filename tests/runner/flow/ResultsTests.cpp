/*
 * Ends runs in different ways and checks the screens that follow: the high-score celebration, the
 * count-up of the score, the rankings, the coin offers and the way back to play or to the menu.
 * Most tests share one path: pause with set takings, quit through the dialog, then wait until the
 * end screen may be left. A score above the stored record puts the high-score view in between, so
 * tests that don't want it first set a record of a million. The last test works on a feedback
 * queue of its own, without a run.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "foundation/common/SystemProvider.h"
#include "game_support/AlwaysOnline.h"
#include "game_support/GameTest.h"
#include "meta/ads/controls/BaseInterstitialAd.h"
#include "meta/multipliers/FlyingScoreMultiplierUIFeedback.h"
#include "meta/shared/topbar/TopMenuBar.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/WalletModel.h"
#include "records/powers/ReviveData.h"
#include "records/profile/UserStatsModel.h"
#include "records/run/RunConfigurationData.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/flow/screens/DoubleCoinsAdWatchingControl.h"
#include "runner/flow/screens/EndRunCoinWidget.h"
#include "runner/flow/screens/EndRunSlice.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

using testing::HasSubstr;
using testing::Not;

class Results : public GameTest {
protected:
    Results() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
    }

    static RunSessionData& Run() { return AppManagers::CoreRunner().RunSessionData; }

    /// Starts a run, and pauses it with exactly these takings.
    void PauseWith(int points, int coins) {
        // The pause comes before the reset, so that no distance or coin is added to the takings
        // afterwards.
        Play("tap PlayButton\nwait-state Playing\nback\nwait-view ui_pause_view\nframes 20");
        Run().Initialize();
        Run().AddPoints(static_cast<float>(points));
        Run().AddCoins(static_cast<float>(coins));
    }

    // Needs the pause view to be open. In this dialog it is the Negative button that goes through
    // with quitting.
    void Leave() { Play("tap QuitButton\nwait-view ui_dialog_window_popup_view\nframes 20\ntap Negative"); }

    // Does not get past a high-score view by itself; a test that beats the record must tap
    // Continue first. The view is awaited before the slice is looked up, since the condition uses
    // the slice without a null check.
    void AwaitCountUp() {
        Game->WaitForView("ui_end_run_view");
        Game->WaitUntil("the count-up", [] { return Scene::FindComponent<EndRunSlice>()->CanLeave(); });
    }
};

TEST_F(Results, AHighScoreIsCelebratedThenCountedUpAndPlayStartsAfresh) {
    PauseWith(12345, 120);
    EXPECT_THAT(Game->Tree(), HasSubstr("\"012345\""));
    Leave();
    // After 2.5 seconds the Continue button does not react yet, so the view must still be there 20
    // frames later.
    Play("wait-view ui_new_high_score_view\nwait 2.5\ntap ContinueButton\nframes 20\nexpect view = "
         "ui_new_high_score_view");
    // Now the tap is accepted. The back key that follows comes during the count-up and must not
    // leave the end screen.
    Play("wait 0.5\ntap ContinueButton\nwait-view ui_end_run_view\nback\nframes 20\nexpect view = ui_end_run_view");
    // Taken from the run's own end score, with group separators as the label shows it. It must be
    // absent while the count is going on and present once it is over.
    const std::string score = Format("{0:n0}", Run().EndScore());
    EXPECT_THAT(Game->Tree(), Not(HasSubstr(score)));

    AwaitCountUp();
    EXPECT_THAT(Game->Tree(), HasSubstr(score));
    EXPECT_EQ(Profile().Stats->Highscore, Run().EndScore());
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), 120);
    EXPECT_FALSE(Scene::FindComponent<EndRunCoinWidget>()) << "There is no offer without a connection";

    Play("tap PlayButton\nwait-view ui_run_view\nframes 2");
    EXPECT_THAT(Game->Tree(), HasSubstr("\"000000\""));
}

TEST_F(Results, TheRunnerStandsBesideTheRankingsAndInTheMiddleWhenAChallengeHidesThem) {
    const auto find = [](std::string_view part) {
        // The slice is looked up on each call, so that after the second run the parts of the
        // screen then showing are read.
        return Scene::FindComponent<EndRunSlice>()->GetTransform().Find(Format("Canvas/Root/Safe/{0}", part));
    };
    const auto stage = [&find] { return find("Stage")->AsRect()->AnchoredPosition(); };
    Profile().Stats->SetHighscore(1'000'000);
    PauseWith(10, 0);
    Leave();
    AwaitCountUp();
    EXPECT_LT(stage().x, -100) << "Beside the Rankings";
    // The height is kept from the first run, as hiding the rankings should move the runner
    // sideways alone.
    const float y = stage().y;

    Play("tap PlayButton\nwait-state Playing\nback\nwait-view ui_pause_view\nframes 20");
    Play("set-challenge challenges/select_crew.json");
    Leave();
    AwaitCountUp();
    EXPECT_FALSE(find("Rankings")->Owner().ActiveSelf());
    EXPECT_EQ(stage(), glm::vec2(0, y)) << "The Rankings are hidden";
}

TEST_F(Results, ScoresOfTwelveThousandCountForTwoSeconds) {
    PauseWith(12345, 0);
    Leave();
    Play("wait-view ui_new_high_score_view\nwait 3.1\ntap ContinueButton\nwait-view ui_end_run_view");
    // The quotes make the search match the whole label, so a longer text with the same digits in
    // it does not end the count.
    const std::string score = Format("\"{0:n0}\"", Run().EndScore());
    int frames = 0;
    // Stops after ten seconds' worth of frames, so that a count that never arrives fails the check
    // below instead of hanging the test.
    for (; frames < 10 * Driver::FramesPerSecond && Game->Tree().find(score) == std::string::npos; ++frames)
        Game->Frames(1);
    // The screen's own pauses before the count: 0.25 s and 0.3 s.
    EXPECT_NEAR(frames / static_cast<double>(Driver::FramesPerSecond), 0.25 + 0.3 + 2.0, 0.2);
}

TEST_F(Results, ADeathWithoutReviveEndsTheRunAfterTwoSecondsAndForgetsABackKeyMeanwhile) {
    // Puts the first run that may offer a revive for keys far out of reach, so the death leads to
    // the end of the run.
    GameDataManager::Instance().RunConfiguration()->ReviveCosts->FirstAllowedRunForKeysRevive = 1000;
    Play("tap PlayButton\nwait-state Playing\nframes 30");
    SystemProvider::Instance()->GetSystem<MainCharacterSystem>()->MainCharacter()->Stumble()->Kill({});
    // The back key comes 30 frames after the death. The run is still Dead at 100 frames and has
    // ended by 130, so the key neither shortens the wait nor interrupts it.
    Play(
        "wait-state Dead\nframes 30\nback\nframes 70\nexpect run_state = Dead\nframes 30\nexpect run_state = MainMenu");
    Play("wait-view ui_new_high_score_view\nwait 3.1\ntap ContinueButton");
    AwaitCountUp();
    // A back key kept from the death would pause this run within its first frames, and a score
    // carried over would be above 100.
    Play("tap PlayButton\nwait-state Playing\nframes 60\nexpect run_state = Playing\nexpect score < 100");
}

TEST_F(Results, TheRunsOwnScreensLeaveTheHistoryWithTheEndOfTheRun) {
    PauseWith(12345, 0);
    Leave();
    Play("wait-view ui_new_high_score_view\nwait 3.1\ntap ContinueButton");
    AwaitCountUp();
    // A screen over this one that goes back once too often, as a reward's end may: the paused run is not found
    // under it, with no run to resume or quit.
    NavigationManager& navigation = UIManager::Navigation();
    EXPECT_FALSE(navigation.IsInHistory(ViewConfigIds::UiPauseView));
    EXPECT_FALSE(navigation.IsInHistory(ViewConfigIds::UiRunView));
    // With the run's views gone from the history there is nothing to go back to, so the call
    // reports false and the end screen stays.
    EXPECT_FALSE(navigation.GoBack());
    Play("frames 30\nexpect view = ui_end_run_view\ntap HomeButton\nwait-view ui_main_menu_view");
}

TEST_F(Results, ABonusIsPaidCountedOnAndFollowedByTheDoubler) {
    Profile().Stats->SetHighscore(1'000'000);
    // Enough keys to buy the doubler at the end of the test.
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 1000);
    PauseWith(10, 120);
    Leave();
    AwaitCountUp();

    const auto offer = Scene::FindComponent<EndRunCoinWidget>(true);
    // Without a connection the offer stays hidden, so the test switches it on itself.
    offer->Owner().SetActive(true);
    offer->ShowBonusCoins();
    // The second showing must not make the reward be paid twice: 120 picked up + 500 of bonus =
    // 620, where a double payment would give 1120.
    offer->ShowBonusCoins();
    const auto video = Scene::FindComponent<DoubleCoinsAdWatchingControl>(true);
    // Stands for a video watched to its end, with the reward that the control would offer at that
    // moment.
    video->OnAdWatchedSuccess.Raise(video->GetNextVideoReward());
    Play("wait 2");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), 620);
    EXPECT_THAT(Game->Tree(), HasSubstr("\"620\""));

    Play("tap BuyDoubler\nframes 20");
    EXPECT_TRUE(EndRunCoinWidget::OwnsCoinDoubler());
    EXPECT_THAT(Game->Tree(), Not(HasSubstr("BuyDoubler")));
    Play("back\nwait-view ui_main_menu_view");
}

TEST_F(Results, TheDoublerIsOfferedToAllAndATapShortOfKeysOpensTheOfferOfKeys) {
    Profile().Stats->SetHighscore(1'000'000);
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 0);
    PauseWith(10, 120);
    Leave();
    AwaitCountUp();

    const auto offer = Scene::FindComponent<EndRunCoinWidget>(true);
    offer->Owner().SetActive(true);
    offer->ShowCoinDoubler();
    // With no keys the tap buys nothing: it opens the offer with the missing amount, and going
    // back returns to the end screen.
    Play("tap BuyDoubler\nwait-view ui_not_enough_coins_or_keys_view\nexpect-text 60 keys needed");
    EXPECT_FALSE(EndRunCoinWidget::OwnsCoinDoubler());
    Play("back\nwait-view ui_end_run_view");
}

TEST_F(Results, TheVideoOffersThePickedUpCoinsWithinItsBounds) {
    Profile().Stats->SetHighscore(1'000'000);
    PauseWith(10, 0);
    Leave();
    AwaitCountUp();
    AlwaysOnline::Install();
    const auto video = Scene::FindComponent<DoubleCoinsAdWatchingControl>(true);
    const auto offer = Scene::FindComponent<EndRunCoinWidget>(true);
    offer->Owner().SetActive(true);
    // The offer equals the coins picked up, held between 500 and 3000: 0 and 120 are raised to
    // 500, 1200 stays, 10000 is cut to 3000.
    for (const auto& [pickedUp, offered] : {std::pair{0, 500}, {120, 500}, {1200, 1200}, {3000, 3000}, {10000, 3000}}) {
        // Coins add up, so the former case has to be cleared for each amount to be exact.
        Run().Coins.Reset();
        Run().AddCoins(static_cast<float>(pickedUp));
        EXPECT_EQ(video->GetNextVideoReward()->Value, offered) << pickedUp;
        offer->ShowBonusCoins();
        EXPECT_THAT(Game->Tree(), HasSubstr(Format("\"+{0}\"", offered))) << pickedUp;
    }
    // The offer stays as it was made, whatever happens to the run's coins later.
    Run().Coins.Reset();
    // The run now has no coins, which would make a new offer of 500; the one made in the last
    // round must keep its 3000.
    video->UpdateVisuals();
    EXPECT_EQ(video->Reward->Value, 3000);
    EXPECT_THAT(Game->Tree(), HasSubstr("\"+3000\""));
}

TEST_F(Results, AFlyingMultiplierNeverHoldsItsQueueUp) {
    UIFeedbackQueue queue;
    int finished = 0;
    const auto fly = [&](int amount) {
        queue.Enqueue(New<FlyingScoreMultiplierUIFeedback>(ScoreMultiplierType::PermanentMissionSetMultiplier, amount,
                                                           [&] { ++finished; }));
        // Run at once after each addition, so a feedback that never called back would leave the
        // later ones stuck behind it.
        queue.Execute();
    };
    // An amount of zero has nothing to fly, so it finishes within the call.
    fly(0);
    EXPECT_EQ(finished, 1);
    // An amount of one does fly: the count stays at 1 right after the call and rises to 2 during
    // the wait.
    fly(1);
    EXPECT_EQ(finished, 1);
    Play("wait 2");
    EXPECT_EQ(finished, 2);
    fly(1);
    // Hiding the bar in mid-flight finishes the feedback immediately, and one started while the
    // bar is hidden finishes at once too.
    Scene::FindComponent<TopMenuBar>()->Hide();
    EXPECT_EQ(finished, 3);
    fly(1);
    EXPECT_EQ(finished, 4);
}

} // namespace

} // namespace VORN::Tarnox
