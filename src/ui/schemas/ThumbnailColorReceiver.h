/*
 * Declares the receiver for one thumbnail; ThumbnailsColorReceiver calls it for each thumbnail in
 * its list.
 */
#pragma once

#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

class ThumbnailColorReceiver : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    Ref<Graphic> _baseBackground;
    Ref<GradientImageEffect> _gradient;
    Ref<Graphic> _glow;
    // A TextLabel rather than a Graphic, because it takes a font style.
    Ref<TextLabel> _label;
};

} // namespace VORN::Tarnox
