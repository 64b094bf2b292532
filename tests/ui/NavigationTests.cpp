/*
 * Plays whole navigations on the UI root and checks both what is on screen and what the navigation
 * stack is left with. Most steps go through Open, which waits until the view is current, and then
 * move on with Tap or GoBack and wait again. Views that one test needs are authored there as YAML
 * before the navigation that names them. Where the state straight after a request matters, the
 * test calls QueueNavigation itself and looks before a frame passes.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "foundation/signals/EventChannel.h"
#include "meta/menus/backgrounds/BackgroundCylinderParticles.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "records/economy/RewardItemData.h"
#include "support/LogCapture.h"
#include "ui/InteractionBlocker.h"
#include "ui/ScreenTest.h"
#include "ui/ThinkingOverlay.h"
#include "ui/dialogs/InfoSlice.h"
#include "ui/dialogs/ShowViewWithCallbackUIFeedback.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/dialogs/UIFeedbackQueue.h"
#include "ui/localization/LocalizationPrefs.h"
#include "ui/navigation/SliceManager.h"
#include "ui/navigation/TabbedPanel.h"
#include "ui/navigation/TabbedSlice.h"
#include "ui/navigation/ViewBackgroundController.h"

namespace VORN::Tarnox {

namespace {

using testing::ElementsAre;
using Navigating = ScreenTest;
constexpr const char* Dialog = ViewConfigIds::UiDialogWindowPopupView;

TEST_F(Navigating, TheUIRootStaysPartOfItsSceneWhateverIsAsked) {
    UIManager& root = *UIManager::Instance();
    EXPECT_TRUE(root.IsSavedInHierarchy());
    root.SetIsSavedInHierarchy(false);
    EXPECT_TRUE(root.IsSavedInHierarchy());
}

TEST_F(Navigating, APopupDimsWhatIsBelowAndBackClosesOnlyIt) {
    Open("home");
    // With scaled time stopped the popup must still open and close, so nothing that WaitForView
    // depends on here may run on scaled time.
    Time::TimeScale = 0;
    Open(Dialog, UIDialogWindowStateInfo::AsMessage("Title", "Text", "OK"));
    const SliceManager& slices = *Navigator().SliceManager;
    const auto backgrounds = Scene::FindComponent<ViewBackgroundController>();
    // Slice 0 is home and slice 1 the popup, and the background has to lie between their depths;
    // otherwise it would cover the popup too, or leave home undimmed.
    EXPECT_LT(slices.GetSliceAt(0)->GetRenderingDepth(), backgrounds->DisplayedBackground->Depth);
    EXPECT_GT(slices.GetSliceAt(1)->GetRenderingDepth(), backgrounds->DisplayedBackground->Depth);
    EXPECT_THROW(Tap("Back"), DriveException);

    Navigator().GoBack();
    game.WaitForView("home");
    EXPECT_FALSE(backgrounds->DisplayedBackground);
    // Home is the bottom of the stack, so going back from it must leave it open as the one active
    // slice.
    Tap("Back");
    game.WaitForView("home");
    EXPECT_EQ(slices.ActiveSlices().size(), 1u);
}

TEST_F(Navigating, ADialogAnswersOnceForEachPayload) {
    using enum UIDialogWindowResult;
    std::vector<UIDialogWindowResult> answers;
    // Makes a fresh payload on each call, so the two dialogs below have their own payloads
    // although both callbacks write to the same list.
    const auto choice = [&] {
        return UIDialogWindowStateInfo::AsChoice("Title", "Text", "Yes", "No", true, Negative,
                                                 [&](UIDialogWindowResult answer) { answers.push_back(answer); });
    };
    Author("second.asset.yaml", "{base: ui_dialog_window_popup_view}");
    Open("home");
    Open(Dialog, choice());
    Open("second", choice()); // Reuses the window, which then goes back to the first payload.
    // Closing answers the second payload with Negative and brings back the first, which is then
    // answered Positive. A callback run twice or for the wrong payload would change the list.
    Tap("Close");
    game.WaitForView(Dialog);
    Tap("Positive");
    game.WaitForView("home");
    EXPECT_THAT(answers, ElementsAre(Negative, Positive));

    Navigator().QueueNavigation(Dialog); // Without a payload it closes itself.
    game.WaitForView("home");
}

// The back key goes back; the dialog then answers as its corner button, or, without one, as its positive button.
TEST_F(Navigating, GoingBackFromADialogGivesTheAnswerThatChangesNothing) {
    using enum UIDialogWindowResult;
    std::vector<UIDialogWindowResult> answers;
    const UIDialogWindowStateInfo::Callback note = [&](UIDialogWindowResult answer) { answers.push_back(answer); };
    // The flag after the button labels says whether there is a corner button, and the result after
    // it is what that button answers. The first two cases pass false, so their Negative goes
    // unused and going back gives Positive.
    const struct {
        Shared<UIDialogWindowStateInfo> Payload;
        UIDialogWindowResult Answer;
    } cases[] = {
        {UIDialogWindowStateInfo::AsMessage("Oops", "Text", "OK", false, Negative, note), Positive},
        {UIDialogWindowStateInfo::AsChoice("Leaving?", "Text", "Stay", "Leave", false, Negative, note), Positive},
        {UIDialogWindowStateInfo::AsChoice("Withdraw?", "Text", "Yes", "No", true, Negative, note), Negative},
        {UIDialogWindowStateInfo::AsChoice("Quit?", "Text", "Stay", "Quit", true, Positive, note), Positive},
    };
    Open("home");
    for (const auto& [payload, answer] : cases) {
        answers.clear();
        Open(Dialog, payload);
        Navigator().GoBack();
        game.WaitForView("home");
        EXPECT_THAT(answers, ElementsAre(answer)) << payload->HeaderText;
    }
}

TEST_F(Navigating, AViewThatCannotOpenLeavesInputWorking) {
    Author("hollow.asset.yaml", "{base: ui_screen_view_base}");
    Open("home");
    Navigator().QueueNavigation("hollow");
    // Input is blocked from the moment of the request, before a frame has run, so the refusal has
    // to lift the block or the UI would stay dead.
    EXPECT_TRUE(InteractionBlocker::IsBlocking());
    game.WaitUntil("the refusal", [] { return !InteractionBlocker::IsBlocking() && !ThinkingOverlay::IsShowing(); }, 5);

    Navigator().QueueNavigation("no_such_view");
    game.WaitForView(Dialog);
    EXPECT_TRUE(Shows("Oops!"));
    // An unknown id ends in a message with one button, so there is no Negative to tap.
    EXPECT_THROW(Tap("Negative"), DriveException);
    Tap("Positive");
    game.WaitForView("home");
    EXPECT_FALSE(ThinkingOverlay::IsShowing());
}

TEST_F(Navigating, ASliceWithNothingToMoveSaysSoAndStillOpensAndCloses) {
    Author("bare.asset.yaml", "{base: ui_screen_view_base, sliceConfigList: bare_slice}");
    // Built from a bare Slice instead of ui_screen, so it brings no target for the opening
    // transition to move; that must be logged and must not stop the view.
    Author("bare_slice.template.yaml", R"({layer: UI, Slice: , children: {Camera: {template: ui_camera},
        Canvas: {rect: , Canvas: {camera: $Camera, planeDistance: 1000},
                 children: {Note: {template: ui_label, TextLabel: {text: bare}}}}}})");
    Open("home");
    LogCapture log;
    Open("bare");
    EXPECT_TRUE(Shows("bare"));
    EXPECT_THAT(log.Lines, testing::Contains(testing::HasSubstr("Trying to start transition without target")));
    Navigator().GoBack();
    game.WaitForView("home");
    EXPECT_FALSE(Shows("bare"));
}

TEST_F(Navigating, ANavigationWithoutAContextIsRefusedAndTheViewStays) {
    Open("home");
    LogCapture log;
    // The explicit type selects the overload that takes a context. No frame passes before the
    // checks, so the refusal must happen inside the call.
    Navigator().QueueNavigation(Shared<NavigationContext>());
    EXPECT_THAT(log.Lines, testing::Contains(testing::HasSubstr("Trying to Navigate with empty NavigationContext")));
    EXPECT_EQ(Navigator().CurrentViewId(), "home");
    Open("other");
}

TEST_F(Navigating, GoingBackWhileAViewLoadsLeavesThatViewUnopened) {
    Author("late_popup.asset.yaml", "{base: ui_dialog_window_popup_view}");
    Open("home");
    Open(Dialog, UIDialogWindowStateInfo::AsMessage("Title", "Text", "OK"));
    Navigator().QueueNavigation("late_popup", UIDialogWindowStateInfo::AsMessage("Late", "Text", "OK"));
    ASSERT_TRUE(ThinkingOverlay::IsShowing()) << "it loads";
    EXPECT_TRUE(Navigator().GoBack()) << "going back is allowed while a view loads";
    game.WaitForView("home");
    // Time enough for the dropped view to turn up late if its load had merely gone on; reaching
    // home alone would not prove that it was cancelled.
    game.Frames(60);
    EXPECT_EQ(Navigator().CurrentViewId(), "home");
    EXPECT_FALSE(Shows("Late"));
    EXPECT_FALSE(Navigator().HasNavigationQueued());
    EXPECT_FALSE(ThinkingOverlay::IsShowing());
}

TEST_F(Navigating, TheSpinnerFadesInOnlyAfterAMoment) {
    ThinkingOverlay::Show();
    const auto spinner =
        UIManager::Instance()->GetTransform().Find("Overlay/Canvas/Thinking/Spinner")->Owner().GetComponent<Image>();
    // At 60 frames a second the checks fall at about 0.18, 0.43 and 0.73 seconds: 11 frames, then
    // 26 and 44 in total. A short wait therefore shows no spinner at all.
    game.Frames(11);
    EXPECT_EQ(spinner->Alpha(), 0);
    game.Frames(15);
    EXPECT_THAT(spinner->Alpha(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    game.Frames(18);
    EXPECT_EQ(spinner->Alpha(), 1);
}

TEST_F(Navigating, TheSpinnerShowsFromTheFirstRetainToTheLastRelease) {
    LogCapture log;
    ThinkingOverlay::Show();
    ThinkingOverlay::Show();
    ThinkingOverlay::Hide();
    EXPECT_TRUE(ThinkingOverlay::IsShowing()) << "one retain is still out";
    ThinkingOverlay::Hide();
    EXPECT_FALSE(ThinkingOverlay::IsShowing());
    // This release finds the count at zero and must leave it there. Were it to drop to -1, the
    // next Show would only bring it back to 0 and the overlay would stay hidden.
    ThinkingOverlay::Hide();
    ThinkingOverlay::Show();
    EXPECT_TRUE(ThinkingOverlay::IsShowing()) << "the release too many was not counted";
    ThinkingOverlay::Hide();
    EXPECT_FALSE(ThinkingOverlay::IsShowing());
    EXPECT_THAT(log.Lines, testing::Not(testing::Contains(testing::HasSubstr("Retain count"))));
}

TEST_F(Navigating, GoingBackReopensTheTabAndOnlyChosenTabsSound) {
    Author("tabs.asset.yaml", "{base: ui_screen_view_base, sliceConfigList: tabs_slice}");
    Author("tabs_slice.template.yaml", R"(
template: ui_screen
TabbedSlice: {radioGroup: $Tabs, tabPanels: [$A, $B]}
children:
  $Content:
    children:
      Tabs: {template: ui_tab_bar, children: {First: {template: ui_tab}, Second: {template: ui_tab}}}
      A: {template: ui_label, TextLabel: {text: one}, TabbedPanel: }
      B: {template: ui_label, TextLabel: {text: two}, TabbedPanel: }
)");
    Spawn("SystemProvider: {systems: event_library}");
    // Shared with the listener, which is added to a loaded asset and not removed here, so the
    // counter lives for as long as the listener does.
    const auto sounds = std::make_shared<int>();
    Assets::Load<EventChannel>("PlayGuiTapAudioEvent")->AddListener([sounds] { ++*sounds; });
    Open("tabs");
    EXPECT_TRUE(Shows("one") && !Shows("two"));
    Tap("Second");
    Open("other");
    EXPECT_FALSE(Shows("two"));
    Navigator().GoBack();
    game.WaitForView("tabs");
    EXPECT_TRUE(Shows("two") && !Shows("one"));
    // Only the tap on Second counts. The listener was in place before the view opened, so
    // selecting the first tab on opening and the second on return must both be silent.
    EXPECT_EQ(*sounds, 1);
}

TEST_F(Navigating, TheLanguageChangesOnlyWhenConfirmed) {
    Open("home");
    Open(ViewConfigIds::UiChangeLanguageView);
    Tap("Language en");
    EXPECT_FALSE(Navigator().IsShowingOrLoadingView(ViewConfigIds::UiChangeLanguagePopupView));
    // Negative comes first: the checks at the top of the second round then prove that declining
    // changed neither the texts nor the language in use.
    for (const char* answer : {"Negative", "Positive"}) {
        EXPECT_TRUE(Shows("Japanese") && Shows("Chinese (Traditional)"));
        EXPECT_EQ(LocalizationPrefs::Language().Name(), "en");
        Tap("Language ja");
        game.WaitForView(ViewConfigIds::UiChangeLanguagePopupView);
        Tap(answer);
        game.WaitForView(ViewConfigIds::UiChangeLanguageView);
    }
    game.WaitUntil("Japanese", [] { return !ThinkingOverlay::IsShowing(); });
    EXPECT_TRUE(Shows("ドイツ語"));
    EXPECT_EQ(LocalizationPrefs::Language().Name(), "ja");
}

TEST_F(Navigating, FeedbackStepsWaitForTheirViews) {
    Author("told.asset.yaml", "{base: ui_popup_view_base, sliceConfigList: told_slice}");
    Author("told_slice.template.yaml", "{template: ui_popup, InfoSlice: }");
    Open("home");
    UIFeedbackQueue queue;
    int done = 0;
    queue.OnDone.Add([&] { ++done; });
    // Both steps show the same view, so the second can appear only once the first has been closed,
    // and OnDone has to wait for the last of them.
    for (int step = 0; step < 2; ++step)
        queue.Enqueue(New<ShowViewWithCallbackUIFeedback>(New<StateInfoWithCallbacks>(), "told"));
    queue.Execute();
    for (int step = 0; step < 2; ++step) {
        game.WaitForView("told");
        EXPECT_EQ(done, 0);
        Tap("Close");
    }
    game.WaitForView("home");
    EXPECT_EQ(done, 1);
}

TEST_F(Navigating, TheBackgroundIsPurpleForCrewRewards) {
    Author("prize.asset.yaml", "{base: ui_screen_view_base, sliceConfigList: ui_modular_background_slice,"
                               " defaultContexts: sparkling_background_context}");
    Open("home");
    for (const auto& [type, color] :
         {std::pair(RewardType::Character, "5B2BB0FF"), std::pair(RewardType::Hoverboard, "5B2BB0FF"),
          std::pair(RewardType::Currency, "2460C8FF")}) {
        // The reward id is the same in every round, so the colour can only follow the type.
        const auto info = New<RewardSliceStateInfo>();
        info->RewardData = New<RewardItemData>(type, "any");
        Open("prize", info);
        EXPECT_EQ(Navigator().SliceManager->GetTopMostSlice()->GetComponentInChildren<Image>()->GetColor().ToHex(),
                  color);
        Navigator().GoBack();
        game.WaitForView("home");
    }
}

} // namespace

} // namespace VORN::Tarnox
