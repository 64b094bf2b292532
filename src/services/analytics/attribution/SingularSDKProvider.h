#pragma once

#include "services/analytics/attribution/BaseProvider.h"

namespace VORN::UserAttribution {

/// The keys ship empty: the desktop's service needs none.
class SingularSDKConfiguration : public ProviderConfiguration {
public:
    std::string APIKey;
    std::string APISecret;
};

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
