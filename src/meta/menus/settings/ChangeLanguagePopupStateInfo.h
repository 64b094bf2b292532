/*
 * Adds the language being confirmed to the ordinary dialog state, for the popup's picture.
 */
#pragma once

#include "core/Culture.h"
#include "ui/dialogs/UIDialogWindow.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"

namespace VORN::Tarnox {

struct ChangeLanguagePopupStateInfo : UIDialogWindowStateInfo {
    Culture language;
};

} // namespace VORN::Tarnox
