/*
 * An analytics event without parameters of its own: Configure calls Clear and adds nothing.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct ATTPromptShow : AnalyticsDataEvent {
    ATTPromptShow() : AnalyticsDataEvent("att_prompt_show") {}
    AnalyticsDataEvent& Configure() { return Clear(); }
};

} // namespace VORN::Tarnox
