#include "services/analytics/attribution/SingularSDKProvider.h"

#include "platform/AttributionSdk.h"
#include "services/analytics/attribution/SingularSDKConfiguration.h"
#include "services/analytics/attribution/UserAttributionInitException.h"

namespace VORN::UserAttribution {

using Platform::AttributionSdk;

void SingularSDKProvider::InitializeInternal(const ProviderConfiguration& config) {
    const auto* keys = dynamic_cast<const SingularSDKConfiguration*>(&config);
    if (!keys)
        throw UserAttributionInitException("No configuration found!");
    AttributionSdk& sdk = AttributionSdk::Current();
    sdk.Start({keys->APIKey, keys->APISecret, _currentUser.UserID, keys->Debug, SingularSessionTimeoutInSec});
    SetGDPRConsent(HasGDPRConsent());
    sdk.OnConversionValueUpdated.Add(this, &SingularSDKProvider::OnConversionValueUpdated);
}

void SingularSDKProvider::OnConversionValueUpdated(int value) {
    OnConversionData.Raise({{"ConversionValue", std::to_string(value)}});
}

bool SingularSDKProvider::May(std::string_view action) const {
    if (!HasGDPRConsent())
        Logger.Info(fmt::format("Singular SDK can not {} because GDPR was not accepted. Ignoring!", action));
    return HasGDPRConsent();
}

void SingularSDKProvider::SetGDPRConsent(bool consent) {
    BaseProvider::SetGDPRConsent(consent);
    AttributionSdk::Current().SetTrackingEnabled(consent);
}

void SingularSDKProvider::TrackEvent(const std::string& eventName, const AttributionData& eventData) {
    if (May("send events"))
        AttributionSdk::Current().LogEvent(eventName, {eventData.begin(), eventData.end()});
}

void SingularSDKProvider::TrackCustomRevenue(const CustomRevenueData& revenue) {
    if (!May("TrackCustomRevenue"))
        return;
    Platform::Journal::Fields product;
    if (revenue.ProductSKU) {
        product = {{"sku", *revenue.ProductSKU},
                   {"name", revenue.ProductName},
                   {"category", revenue.ProductCategory},
                   {"quantity", fmt::to_string(revenue.ProductQuantity)},
                   {"price", fmt::to_string(revenue.ProductPrice)}};
    }
    AttributionSdk::Current().LogRevenue(revenue.EventName, revenue.Currency, revenue.Amount, product);
}

void SingularSDKProvider::TrackAdRevenue(const AdRevenueData& revenue) {
    if (!May("TrackAdRevenue"))
        return;
    Platform::Journal::Fields details = {{"ad_mediation", revenue.MediationName}};
    for (const char* key :
         {"ad_unit_id", "ad_unit_name", "impression_id", "network_name", "ad_placement_name", "ad_type", "precision",
          "ad_group_id", "ad_group_name", "ad_group_type", "ad_group_priority"}) {
        if (std::string value = revenue.ImpressionData.ValueOr(key); !value.empty())
            details.emplace_back(key, std::move(value));
    }
    AttributionSdk::Current().LogRevenue("ad_revenue", revenue.CurrencyCode, revenue.Revenue, details);
}

void SingularSDKProvider::SetServerUninstallToken(const std::string& token) {
    if (May("set uninstall token"))
        AttributionSdk::Current().SetDeviceToken(token);
}

} // namespace VORN::UserAttribution
