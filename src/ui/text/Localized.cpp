/*
 * Puts localized text and numbers into labels and refreshes them when the localization manager
 * raises its loaded event. Key and provider labels go through UpdateText into the virtual
 * SetLocalizedText, where a derived class may rewrite the string before it reaches the label.
 * Numbers keep value, format and colour apart and rebuild the whole text from them on each change.
 */
#include "ui/text/Localized.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/ui/text/TextLabel.h"
#include "records/AppManagers.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

void BaseLocalized::SetKey(std::string key) {
    _key = std::move(key);
    UpdateText();
}

void BaseLocalized::SetText(TextProvider provider) {
    _textProvider = std::move(provider);
    UpdateText();
}

void BaseLocalized::SetTextDirectly(const std::string& text) {
    if (const Ref<TextLabel> label = TextField())
        label->SetText(text);
}

void BaseLocalized::SetColor(Color color) {
    if (const Ref<TextLabel> label = TextField())
        label->SetColor(color);
}

// Three cases: no provider shows the key's text, a callable provider is asked, and a provider set
// to an empty function leaves the label as it is. A key set while a provider is present is stored
// but not shown.
void BaseLocalized::UpdateText() {
    if (!_textProvider)
        SetLocalizedText(AppManagers::Localization().GetString(_key));
    else if (*_textProvider)
        SetLocalizedText((*_textProvider)());
}

Ref<TextLabel> BaseLocalized::TextField() {
    if (!_textField)
        _textField = GetComponent<TextLabel>();
    return _textField;
}

void BaseLocalized::OnEnable() {
    AppManagers::Localization().OnLocalizationLoaded.Add(this, &BaseLocalized::UpdateText);
    // Catches up with a language loaded while this was disabled and unsubscribed.
    UpdateText();
}

void BaseLocalized::OnDisable() {
    AppManagers::Localization().OnLocalizationLoaded.Remove(this, &BaseLocalized::UpdateText);
}

void RichTextLocalized::SetLocalizedText(std::string value) {
    // The search resumes at the new line break, which cannot match the two-character pattern, so
    // each pass shortens the string and the loop ends.
    for (size_t at = 0; (at = value.find(EscapedBreakLine, at)) != std::string::npos;)
        value.replace(at, EscapedBreakLine.size(), UnescapedBreakLine);
    SetTextDirectly(value);
}

void NumberLocalized::SetValue(FormatArgument value, std::string format) {
    _value = std::move(value);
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
    // A value set before the label is found is only stored, and OnCreate shows it.
    if (!_value || !_textField)
        return;
    const std::string number = LocalizationExtensions::ToFormattedNumber(*_value);
    _textField->SetText(_format.empty() ? number : Format(_format, number));
    if (_color != DefaultColor)
        _textField->SetColor(_color);
}

VORN_REFLECT(BaseLocalized, Component) {
    type.Abstract();
    FIELDS(_key, _textField);
    METHODS(SetKey, SetTextDirectly, SetColor);
}
VORN_REFLECT(RichTextLocalized, BaseLocalized) {}
VORN_REFLECT(UILocalized, BaseLocalized) {}
VORN_REFLECT(UIUnlocalized, Component) {}
VORN_REFLECT(NumberLocalized, Component) {
    FIELD(_textField);
}

} // namespace VORN::Tarnox
