/*
 * Builds the promocode_redeemed event, which sends the code's text just as the caller passes it.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct PromoCodeRedeemedEvent : AnalyticsDataEvent {
    PromoCodeRedeemedEvent() : AnalyticsDataEvent("promocode_redeemed") {}
    AnalyticsDataEvent& Configure(std::string_view promoCode) { return Clear().AddParameter("promocode", promoCode); }
};

} // namespace VORN::Tarnox
