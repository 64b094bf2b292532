/*
 * Resolves the label's text in `UpdateText`, to which the key and provider setters, `OnEnable` and
 * the localization event all lead. The result passes through the virtual `SetLocalizedText`, where
 * a subclass can change it. The subscription lasts from `OnEnable` to `OnDisable`, and `OnEnable`
 * refreshes at once to catch up on a change missed in between.
 */
#include "ui/text/BaseLocalized.h"

#include "core/Reflect.h"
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

// A provider that was set but is an empty function leaves the text as it is, without falling back
// to the key.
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
    UpdateText();
}

void BaseLocalized::OnDisable() {
    AppManagers::Localization().OnLocalizationLoaded.Remove(this, &BaseLocalized::UpdateText);
}

VORN_REFLECT(BaseLocalized, Component) {
    type.Abstract();
    FIELDS(_key, _textField);
    METHODS(SetKey, SetTextDirectly, SetColor);
}

} // namespace VORN::Tarnox
