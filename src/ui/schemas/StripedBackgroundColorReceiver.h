/*
 * Declares the receiver for a striped background, whose graphics are reflected references.
 */
#pragma once

#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

class StripedBackgroundColorReceiver : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    Ref<Graphic> _outline;
    Ref<Graphic> _shadowBottom;
    Ref<Graphic> _shadowLeft;
    Ref<Graphic> _shadowRight;
    Ref<Graphic> _highlightTop;
    Ref<Graphic> _backgroundShadow;
    Ref<GradientImageEffect> _gradient;
    Ref<Graphic> _glow;
    std::vector<Ref<Graphic>> _stripes;
    // May be unset; the stripes are then coloured through _stripes alone.
    Ref<SquareRepeatImageEffect> _stripesEffect;
};

} // namespace VORN::Tarnox
