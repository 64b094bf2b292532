/*
 * Builds the account_created event, whose only parameter is the new profile's id, sent as
 * "user_id".
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct NewProfileCreatedDataEvent : AnalyticsDataEvent {
    NewProfileCreatedDataEvent() : AnalyticsDataEvent("account_created") {}
    AnalyticsDataEvent& Configure(std::string_view id) { return Clear().AddParameter("user_id", id); }
};

} // namespace VORN::Tarnox
