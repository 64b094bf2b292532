#pragma once

#include "meta/menus/settings/SettingsButtonWidget.h"
#include "meta/menus/settings/SettingsSlice.h"
#include "ui/dialogs/UIDialogWindow.h"

namespace VORN::Tarnox {

class ImageLoader;

/// The dialog that confirms a language, with its picture.
class ChangeLanguagePopupSlice : public UIDialogWindow {
    VORN_REFLECTED;

    void SetDialogContentFromContext() override;

    Ref<ImageLoader> _imageLoader;
};

} // namespace VORN::Tarnox
