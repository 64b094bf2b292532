/*
 * Small components that each drive a TextLabel: fitting its size, reporting link clicks, copying
 * another label's text, fading it and filling a pair of texts. Fades share one tween handle, and
 * each step of a fade goes through SetAlpha, so the label itself holds the current alpha. The next
 * fade starts from that value.
 */
#include "ui/text/TextWidgets.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"

namespace VORN::Tarnox {

void RichTextExtensions::TrySetHtmlColor(TextLabel& label, std::string_view colorRGB) {
    if (const std::optional<Color> color = Color::TryParseHtml(colorRGB))
        label.SetColor(*color);
}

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
    if (text.size() != _padText.size()) {
        // The pad stays all zeros, since resize only appends '0' or cuts: "1,250" is measured as
        // "00000".
        _padText.resize(text.size(), '0');
        Label().SetText(_padText);
        Resize();
    }
    Label().SetText(text);
}

void TextAutoSizeHelper::Resize() {
    TextLabel& label = Label();
    label.SetAutoSize(true);
    const float fitted = label.FontSize();
    label.SetAutoSize(false);
    label.SetFontSize(fitted);
}

void RichTextClickLink::OnCreate() {
    GetComponent<TextLabel>()->RaycastTarget = true;
}

void RichTextClickLink::OnPointerClick(const PointerEventData& pointer) {
    TextLabel& label = *GetComponent<TextLabel>();
    if (const int link = label.FindLinkAt(pointer.Position); link >= 0)
        OnLinkClicked.Raise(std::string(label.LinkId(link)), link);
}

void CopyTextWidget::Start() {
    _label = GetComponent<TextLabel>();
    // Copies once even when the component is then disabled; the label must already be found, as
    // Update writes straight to it.
    Update();
    // Per-frame updates go on only with a source and the dynamic flag; otherwise one copy is
    // enough.
    SetEnabled(_referenceLabel && _dynamic);
}

void CopyTextWidget::Update() {
    if (_referenceLabel)
        _label->SetText(_referenceLabel->Text());
}

void FadingText::ShowText(std::string_view text) {
    SetAlpha(1);
    _label->SetText(text);
}

void FadingText::ShowText(std::string_view text, float fadeWait, float fadeTime, Delegate<> onFaded) {
    // Full alpha comes first because the fade takes the label's present alpha as its start.
    ShowText(text);
    FadeOutText(fadeTime);
    // Applies to the tween that FadeOutText has just stored, so it must follow that call.
    _fade.SetDelay(fadeWait).OnComplete(onFaded);
}

void FadingText::HideText() {
    _fade.Kill();
    SetAlpha(0);
}

void FadingText::FadeInText(std::string_view text, float fadeTime) {
    _label->SetText(text);
    SetAlpha(0);
    FadeToAlpha(fadeTime, 1);
}

void FadingText::FadeToAlpha(float fadeTime, float alpha) {
    // Two live tweens would both write the label's alpha, so the old one ends before its handle is
    // overwritten.
    _fade.Kill();
    _fade = Tween::Value(*this, _label->Alpha(), alpha, fadeTime, [this](float now) { SetAlpha(now); }).SetUnscaled();
}

void FadingText::SetAlpha(float alpha) {
    _label->SetAlpha(alpha);
}

void DescriptionTextPairContainer::SetTexts(const DescriptionTextPair& pair) {
    _mainLabel->SetText(pair.MainText);
    if (pair.SubText.empty())
        _subLabel->Owner().SetActive(false);
    else
        _subLabel->SetText(pair.SubText);
}

VORN_REFLECT(LabelFontData) {
    FIELDS(TextColor, FontMaterial);
}
VORN_REFLECT(TextAutoSizeHelper, Component) {
    FIELD(_label);
}
VORN_REFLECT(RichTextClickLink, Component) {}
VORN_REFLECT(CopyTextWidget, Component) {
    FIELDS(_referenceLabel, _dynamic);
}
VORN_REFLECT(FadingText, Component) {
    FIELD(_label);
    METHODS(HideText, FadeOutText, SetAlpha);
}
VORN_REFLECT(DescriptionTextPair) {
    FIELDS(MainText, SubText);
}
VORN_REFLECT(DescriptionTextPairContainer, Component) {
    FIELDS(_mainLabel, _subLabel);
}

} // namespace VORN::Tarnox
