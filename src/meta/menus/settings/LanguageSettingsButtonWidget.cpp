/*
 * Sets up a language row from a culture, whose name serves as click data, picture id and text
 * lookup.
 */
#include "meta/menus/settings/LanguageSettingsButtonWidget.h"

#include "content/device/AppLanguage.h"
#include "core/Text.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/ThinkingOverlay.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

void LanguageSettingsButtonWidget::InitializeButton(const Culture& culture) {
    Data = culture.Name();
    // The id uses the name in lower case: en-US gives lang_en-us_lc.
    _imageLoader->Request(Format("lang_{0}_lc", ToLower(Data)));
    // The text is given as a function with its own copy of the name, so it doesn't read the
    // widget's Data later.
    _localizedText->SetText([name = Data] { return LocalizationHelper::GetLanguage(name); });
}

VORN_REFLECT(LanguageSettingsButtonWidget, SettingsButtonWidget) {
    FIELDS(_imageLoader, _localizedText);
}

} // namespace VORN::Tarnox
