/*
 * Drives the real game by scripted steps and checks what the player sees during a run: the score's
 * digits, the challenge ticker, the order of the power indicators, the multiplier's blink and the
 * pause button. The fixture hands each test a run already in play; the tests then change the run's
 * data or raise event channels directly instead of steering the runner. Frames are played between
 * a change and the reading of the scene, to give the display time to catch up. Two tests pause
 * before setting points, so that the totals they compute stay exact.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/signals/EventChannel.h"
#include "game_support/GameTest.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/multipliers/CoreRunMultiplier.h"
#include "profile/ProfileModel.h"
#include "records/challenges/Milestone.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsModel.h"
#include "runner/flow/hud/MilestoneWidgetController.h"
#include "runner/flow/hud/PowerupIndicator.h"
#include "runner/powers/score/ScoreMultiplierEffects.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "runner/session/RunVariableMilestoneProvider.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

using testing::HasSubstr;

class Hud : public GameTest {
protected:
    // A test body starts ten frames into a run, so a test that needs a standing score has to pause
    // first.
    Hud() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view\ntap PlayButton\nwait-state Playing\nframes 10");
    }

    static RunSessionData& Run() { return AppManagers::CoreRunner().RunSessionData; }

    // An unknown name throws, so a renamed or missing indicator fails the test instead of lending
    // a made-up position to the comparisons.
    static Vec2 PlaceOf(std::string_view name) {
        for (const Ref<PowerupIndicator>& indicator : Scene::FindComponents<PowerupIndicator>(true)) {
            if (indicator->Name() == name)
                return indicator->GetRectTransform().AnchoredPosition();
        }
        throw std::runtime_error("No indicator " + std::string(name));
    }
};

TEST_F(Hud, PadsTheScoreToSixDigitsAndShowsMoreWhole) {
    Play("back\nwait-view ui_pause_view"); // So that the distance adds nothing.
    for (const auto& [points, shown] : {std::pair{42, "\"000042\""}, {1'234'567, "\"1234567\""}}) {
        // Clears the points of the former case; without it the second would show 42 + 1234567 =
        // 1234609.
        Run().Initialize();
        Run().AddPoints(static_cast<float>(points));
        Play("frames 1");
        EXPECT_THAT(Game->Tree(), HasSubstr(shown)) << points;
    }
}

TEST_F(Hud, TheChallengeTickerCountsDownToTheNextTierThenSlidesInTheNext) {
    Play("back\nwait-view ui_pause_view");
    const auto slot = [](std::string_view group) {
        for (const Ref<MilestoneWidgetController>& controller : Scene::FindComponents<MilestoneWidgetController>(true))
            if (controller->GroupId() == group)
                return controller;
        throw std::runtime_error("No slot " + std::string(group));
    };
    const Ref<MilestoneWidgetController> daily = slot("default");
    // Brings the total to exactly 600, whatever the run earned before the pause, so 1000 - 600 =
    // 400 is left to the first tier.
    Run().AddPoints(600 - Run().Points.Current.Value());
    Play("frames 1");
    ASSERT_FALSE(daily->Hidden);
    ASSERT_TRUE(daily->Ticker()->Provider());
    EXPECT_EQ(daily->Ticker()->Provider()->Data()->Target, 1000);
    EXPECT_EQ(daily->Ticker()->CurrentScore(), 400);
    EXPECT_THAT(Game->Tree(), HasSubstr("Next daily reward"));
    EXPECT_TRUE(slot("city")->Hidden) << "No city challenge is played";
    EXPECT_EQ(daily->GetRectTransform().AnchoredPosition(), Vec2(30, -190)) << "The first shown slot is on top";

    // 600 + 500 = 1100 passes the tier at 1000, so the ticker moves on to 3000 with 3000 - 1100 =
    // 1900 left. The wait gives the slide time to end before the position is read.
    Run().AddPoints(500);
    Play("wait 1.5");
    ASSERT_TRUE(daily->Ticker()->Provider());
    EXPECT_EQ(daily->Ticker()->Provider()->Data()->Target, 3000);
    EXPECT_EQ(daily->Ticker()->CurrentScore(), 1900);
    EXPECT_EQ(daily->Ticker()->GetRectTransform().AnchoredPosition().y, 0) << "Slid back into its place";
}

TEST_F(Hud, SetsThePowersInTwoColumnsFullestFirst) {
    const auto raise = [](std::string_view channel) { Assets::Load<EventChannel>(channel)->Raise(); };
    raise("MagnetPickedUp");
    // Lets the magnet run down for 120 frames, so that it is clearly emptier than the doubler
    // picked up next.
    Play("frames 120");
    raise("Score2XPickedUp");
    Play("frames 2");

    // Both places are copies, kept to compare with after the third power has moved the indicators.
    const Vec2 first = PlaceOf("DoubleScoreLeft");
    const Vec2 second = PlaceOf("MagnetLeft");
    EXPECT_EQ(second.y, first.y) << "The two fullest share the first row";
    EXPECT_GT(second.x, first.x) << "The fresher power is on the left";

    // The order becomes sneakers, doubler, magnet: the doubler takes the place the magnet had, and
    // the magnet wraps to a new row in the left column.
    raise("SneakersPickedUp");
    Play("frames 2");
    const Vec2 third = PlaceOf("SuperSneakersLeft");
    EXPECT_EQ(third, first) << "The freshest takes the first place";
    EXPECT_EQ(PlaceOf("DoubleScoreLeft"), second);
    EXPECT_EQ(PlaceOf("MagnetLeft").x, first.x) << "The third goes below the first";
    EXPECT_NE(PlaceOf("MagnetLeft").y, first.y);
}

// A blink of the run's multiplier is not cut short by the next: the doubler coming in the middle of the mystery
// power's blink leaves it pulsing in the mystery colour.
TEST_F(Hud, TheMultiplierKeepsTheMysteryBlinkWhenTheDoublerComesDuringIt) {
    CoreRunMultiplier& multiplier = *AppManagers::CoreRunner().RunMultiplier;
    const TextLabel& label = *Scene::FindComponent<ScoreMultiplierEffects>(true)->GetComponent<TextLabel>();
    multiplier.SetMysteryPowerupMultiplier(10);
    Play("frames 2");
    multiplier.SetDoubleScorePowerupActive(true);
    // Few enough frames that the first blink is still going on when the colour is read.
    Play("frames 4");
    // White and cyan both have full green, so green stays near 1 while red falls below blue. In a
    // pulse towards green, blue would fall along with red and their difference would stay near 0.
    const Color pulse = label.GetColor();
    EXPECT_GT(pulse.b - pulse.r, 0.2f) << "white towards cyan, not towards green";
    EXPECT_NEAR(pulse.g, 1, 0.01f);
}

// A mission set finished in the middle of a run fades the pause button away, in real time, so also while paused.
TEST_F(Hud, ThePauseButtonFadesAwayOnceTheMissionsAreDoneEvenWhilePaused) {
    for (const Shared<MissionEntry>& mission : Profile().Missions->ActiveMissions) {
        mission->Completed = true;
        mission->Progress = mission->ClaimedProgress + 1; // Done, and not yet claimed.
    }
    // The signal is raised by hand below, so this first makes sure that the manager itself agrees
    // the set can be claimed.
    ASSERT_TRUE(AppManagers::Missions().IsActiveSetClaimable());
    AppManagers::Missions().OnMissionSetClaimable.Raise();
    // The pause comes right after the signal, so the second of waiting passes in the pause view,
    // and a fade tied to game time would not finish.
    Play("back\nwait-view ui_pause_view\nwait 1");
    const auto groups = Scene::FindComponents<CanvasGroup>(true);
    const auto pause = std::ranges::find_if(groups, [](const auto& group) { return group->Name() == "PauseButton"; });
    ASSERT_NE(pause, groups.end());
    EXPECT_EQ((*pause)->Alpha, 0);
}

} // namespace

} // namespace VORN::Tarnox
