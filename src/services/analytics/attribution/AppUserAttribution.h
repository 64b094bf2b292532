#pragma once

#include "foundation/logging/LogChannels.h"
#include "services/analytics/attribution/UserAttributionManager.h"

namespace VORN::Tarnox {

/// The game's side of attribution, as `AppCore::Instance().UserAttribution`: starts it with the profile's id and
/// consent, and keeps what deep links asked for until the feature concerned has cleared its key. Main thread only.
class AppUserAttribution : public Trackable {
public:
    using Data = UserAttribution::AttributionData;

    /// Needs an active profile. A failure is logged, and tried again whenever the connection comes back.
    void Initialize();
    void SetUserConsent(bool consent);

    /// Also calls it at once when data has already arrived.
    void RegisterToAttributionReceived(const Delegate<>& callback);
    bool HasAttribution(std::string_view key) const { return _attributionData.contains(key); }
    std::optional<std::string> TryGetAttribution(std::string_view key) const;
    void ClearAttribution(std::string_view key) { _attributionData.erase(key); }
    void ClearAttributionData() { _attributionData.clear(); }
    /// For developers: as if a link had brought just this.
    void FakeTrigger(const Data& data);

    static bool CanOpenUrl(const std::string& schema) { return UserAttribution::Utils::ApplicationCanOpenUrl(schema); }
    static bool OpenUrl(const std::string& schema) { return UserAttribution::Utils::ApplicationOpenUrl(schema); }

    Event<> OnAttributionReceived;

private:
    static constexpr const char* PlayerPrefsDidRegister = "did_register";
    /// Holds a percent-encoded JSON object of further keys.
    static constexpr const char* SingularPassThroughKey = "_p";

    void TryToInitialize();
    void OnNetworkChanged(bool isAvailable);
    void OnUserAttributionDataReceived(const Data& data);
    void UnpackPassThrough();

    Log _logger = LogChannels::Engine("UserAttribution", LogLevel::All);
    Data _attributionData;
    bool _hasReceivedData = false;
};

} // namespace VORN::Tarnox
