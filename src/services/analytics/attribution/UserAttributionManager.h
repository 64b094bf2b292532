#pragma once

#include "services/analytics/attribution/AdRevenueData.h"
#include "services/analytics/attribution/BaseProvider.h"
#include "services/analytics/attribution/UserData.h"

namespace VORN::UserAttribution {

/// Reports logins, tutorial steps, links and revenue to the attribution service, and hands the data of deep links to
/// the game. Whatever is tracked before `Initialize` has succeeded is dropped. Main thread only.
class UserAttributionManager : public Trackable {
public:
    static UserAttributionManager& Instance();

    /// Logs and throws `UserAttributionInitException`. After a failure it may be called again.
    void Initialize(Log logger, const UserData& user);
    bool IsInitialized() const { return _provider != nullptr; }

    void SetGDPRConsent(bool consent);
    void SetUninstallToken(const std::string& token);

    void TrackLogin() { TrackEvent("login"); }
    void TrackCompleteRegistration() { TrackEvent("complete_registration"); }
    void TrackTutorialStart() { TrackEvent("tutorial_started"); }
    void TrackTutorialEnd() { TrackEvent("tutorial_completion"); }
    void TrackEvent(const std::string& eventName, const AttributionData& eventData = {});
    void TrackAdRevenue(const AdRevenueData& revenue);

    /// The link's query, not percent-decoded; without a usable one, the whole link under "attribution".
    AttributionData ResolveAttributionData(const std::string& url) const;

    Event<AttributionData> OnReceivedAttributionData; ///< Of a link that is opened while the game runs.
    Event<AttributionData> OnReceivedConversionData;
    std::optional<AttributionData> ApplicationLaunchAttributionData; ///< Of the link that started the game.

private:
    void OnDeepLinkActivated(const std::string& url);
    void OnConversionData(const AttributionData& data);

    Log _logger;
    Shared<BaseProvider> _provider; ///< Set once it has initialised.
};

/// Other apps on the device. The addresses come from game data, so one that does not begin with a scheme gives false.
namespace Utils {
bool ApplicationCanOpenUrl(const std::string& url);
bool ApplicationOpenUrl(const std::string& url);
} // namespace Utils

} // namespace VORN::UserAttribution
