/*
 * Plays the tutorial through real input and checks that answering its cues is enough to finish it
 * without a crash. A new player goes from the menu into the tutorial, and the lesson moves are
 * sent only after the matching event channel has been raised. One test plays through to the end at
 * a single reaction time, the other repeats the four swipes over a range of delays. Both take
 * PlayerRewindTriggered as the sign of a crash.
 */
#include "core/Format.h"
#include "engine/assets/Assets.h"
#include "game_support/GameTest.h"
#include "records/economy/WalletModel.h"
#include "records/run/TutorialModel.h"
#include "runner/flow/tutorial/TutorialSystem.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"

namespace VORN::Tarnox {
namespace {

using Tutorial = GameTest;

constexpr int ReactionFrames = 36; // A beginner takes about 0.6 s to answer a cue.

TEST_F(Tutorial, APlayerWhoFollowsEveryCueNeverCrashesAndRidesAFreeBoard) {
    LaunchFrom("new_player");
    Play("wait-view ui_main_menu_ftue_view \n tap PlayButton \n wait-view ui_tutorial_view");
    const auto tutorial = Assets::Load<TutorialSystem>("tutorial_system");
    const RunSessionData& run = AppManagers::CoreRunner().RunSessionData;
    // Read before the board lesson, so that the comparison after the double tap shows that the
    // lesson's board costs nothing.
    const int boards = Profile().Wallet->GetCurrency(CurrencyType::Hoverboards);
    tutorial->PlayerRewindTriggered.Add(this, [] { ADD_FAILURE() << "The runner crashed"; });
    // Sees only a raise that comes after it has subscribed, so the calls must follow the order in
    // which the tutorial gives its cues.
    const auto awaitCue = [this](const std::string& channel) {
        struct : Trackable {
        } listener;
        bool raised = false;
        Assets::Load<EventChannel>(channel)->AddListener(&listener, [&] { raised = true; });
        Game->WaitUntil(channel, [&] { return raised; });
        Game->Frames(ReactionFrames);
    };

    Game->DoubleTap();
    Game->Frames(5);
    EXPECT_FALSE(run.HoverboardActive) << "Boards are locked until their lesson";

    using enum SwipeDirection;
    for (const auto& [name, direction] : {std::pair("Up", Up), {"Down", Down}, {"Left", Left}, {"Right", Right}}) {
        awaitCue(std::string("TutorialArrow") + name);
        Game->Swipe(direction);
    }
    awaitCue("DisplayDoubleTapForHoverboard");
    Game->DoubleTap();
    Game->Frames(5);
    EXPECT_TRUE(run.HoverboardActive);
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Hoverboards), boards);

    Game->WaitUntil("the tutorial's end", [] { return Profile().Tutorial->RunTutorialCompleted; });
    EXPECT_FALSE(tutorial->ShowTutorialUI());
}

// Each lesson's arrow shows once its move clears what comes: pressed at once, or as late as a beginner.
class LessonWindow : public GameTest, public testing::WithParamInterface<int> {};

// Runs for 0, 6, 12 and so on up to 36 frames. The end of testing::Range is exclusive, which is
// why the suite passes ReactionFrames + 1.
TEST_P(LessonWindow, EveryMovePressedThatLongAfterItsArrowClears) {
    LaunchFrom("new_player");
    Play("wait-view ui_main_menu_ftue_view \n tap PlayButton \n wait-view ui_tutorial_view");
    struct : Trackable {
        int Count = 0;
    } rewinds;
    Assets::Load<TutorialSystem>("tutorial_system")->PlayerRewindTriggered.Add(&rewinds, [&] { ++rewinds.Count; });
    for (const auto& [cue, key] : {std::pair("TutorialArrowUp", "up"),
                                   {"TutorialArrowDown", "down"},
                                   {"TutorialArrowLeft", "left"},
                                   {"TutorialArrowRight", "right"}}) {
        // With a parameter of 12 the first script reads wait-event TutorialArrowUp, frames 12, key
        // up.
        Play(Format("wait-event {0} \n frames {1} \n key {2}", cue, GetParam(), key));
    }
    // Waiting for a later cue leaves time for a crash after the right swipe to be counted.
    Play("wait-event DisplayFreshMoves");
    EXPECT_EQ(rewinds.Count, 0);
}

// Every tenth of a second up to a beginner's answer.
INSTANTIATE_TEST_SUITE_P(Frames, LessonWindow, testing::Range(0, ReactionFrames + 1, 6));

} // namespace
} // namespace VORN::Tarnox
