/*
 * Turns the pause screen's buttons and back key into the events that resume or quit the run. The
 * missions panel decides when the back key works, and one flag, _resumedOrQuit, lets a single
 * choice through at a time.
 */
#include "runner/flow/screens/PauseSlice.h"

#include "core/Reflect.h"
#include "meta/events/SeasonTokenDisplayWidget.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

void PauseSlice::PrepareShow() {
    Slice::PrepareShow();
    // The back key must not cut the missions' feedback short.
    _missionStatusOverview->OnFeedbackStarted.Add(this, [this] { StopListeningToBackKey(); });
    // This is where the class starts listening to the back key, so the key resumes the run only
    // after the feedback is done. Both listeners are in place before UpdatePanel, so feedback
    // begun by that call is heard.
    _missionStatusOverview->OnFeedbackDone.Add(this,
                                               [this] { ListenToBackKey([this] { HandleOnResumeButtonClicked(); }); });
    _missionStatusOverview->UpdatePanel();
}

void PauseSlice::UpdateContext() {
    Slice::UpdateContext();
    // Once a choice is made the panel is left alone, also while the question about leaving is
    // open.
    if (!_resumedOrQuit)
        _missionStatusOverview->UpdatePanel();
}

void PauseSlice::PrepareHide() {
    Slice::PrepareHide();
    _missionStatusOverview->PrepareHide();
}

void PauseSlice::HandleOnResumeButtonClicked() {
    if (!std::exchange(_resumedOrQuit, true))
        _eventLibrary->PlayerUnpausedRun->Raise();
}

void PauseSlice::HandleOnQuitButtonClicked() {
    // The flag is set before the question opens, so neither a second quit nor a resume gets
    // through while it waits for its answer.
    if (std::exchange(_resumedOrQuit, true))
        return;
    UIManager::Navigation().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsChoice(
            LocalizationHelper::GetUILeavingTitle(), AppManagers::Localization().GetString(LeavingContentKey),
            UIDialogWindowHelper::DefaultStayText(), UIDialogWindowHelper::DefaultLeaveText(), false,
            UIDialogWindowResult::Positive, {this, &PauseSlice::HandleQuitAnswer}));
}

void PauseSlice::HandleQuitAnswer(UIDialogWindowResult result) {
    // Leaving is the negative answer here, staying the positive one. Every other result clears the
    // flag and makes both buttons work again; after leaving it stays set.
    if (result == UIDialogWindowResult::Negative)
        _eventLibrary->PlayerQuitRun->Raise();
    else
        _resumedOrQuit = false;
}

VORN_REFLECT(PauseSlice, Slice) {
    FIELD(_missionStatusOverview);
    METHODS(HandleOnResumeButtonClicked, HandleOnQuitButtonClicked);
}

} // namespace VORN::Tarnox
