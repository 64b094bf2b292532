#pragma once

#include "core/Event.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

enum class UIDialogWindowType { Message, Choice };
enum class UIDialogWindowResult { Positive, Negative };

/// What "ui_dialog_window_popup_view" shows, in ready texts, and whom it tells the answer.
struct UIDialogWindowStateInfo : StateInfo {
    using Callback = Delegate<UIDialogWindowResult>;

    static Shared<UIDialogWindowStateInfo>
    AsMessage(std::string title, std::string message, std::string label, bool showCornerButton = false,
              UIDialogWindowResult cornerButtonResult = UIDialogWindowResult::Positive, Callback callback = {}) {
        const auto info = New<UIDialogWindowStateInfo>();
        info->HeaderText = std::move(title);
        info->ContentText = std::move(message);
        info->PositiveButtonText = std::move(label);
        info->ShowCornerCloseButton = showCornerButton;
        info->CornerCloseButtonResult = cornerButtonResult;
        info->OnResultCallback = std::move(callback);
        return info;
    }

    /// `label` is the positive answer. Without the corner button, the back key gives the positive answer, so it is the
    /// one that changes nothing.
    static Shared<UIDialogWindowStateInfo> AsChoice(std::string title, std::string message, std::string label,
                                                    std::string cancelLabel, bool showCornerButton,
                                                    UIDialogWindowResult cornerButtonResult, Callback callback) {
        const auto info = AsMessage(std::move(title), std::move(message), std::move(label), showCornerButton,
                                    cornerButtonResult, std::move(callback));
        info->DialogWindowType = UIDialogWindowType::Choice;
        info->NegativeButtonText = std::move(cancelLabel);
        return info;
    }

    UIDialogWindowType DialogWindowType = UIDialogWindowType::Message;
    bool ShowCornerCloseButton = false;
    UIDialogWindowResult CornerCloseButtonResult = UIDialogWindowResult::Positive;
    std::string HeaderText;
    std::string ContentText;
    std::string PositiveButtonText;
    std::string NegativeButtonText;
    Callback OnResultCallback; ///< Called after the dialog has begun to close; may be empty.
};

/// The usual button labels, in the current language, read anew at each call.
namespace UIDialogWindowHelper {
inline constexpr std::string_view OkKey = "ui.common.ok";
inline constexpr std::string_view CancelKey = "ui.common.cancel";
inline constexpr std::string_view YesKey = "ui.common.yes";
inline constexpr std::string_view NoKey = "ui.common.no";
inline constexpr std::string_view LeaveKey = "ui.common.leave";
inline constexpr std::string_view StayKey = "ui.common.stay";

inline std::string DefaultOKText() {
    return LocalizationHelper::Text(OkKey);
}
inline std::string DefaultCancelText() {
    return LocalizationHelper::Text(CancelKey);
}
inline std::string DefaultYesText() {
    return LocalizationHelper::Text(YesKey);
}
inline std::string DefaultNoText() {
    return LocalizationHelper::Text(NoKey);
}
inline std::string DefaultLeaveText() {
    return LocalizationHelper::Text(LeaveKey);
}
inline std::string DefaultStayText() {
    return LocalizationHelper::Text(StayKey);
}
} // namespace UIDialogWindowHelper

} // namespace VORN::Tarnox
