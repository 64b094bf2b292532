/*
 * Formats an impression as a single line of text. Numbers that may be absent print as nothing, so
 * a missing revenue reads `revenue=,`.
 */
#include "services/ads/library/ImpressionData.h"

#include "services/ads/library/Placement.h"

namespace VORN::Ads {

std::string ImpressionData::ToString() const {
    // Tests whether a number is present, not its value, so a zero is still printed.
    const auto text = [](const auto& number) { return number ? Format("{0}", *number) : std::string(); };
    // The outer braces are joined on separately because `Format` uses braces to mark its
    // arguments.
    return "ImpressionData{" +
           Format("auctionId='{0}', adUnit='{1}', country='{2}', ab='{3}', segmentName='{4}', placement='{5}', "
                  "adNetwork='{6}', instanceName='{7}', instanceId='{8}', revenue={9}, precision='{10}', "
                  "lifetimeRevenue={11}, encryptedCPM='{12}', conversionValue={13}, adDisplayTimeMS={14}",
                  AuctionId, AdUnit, Country, Ab, SegmentName, Placement, AdNetwork, InstanceName, InstanceId,
                  text(Revenue), Precision, text(LifetimeRevenue), EncryptedCPM, text(ConversionValue),
                  AdDisplayTimeMS) +
           "}";
}

} // namespace VORN::Ads
