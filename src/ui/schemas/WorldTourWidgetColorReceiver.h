/*
 * Declares a receiver that paints some graphics directly and leaves the timer and the widget
 * background to nested receivers, which may be of any type derived from the base receiver.
 */
#pragma once

#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

class WorldTourWidgetColorReceiver : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    Ref<UIElementColorReceiver> _timer;
    Ref<Graphic> _secondaryHeadline;
    Ref<Graphic> _scoreTypeBackground;
    Ref<Graphic> _rewardsInfoBackground;
    Ref<Graphic> _lockedOverlay;
    Ref<Graphic> _lockedInfoBackground;
    Ref<UIElementColorReceiver> _widgetBackground;
};

} // namespace VORN::Tarnox
