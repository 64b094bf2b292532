/*
 * Fills the ad_impression event from one ImpressionData record, calling Clear() and then adding a
 * parameter for each field it reads. The full ImpressionData definition is included here because
 * the event's header only forward-declares it.
 */
#include "services/analytics/events/AdImpressionDataEvent.h"

#include "services/ads/library/ImpressionData.h"

namespace VORN::Tarnox {

// The "screen" parameter does not come from data: it is the constant NoScreen, so -1 goes out with
// each impression.
AnalyticsDataEvent& AdImpressionDataEvent::Configure(const Ads::ImpressionData& data) {
    return Clear()
        .AddParameter("ab", data.Ab)
        .AddParameter("country", data.Country)
        .AddParameter("precision", data.Precision)
        .AddParameter("ad_network", data.AdNetwork)
        .AddParameter("ad_unit", data.AdUnit)
        .AddParameter("auction_id", data.AuctionId)
        .AddParameter("instance_id", data.InstanceId)
        .AddParameter("instance_name", data.InstanceName)
        .AddParameter("segment_name", data.SegmentName)
        .AddParameter("encrypted_cpm", data.EncryptedCPM)
        .AddParameter("revenue", data.Revenue)
        .AddParameter("conversion_value", data.ConversionValue)
        .AddParameter("lifetime_revenue", data.LifetimeRevenue)
        .AddParameter("display_time_ms", data.AdDisplayTimeMS)
        .AddParameter("placement", data.Placement)
        .AddParameter("screen", NoScreen);
}

} // namespace VORN::Tarnox
