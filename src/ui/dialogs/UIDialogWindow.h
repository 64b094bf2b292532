#pragma once

#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// A message with one button or a choice with two. Only the first answer to a payload counts. The back key answers as
/// the corner button would, or, without one, as the positive button: a message's only answer, and a choice's answer
/// that changes nothing (Stay, Cancel, No), which the game's choices put there.
class UIDialogWindow : public Slice {
public:
    void PrepareShow() override;
    void PrepareHide() override;
    void UpdateContext() override;

    void ReportPositiveResult() { ReportResultAndClose(UIDialogWindowResult::Positive); }
    void ReportNegativeResult() { ReportResultAndClose(UIDialogWindowResult::Negative); }
    void HandleOnClickCornerCloseButton() { ReportResultAndClose(_cornerCloseResult); }

protected:
    virtual void SetDialogContentFromContext();
    void SetDialogContentFromStateInfo(const UIDialogWindowStateInfo& stateInfo);
    void ReportResultAndClose(UIDialogWindowResult result);

private:
    VORN_REFLECTED;

    Ref<TextLabel> _headerText;
    Ref<TextLabel> _contentText;
    Ref<SceneObject> _cornerCloseButton;
    Ref<TextLabel> _positiveButtonLabel;
    Ref<SceneObject> _negativeButton;
    Ref<TextLabel> _negativeButtonLabel;

    UIDialogWindowResult _cornerCloseResult = UIDialogWindowResult::Positive;
    UIDialogWindowResult _backKeyResult = UIDialogWindowResult::Positive;
    UIDialogWindowStateInfo::Callback _onResult;
    bool _hasReported = false;
};

} // namespace VORN::Tarnox
