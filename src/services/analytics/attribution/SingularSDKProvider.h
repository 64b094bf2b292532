#pragma once

#include "services/analytics/attribution/AdRevenueData.h"
#include "services/analytics/attribution/BaseProvider.h"
#include "services/analytics/attribution/CustomRevenueData.h"
#include "services/analytics/attribution/ProviderConfiguration.h"

namespace VORN::UserAttribution {

/// Reports through the platform's attribution service, and drops everything while the player has not consented.
class SingularSDKProvider final : public BaseProvider {
public:
    static constexpr int SingularSessionTimeoutInSec = 43'200;

    using BaseProvider::BaseProvider;

    void SetGDPRConsent(bool consent) override;
    void TrackEvent(const std::string& eventName, const AttributionData& eventData) override;
    void TrackCustomRevenue(const CustomRevenueData& revenue) override;
    void TrackAdRevenue(const AdRevenueData& revenue) override;
    void SetServerUninstallToken(const std::string& token) override;

private:
    void InitializeInternal(const ProviderConfiguration& config) override;
    void OnConversionValueUpdated(int value);
    /// Logs when it may not.
    bool May(std::string_view action) const;
};

} // namespace VORN::UserAttribution
