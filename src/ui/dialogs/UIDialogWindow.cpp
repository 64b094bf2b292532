#include "ui/dialogs/UIDialogWindow.h"

#include "core/EngineLog.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

void UIDialogWindow::PrepareShow() {
    Slice::PrepareShow();
    SetDialogContentFromContext();
}

void UIDialogWindow::PrepareHide() {
    Slice::PrepareHide();
    // The back key closed it. Whoever asked is still waiting, and gets the answer that changes nothing.
    const bool isOnlyCovered = UIManager::Navigation().IsInHistory(ViewConfigIds::UiDialogWindowPopupView);
    if (!isOnlyCovered && !std::exchange(_hasReported, true))
        _onResult(_backKeyResult);
}

void UIDialogWindow::UpdateContext() {
    Slice::UpdateContext();
    SetDialogContentFromContext();
}

void UIDialogWindow::SetDialogContentFromContext() {
    if (const auto info = Payload<UIDialogWindowStateInfo>())
        return SetDialogContentFromStateInfo(*info);
    EngineLog::Warning("No state info given to DialogWindow. Closing immediately");
    // Queued, since the navigation that opens it is still under way.
    UIManager::Navigation().QueueGoBackNavigation();
}

void UIDialogWindow::SetDialogContentFromStateInfo(const UIDialogWindowStateInfo& stateInfo) {
    _cornerCloseButton->SetActive(stateInfo.ShowCornerCloseButton);
    _headerText->SetText(stateInfo.HeaderText);
    _contentText->SetText(stateInfo.ContentText);
    _positiveButtonLabel->SetText(stateInfo.PositiveButtonText);
    _negativeButtonLabel->SetText(stateInfo.NegativeButtonText);
    _negativeButton->SetActive(stateInfo.DialogWindowType == UIDialogWindowType::Choice);
    _cornerCloseResult = stateInfo.CornerCloseButtonResult;
    // Without a corner button the answer given for it means nothing, and may well be the choice's other one.
    _backKeyResult =
        stateInfo.ShowCornerCloseButton ? stateInfo.CornerCloseButtonResult : UIDialogWindowResult::Positive;
    _onResult = stateInfo.OnResultCallback;
    _hasReported = false;
}

void UIDialogWindow::ReportResultAndClose(UIDialogWindowResult result) {
    if (std::exchange(_hasReported, true))
        return;
    // Going back may hand this window the payload of a dialog below.
    const UIDialogWindowStateInfo::Callback onResult = _onResult;
    UIManager::Navigation().GoBack();
    onResult(result);
}

VORN_REFLECT(UIDialogWindow, Slice) {
    FIELDS(_headerText, _contentText, _cornerCloseButton, _positiveButtonLabel, _negativeButton, _negativeButtonLabel);
    METHODS(ReportPositiveResult, ReportNegativeResult, HandleOnClickCornerCloseButton);
}

} // namespace VORN::Tarnox
