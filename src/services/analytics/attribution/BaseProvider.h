#pragma once

#include "core/Event.h"
#include "core/Exception.h"
#include "core/OrderedMap.h"
#include "foundation/logging/Log.h"
#include "services/analytics/attribution/ProviderConfiguration.h"

namespace VORN::UserAttribution {

using AttributionData = OrderedMap<std::string, std::string>;

struct UserAttributionInitException : Exception {
    using Exception::Exception;
};

struct UserData {
    bool Validate() const { return !UserID.empty(); }

    std::string UserID;
    bool GDPRConsentGiven = false;
};

struct CustomRevenueData {
    std::string EventName;
    std::string Currency;
    double Amount = 0;
    std::optional<std::string> ProductSKU; ///< Without it, the rest is not sent.
    std::string ProductName;
    std::string ProductCategory;
    int ProductQuantity = 0;
    double ProductPrice = 0;
};

struct AdRevenueData {
    std::string MediationName;
    std::string CurrencyCode;
    float Revenue = 0;
    AttributionData ImpressionData;
};

/// Speaks to one attribution service for the `UserAttributionManager`, which owns it. Main thread only.
class BaseProvider : public Trackable {
public:
    explicit BaseProvider(Log logger) : Logger(std::move(logger)) {}
    virtual ~BaseProvider() = default;

    /// Throws `UserAttributionInitException`.
    void Initialize(const ProviderConfiguration& config, UserData user) {
        _currentUser = std::move(user);
        InitializeInternal(config);
        IsInitialized = true;
    }
    bool HasGDPRConsent() const { return _currentUser.GDPRConsentGiven; }

    virtual void SetGDPRConsent(bool consent) { _currentUser.GDPRConsentGiven = consent; }
    virtual void TrackEvent(const std::string& eventName, const AttributionData& eventData) = 0;
    virtual void TrackCustomRevenue(const CustomRevenueData& revenue) = 0;
    virtual void TrackAdRevenue(const AdRevenueData& revenue) = 0;
    virtual void SetServerUninstallToken(const std::string& token) = 0;

    bool IsInitialized = false;
    Event<AttributionData> OnConversionData;

protected:
    virtual void InitializeInternal(const ProviderConfiguration& config) = 0;

    Log Logger;
    UserData _currentUser;
};

} // namespace VORN::UserAttribution
