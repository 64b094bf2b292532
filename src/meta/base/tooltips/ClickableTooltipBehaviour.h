/*
 * Declares a component that passes a button's clicks on to a tooltip; both references must be set
 * before OnCreate runs.
 */
#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipTemplate.h"

namespace VORN::Tarnox {

class VORNButton;

class ClickableTooltipBehaviour : public Component {
    VORN_REFLECTED;
    void OnCreate() override;

    Ref<VORNButton> _button;
    Ref<TooltipTemplate> _tooltip;
};

} // namespace VORN::Tarnox
