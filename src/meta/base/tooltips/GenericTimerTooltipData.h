/*
 * Adds an optional time span to the bubble tooltip's text and anchor.
 */
#pragma once

#include "meta/base/tooltips/GenericTooltipData.h"

namespace VORN::Tarnox {

struct GenericTimerTooltipData : GenericTooltipData {
    bool ShowTimer = false;
    VORN::TimeSpan TimeSpan;
};

} // namespace VORN::Tarnox
