#pragma once

#include "core/Culture.h"
#include "meta/menus/settings/SettingsButtonWidget.h"
#include "meta/menus/settings/SettingsSlice.h"
#include "ui/dialogs/UIDialogWindow.h"

namespace VORN::Tarnox {

class ImageLoader;

/// A language's row: its own name as a picture, and its name in the current language.
class LanguageSettingsButtonWidget : public SettingsButtonWidget {
public:
    void InitializeButton(const Culture& culture);

private:
    VORN_REFLECTED;

    Ref<ImageLoader> _imageLoader;
    Ref<RichTextLocalized> _localizedText;
};

} // namespace VORN::Tarnox
