/*
 * Declares the receiver that colours a background and restyles a label when it is handed colour
 * data.
 */
#pragma once

#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

class BackgroundLabelColorReceiver : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    Ref<Graphic> _background;
    Ref<TextLabel> _label;
};

} // namespace VORN::Tarnox
