/*
 * An analytics event for the prompt's answer; Configure calls Clear before adding the status as
 * "outcome".
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct ATTPromptResponse : AnalyticsDataEvent {
    ATTPromptResponse() : AnalyticsDataEvent("att_prompt_response") {}
    AnalyticsDataEvent& Configure(int status) { return Clear().AddParameter("outcome", status); }
};

} // namespace VORN::Tarnox
