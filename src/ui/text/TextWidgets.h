#pragma once

#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvents.h"

namespace VORN {
class FontMaterial;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// A label's look in a colour schema.
struct LabelFontData {
    Color TextColor;
    Shared<VORN::FontMaterial> FontMaterial; ///< Unset leaves the label's own.
};

namespace RichTextExtensions {
/// Does nothing unless the text is an HTML colour.
void TrySetHtmlColor(TextLabel& label, std::string_view colorRGB);
} // namespace RichTextExtensions

/// Fits a label's font size once for each text and then freezes it.
class TextAutoSizeHelper : public Component {
public:
    void SetText(std::string_view text);
    void SetVisible(bool visible);
    /// For a counting number: the size is that of as many zeros, so it changes only with the length.
    void SetRapidNumberText(std::string_view text);

private:
    VORN_REFLECTED;

    TextLabel& Label();
    void Resize();

    Ref<TextLabel> _label; ///< Left empty, the one on this object.
    std::string _padText;
};

/// Reports clicks on the links of the label beside it. A link's id may be downloaded text: open it only through
/// `Platform::UrlOpener`.
class RichTextClickLink : public Component, public IPressHandler {
public:
    void OnPointerClick(const PointerEventData& pointer) override;

    Event<std::string, int> OnLinkClicked; ///< With the link's id and index.

private:
    void OnCreate() override;
};

/// Gives the label beside it the text of another: once, or in every frame.
class CopyTextWidget : public Component {
    VORN_REFLECTED;

    void Start() override;
    void Update() override;

    Ref<TextLabel> _referenceLabel;
    bool _dynamic = false;
    Ref<TextLabel> _label;
};

/// A label that fades in and out, on real time. A new fade ends the one before.
class FadingText : public Component {
public:
    void ShowText(std::string_view text);
    /// Shows it for `fadeWait` seconds and then fades it out.
    void ShowText(std::string_view text, float fadeWait, float fadeTime, Delegate<> onFaded = {});
    void HideText();
    void FadeInText(std::string_view text, float fadeTime);
    void FadeOutText(float fadeTime) { FadeToAlpha(fadeTime, 0); }
    void FadeToAlpha(float fadeTime, float alpha);
    void SetAlpha(float alpha);

private:
    VORN_REFLECTED;

    Ref<TextLabel> _label;
    Tween _fade;
};

struct DescriptionTextPair {
    std::string MainText;
    std::string SubText;
};

class DescriptionTextPairContainer : public Component {
public:
    /// An empty sub text hides its label for good.
    void SetTexts(const DescriptionTextPair& pair);

private:
    VORN_REFLECTED;

    Ref<TextLabel> _mainLabel;
    Ref<TextLabel> _subLabel;
};

} // namespace VORN::Tarnox
