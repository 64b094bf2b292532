/*
 * Declares a receiver that paints a timer's background, animated images and two labels, and that
 * takes its colours through `ApplyColorData` alone.
 */
#pragma once

#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

class TimerColorReceiver : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    Ref<Graphic> _background;
    std::vector<Ref<Graphic>> _animatedImages;
    Ref<Graphic> _timerLabel;
    Ref<Graphic> _endsInLabel;
};

} // namespace VORN::Tarnox
