#pragma once

#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvents.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
