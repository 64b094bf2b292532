/*
 * Builds a button for each available language, asks before switching and then loads the new texts.
 * A tap reaches HandleLanguageSelected, which queues the popup; the popup's result callback starts
 * ChangeLanguage, and that ends in ShowCurrent. The label, the ticks and the check for a repeated
 * tap all rest on _currentLanguage, which only ShowCurrent sets.
 */
#include "meta/menus/settings/ChangeLanguageSlice.h"

#include "content/device/AppLanguage.h"
#include "core/Text.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/menus/settings/ChangeLanguagePopupStateInfo.h"
#include "meta/menus/settings/LanguageSettingsButtonWidget.h"
#include "records/AppManagers.h"
#include "ui/ThinkingOverlay.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizationPrefs.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

void ChangeLanguageSlice::PrepareShow() {
    Slice::PrepareShow();
    for (const std::string& language : AppLanguage::AvailableLanguages()) {
        const auto button = _buttons.emplace_back(Instantiate(_languageButtonTemplate, _buttonRoot));
        button->SetName(Format("Language {0}", language));
        button->InitializeButton(Culture(language));
        button->OnClicked.Add(this, &ChangeLanguageSlice::HandleLanguageSelected);
    }
    // Comes after the loop because ShowCurrent sets the ticks on the buttons just made.
    ShowCurrent(LocalizationPrefs::Language());
}

void ChangeLanguageSlice::ShowCurrent(const Culture& culture) {
    _currentLanguage = culture.Name();
    _currentLanguageLabel->SetText(LocalizationHelper::GetLanguage(_currentLanguage));
    // Both sides are culture names: InitializeButton stores culture.Name() in Data, not the raw
    // string from the list.
    for (const Ref<LanguageSettingsButtonWidget>& button : _buttons)
        button->SetSelected(button->Data == _currentLanguage);
}

void ChangeLanguageSlice::HandleLanguageSelected(const std::string& language) {
    // A tap on the language already in use asks nothing.
    if (language == _currentLanguage)
        return;
    const auto info = New<ChangeLanguagePopupStateInfo>();
    info->language = Culture(language);
    info->DialogWindowType = UIDialogWindowType::Choice;
    info->ShowCornerCloseButton = true;
    info->CornerCloseButtonResult = UIDialogWindowResult::Negative;
    info->HeaderText = AppManagers::Localization().GetString(ChangeHeaderKey);
    info->ContentText = AppManagers::Localization().GetString(ChangeContentKey);
    info->PositiveButtonText = UIDialogWindowHelper::DefaultOKText();
    info->NegativeButtonText = UIDialogWindowHelper::DefaultCancelText();
    info->OnResultCallback = {this, [this, wanted = info->language](UIDialogWindowResult result) {
                                  // Whatever is not Negative counts as agreement. The corner
                                  // button is set to give Negative above, so closing the dialog
                                  // leaves the language as it is.
                                  if (result != UIDialogWindowResult::Negative)
                                      ChangeLanguage(wanted);
                              }};
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiChangeLanguagePopupView, info);
}

Task<> ChangeLanguageSlice::ChangeLanguage(Culture culture) {
    // The slice can go away while the texts load. The preference, the load and the overlay don't
    // depend on it, but the label and ticks do, hence the check after the wait.
    const Ref<ChangeLanguageSlice> self = this;
    LocalizationPrefs::SetLanguage(culture);
    ThinkingOverlay::Show();
    co_await AppManagers::Localization().Load(culture);
    ThinkingOverlay::Hide();
    // Shows the culture the localization reports after loading, not the one that was asked for.
    if (self)
        ShowCurrent(AppManagers::Localization().CurrentCulture);
}
VORN_REFLECT(ChangeLanguageSlice, Slice) {
    FIELDS(_currentLanguageLabel, _languageButtonTemplate, _buttonRoot);
}

} // namespace VORN::Tarnox
