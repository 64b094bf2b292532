/*
 * The common part of a provider: it keeps the user with the current consent, and leaves the start
 * and the reports to the derived class. Initialize comes first and calls InitializeInternal.
 */
#pragma once

#include "core/Event.h"
#include "foundation/logging/Log.h"
#include "services/analytics/attribution/AdRevenueData.h"
#include "services/analytics/attribution/CustomRevenueData.h"
#include "services/analytics/attribution/ProviderConfiguration.h"
#include "services/analytics/attribution/UserData.h"

namespace VORN::UserAttribution {

/// Speaks to one attribution service for the `UserAttributionManager`, which owns it. Main thread only.
class BaseProvider : public Trackable {
public:
    explicit BaseProvider(Log logger) : Logger(std::move(logger)) {}
    virtual ~BaseProvider() = default;

    /// Throws `UserAttributionInitException`.
    void Initialize(const ProviderConfiguration& config, UserData user) {
        // Stored first, because InitializeInternal may read the id and the consent from it.
        _currentUser = std::move(user);
        InitializeInternal(config);
        // Reached only if InitializeInternal did not throw.
        IsInitialized = true;
    }
    bool HasGDPRConsent() const { return _currentUser.GDPRConsentGiven; }

    // Only records the choice; an override has to call this as well as tell its service, or
    // HasGDPRConsent goes stale.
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
