#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "meta/base/tooltips/TooltipData.h"

namespace VORN::Tarnox {

class VORNButton;

/// Tells the tooltip manager where a location is. A press of its button dismisses the tooltips there as seen.
class TooltipBehavior : public Component {
public:
    Transform& AnchorPoint() const { return GetTransform(); }
    Transform& Container() const { return _tooltipContainer ? *_tooltipContainer : AnchorPoint(); }

    Tarnox::TooltipLocation TooltipLocation = Tarnox::TooltipLocation::Other;

private:
    VORN_REFLECTED;
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Transform> _tooltipContainer; ///< May be unset.
    Ref<VORNButton> _linkedButton;
};

} // namespace VORN::Tarnox
