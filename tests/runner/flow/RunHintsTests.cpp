/*
 * Checks when hints appear during a run, what hides them and which of them is chosen. Each test
 * hands its own hints to the run as it starts, then lets the autopilot play for a number of
 * seconds and reads the text on the screen. The times add up from one call to the next, so the
 * expected texts depend on the order of the calls and on the seconds already played.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/Milestone.h"
#include "records/profile/UserStatsModel.h"
#include "runner/flow/hints/RunHintVisualController.h"
#include "runner/flow/hints/RunHintsController.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunHintsManager.h"

namespace VORN::Tarnox {
namespace {

/// The shipped HUD waits 5 s before a hint and shows it for 3.5 s.
class RunHints : public GameTest {
protected:
    void StartRunWith(std::vector<RunHint> hints) {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
        // The handler runs later, when the run starts, so it holds its own copy of the hints.
        Runner().OnRunStarted.Add(this, [hints] { Runner().RunHints->Initialize(hints); });
        Play("seed 1 \n tap PlayButton \n wait-view ui_run_view");
    }

    static CoreRunnerManager& Runner() { return AppManagers::CoreRunner(); }
    static RunHint Hint(std::string textKey) {
        return {
            .Condition = RunHintCondition::NotOnHoverboard, .TextKey = std::move(textKey), .VisualId = "hoverboard"};
    }

    /// The text that shows that many seconds on; the picture must come and go with it.
    std::string ShownAfter(double seconds) {
        Play(fmt::format("autopilot {}", seconds));
        const Ref<TextLabel> label = Scene::FindComponent<RunHintsController>()
                                         ->GetTransform()
                                         .Find("HintText")
                                         ->Owner()
                                         .GetComponent<TextLabel>();
        // A label may be active yet faded out, so both the object and its opacity decide. A hidden
        // label gives an empty string, whatever text it still holds.
        const bool isShown = label->Owner().ActiveSelf() && label->Alpha() > 0;
        EXPECT_EQ(bool(Scene::FindComponent<RunHintVisualController>()), isShown);
        return isShown ? std::string(label->Text()) : "";
    }
};

TEST_F(RunHints, TheFirstUsableHintComesAndGoes) {
    // The two unusable hints carry the text No, so seeing Yes proves that both were passed over.
    RunHint unknownLook = Hint("ui.common.no"), unwatched = Hint("ui.common.no");
    unknownLook.VisualId = "from_newer_data";
    unwatched.Condition = RunHintCondition::None;
    StartRunWith({unknownLook, unwatched, Hint("ui.common.yes"), Hint("ui.common.no")});

    // Checked at 4, 6, 10 and 15 seconds. The hint shows from 5 to 8.5, waits another 5 and
    // returns at 13.5, so 6 and 15 find it and 4 and 10 do not.
    EXPECT_EQ(ShownAfter(4), "");
    EXPECT_EQ(ShownAfter(2), "Yes");
    EXPECT_EQ(ShownAfter(4), "");
    EXPECT_EQ(ShownAfter(5), "Yes");
}

TEST_F(RunHints, ABoardHidesTheHintEvenAfterAPause) {
    StartRunWith({Hint("ui.common.yes")});
    // The pause and resume come before the first check, to show that the hint still reacts to the
    // board afterwards.
    Play("back \n wait-view ui_pause_view \n tap ResumeButton \n wait-state Playing");
    ASSERT_EQ(ShownAfter(5.5), "Yes");

    Runner().ActivateHoverboard(this, true);
    EXPECT_EQ(ShownAfter(0.5), "");
    // Longer than the usual wait of 5 seconds, so the hint is held back by the board and not just
    // by the delay.
    EXPECT_EQ(ShownAfter(6), "");
    Runner().ActivateHoverboard(this, false);
    // The wait starts again when the board ends: nothing after 4 seconds, the hint after 6.
    EXPECT_EQ(ShownAfter(4), "");
    EXPECT_EQ(ShownAfter(2), "Yes");
}

TEST_F(RunHints, TheNextRunHasItsOwnHints) {
    // An empty list is allowed and simply shows nothing, even past the usual wait.
    StartRunWith({});
    Profile().Stats->SetHighscore(1'000'000); // Keeps the high-score screen out of the way.
    EXPECT_EQ(ShownAfter(6), "");

    Runner().OnRunStarted.Add(this, [] { Runner().RunHints->Initialize(std::vector{Hint("ui.common.yes")}); });
    // The 300 frames give the end screen's count-up time to finish before play is tapped again.
    Play("back \n wait-view ui_pause_view \n tap QuitButton \n wait-view ui_dialog_window_popup_view \n tap Negative \n"
         "wait-view ui_end_run_view \n frames 300 \n seed 1 \n tap PlayButton \n wait-view ui_run_view");
    EXPECT_EQ(ShownAfter(6), "Yes");
}

TEST_F(RunHints, OnlyItsChallengesLastMilestoneEndsAHint) {
    const auto challenge = New<ChallengeInstanceData>();
    // Written with a capital here and without one in the milestones below, so the match must
    // ignore case.
    challenge->ChallengeID = "Surf";
    challenge->RewardTiers = {New<RewardTierData>(RewardTierData{.RequiredScore = 500})};
    RunHint hint = Hint("");
    hint.Context = challenge;
    StartRunWith({hint});
    bool isOffered = false;
    Runner().RunHints->HintListeners.at(0)->OnHintStateChanged.Add(this, [&](bool now) { isOffered = now; });

    // 499 is short of the last tier at 500, and the other challenge's 500 does not concern this
    // hint; both leave it offered. The third has the right challenge and the full score, and ends
    // it.
    for (const auto& [id, target, offered] :
         {std::tuple("surf", 499, true), {"other", 500, true}, {"surf", 500, false}}) {
        Runner().OnMilestoneCompleted.Raise(New<Milestone>(Milestone{.Target = target, .ChallengeID = id}));
        // Going on and off the board makes the hint's condition change, so the listener reports
        // its state anew after each milestone.
        Runner().ActivateHoverboard(this, true);
        Runner().ActivateHoverboard(this, false);
        EXPECT_EQ(isOffered, offered) << id << " " << target;
    }
}

} // namespace
} // namespace VORN::Tarnox
