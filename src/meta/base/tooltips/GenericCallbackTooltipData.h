/*
 * Carries the delegate that GenericCallbackTooltip invokes when clicked.
 */
#pragma once

#include "core/Event.h"
#include "meta/base/tooltips/TooltipData.h"

namespace VORN::Tarnox {

struct GenericCallbackTooltipData : TooltipData {
    Delegate<> Callback;
};

} // namespace VORN::Tarnox
