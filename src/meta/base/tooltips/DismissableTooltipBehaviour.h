/*
 * Declares a component that hides a tooltip when its click detector fires; both references must be
 * set before OnCreate runs.
 */
#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipTemplate.h"

namespace VORN::Tarnox {

class DetectClickWidget;

class DismissableTooltipBehaviour : public Component {
    VORN_REFLECTED;
    void OnCreate() override;

    Ref<DetectClickWidget> _clickDetection;
    Ref<TooltipTemplate> _tooltip;
};

} // namespace VORN::Tarnox
