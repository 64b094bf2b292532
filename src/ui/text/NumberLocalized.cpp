/*
 * Shows a number in the current language's grouping by rebuilding the label from the stored value,
 * format and colour after each change or language load.
 */
#include "ui/text/NumberLocalized.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "records/AppManagers.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

void NumberLocalized::SetValue(FormatArgument value, std::string format) {
    _value = std::move(value);
    // The format is replaced too, so omitting it drops an earlier one; SetFormat then refreshes
    // the label once.
    SetFormat(std::move(format));
}

void NumberLocalized::SetFormat(std::string format) {
    _format = std::move(format);
    UpdateText();
}

void NumberLocalized::SetColor(Color color) {
    _color = color;
    UpdateText();
}

void NumberLocalized::OnCreate() {
    if (!_textField)
        _textField = GetComponent<TextLabel>();
    AppManagers::Localization().OnLocalizationLoaded.Add(this, &NumberLocalized::UpdateText);
    UpdateText();
}

void NumberLocalized::UpdateText() {
    if (!_value || !_textField)
        return;
    const std::string number = LocalizationExtensions::ToFormattedNumber(*_value);
    _textField->SetText(_format.empty() ? number : Format(_format, number));
    // The default colour is skipped rather than applied, so choosing it again keeps the colour
    // last set.
    if (_color != DefaultColor)
        _textField->SetColor(_color);
}
VORN_REFLECT(NumberLocalized, Component) {
    FIELD(_textField);
}

} // namespace VORN::Tarnox
