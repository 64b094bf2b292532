#pragma once

#include "core/Event.h"
#include "platform/Journal.h"
#include "platform/Service.h"

namespace VORN::Platform {

/// The service that tells which link or campaign brought a player. The desktop's writes to the journal "attribution";
/// nothing leaves the machine. Main thread only.
class AttributionSdk : public Service<AttributionSdk> {
public:
    struct Settings {
        std::string APIKey; ///< This and the secret must never be logged.
        std::string APISecret;
        std::string UserId;
        bool EnableLogging = false;
        int SessionTimeoutSeconds = 0;
    };

    static std::shared_ptr<AttributionSdk> CreateDefault();

    /// It starts with tracking off.
    virtual void Start(const Settings& settings) = 0;
    virtual void SetTrackingEnabled(bool enabled) = 0;
    /// The push token, by which the service notices an uninstall.
    virtual void SetDeviceToken(const std::string& token) = 0;
    virtual void LogEvent(const std::string& name, const Journal::Fields& data) = 0;
    virtual void LogRevenue(const std::string& name, const std::string& currency, double amount,
                            const Journal::Fields& details) = 0;
    /// Whether an installed program handles that scheme. A desktop has none of the phone's apps.
    virtual bool HasAppToHandleScheme(const std::string& url) const { return false; }
    virtual bool OpenApp(const std::string& url) { return false; }

    Event<int> OnConversionValueUpdated;
};

} // namespace VORN::Platform
