#pragma once

#include "core/Culture.h"
#include "meta/menus/settings/LanguageSettingsButtonWidget.h"
#include "meta/menus/settings/SettingsButtonWidget.h"
#include "meta/menus/settings/SettingsSlice.h"
#include "ui/dialogs/UIDialogWindow.h"

namespace VORN::Tarnox {

class ImageLoader;

/// The list of languages, with the current one ticked. A change is confirmed in a popup first.
class ChangeLanguageSlice : public Slice {
public:
    // The texts of the dialog that confirms a new language.
    static constexpr std::string_view ChangeHeaderKey = "ui.settings.change";
    static constexpr std::string_view ChangeContentKey = "ui.shortTexts.confirmLanguage";

    void PrepareShow() override;

private:
    VORN_REFLECTED;

    void HandleLanguageSelected(const std::string& language);
    Task<> ChangeLanguage(Culture culture);
    void ShowCurrent(const Culture& culture);

    Ref<TextLabel> _currentLanguageLabel;
    Ref<LanguageSettingsButtonWidget> _languageButtonTemplate;
    Ref<Transform> _buttonRoot;

    std::vector<Ref<LanguageSettingsButtonWidget>> _buttons;
    std::string _currentLanguage;
};

} // namespace VORN::Tarnox
