/*
 * Lets the label's auto size pick a font size and then fixes it; plain text refits on each change,
 * counting numbers only when their length changes.
 */
#include "ui/text/TextAutoSizeHelper.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"

namespace VORN::Tarnox {

TextLabel& TextAutoSizeHelper::Label() {
    if (!_label)
        _label = GetComponent<TextLabel>();
    return *_label;
}

void TextAutoSizeHelper::SetText(std::string_view text) {
    if (text == Label().Text())
        return;
    Label().SetText(text);
    Resize();
}

void TextAutoSizeHelper::SetVisible(bool visible) {
    Label().Owner().SetActive(visible);
}

void TextAutoSizeHelper::SetRapidNumberText(std::string_view text) {
    // Going from "99" to "100" fits "000"; "101" then keeps that size.
    if (text.size() != _padText.size()) {
        _padText.resize(text.size(), '0');
        Label().SetText(_padText);
        Resize();
    }
    Label().SetText(text);
}

void TextAutoSizeHelper::Resize() {
    TextLabel& label = Label();
    label.SetAutoSize(true);
    // The size must be read while auto size is on, then set as the fixed size once it is off.
    const float fitted = label.FontSize();
    label.SetAutoSize(false);
    label.SetFontSize(fitted);
}
VORN_ENUM(TextAutoSizeHelper::UpdateType, Disabled, TextChange, NumberChange);
VORN_REFLECT(TextAutoSizeHelper, Component) {
    FIELD(_label);
}

} // namespace VORN::Tarnox
